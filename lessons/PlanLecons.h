#pragma once
// The pupil's lesson plan and the dispatcher that starts each next lesson.

namespace ModuleCommun {

// Builds ListeLecons from the assigned activities, the start lesson and the sequence.
void PrepareListeLecons();
// Starts the next lesson of the retake list or of the plan, or ends the list.
void LeconSuivante();

}  // namespace ModuleCommun
