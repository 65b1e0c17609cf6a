#pragma once
// The pupil's lesson plan and the dispatcher that starts each next lesson.

#include <functional>
#include <string>

namespace ModuleCommun {

// Builds ListeLecons from the assigned activities, the start lesson and the sequence.
void PrepareListeLecons();
// Starts the next lesson of the retake list or of the plan, or ends the list.
void LeconSuivante();

// The plan that a sequence line gives: from the start entry of the lowest
// assigned activity that has one, every entry of an assigned activity, as
// pairs (64 + activity, 100 + lesson). Empty when no start entry is found.
std::string PlanDepuisSequence(const std::string& activites, int leconDepart, const std::string& ligneSequence);

// Splits EnregistrementLu into the items of Activite (after clearing the
// item lists); false when an item field starts with a blank or a NUL.
bool DecoupeEnregistrement();

// The lesson reader of the dispatcher and of the lesson grid: LitLecon,
// unless another reader has been put in its place (an empty one gives
// LitLecon back). Tests hand in lessons of their own this way.
using LecteurLecons = std::function<void(int& modeEnregistrement, int& nombreLecons)>;
void RemplaceLecteurLecons(LecteurLecons lecteur);
void LitLeconCourante(int& modeEnregistrement, int& nombreLecons);

}  // namespace ModuleCommun
