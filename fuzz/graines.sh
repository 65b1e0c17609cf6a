#!/usr/bin/env bash
# Makes the seed inputs of every fuzz target from the shipped data folder,
# plus the seeds kept in fuzz/graines/ for the files that are not shipped
# (pupil files, the password file). Usage: fuzz/graines.sh FOLDER
set -euo pipefail
export LC_ALL=C
racine="$(cd "$(dirname "$0")/.." && pwd)"
donnees="$racine/donnees"
sortie="$1"
rm -rf "$sortie"
mkdir -p "$sortie"
cp -r "$racine/fuzz/graines/." "$sortie/"
for cible in fichier_parametres sequence dictionnaire_mots dictionnaire_donnees lecon_index lecon_enregistrement \
             recherche lignes_lecon; do
  mkdir -p "$sortie/$cible"
done
cp "$donnees/defaut" "$sortie/fichier_parametres/"
cp "$donnees/sequence.qob" "$sortie/sequence/"
cp "$donnees/mots.dic" "$sortie/dictionnaire_mots/"
cp "$donnees/donnee.dic" "$sortie/dictionnaire_donnees/"

# One byte of the given value.
octet() { printf "\\x$(printf %02x "$1")"; }

largeurs=(0 12 12 9 15 114 66 102 15 114)
items=(0 30 12 12 30 10 12 12 30 10)

# The items of the first lessons of an activity, one line per lesson, items
# separated by a line feed and right-trimmed.
lecons() {
  local a=$1 nombre=$2 largeur=${largeurs[$1]} n=${items[$1]}
  local longueur=$((largeur * n + 6))
  # fold leaves the last record without its line end.
  { head -c $((nombre * longueur)) "$donnees/activite.${a}QB" | fold -b -w "$longueur"; echo; } |
  while IFS= read -r enregistrement; do
    local i item ligne=""
    for ((i = 0; i < n; i++)); do
      item="${enregistrement:$((i * largeur)):$largeur}"
      item="${item%"${item##*[! ]}"}"
      [ -n "$item" ] && ligne+="$item"$'\n'
    done
    printf '%s\n' "${ligne%$'\n'}" | tr '\n' '\001'
    printf '\n'
  done
}

for a in 1 2 3 4 5 6 7 8 9; do
  fichier="$donnees/activite.${a}QB"
  longueur=$((largeurs[a] * items[a] + 6))
  { octet $((a - 1)); cat "$fichier"; } > "$sortie/lecon_index/activite$a"
  { octet $((a - 1)); head -c $((3 * longueur)) "$fichier"; } > "$sortie/lecon_index/activite$a-3"
  { octet $((a - 1)); octet 1; cat "$fichier"; } > "$sortie/lecon_enregistrement/activite$a"
  { octet $((a - 1)); octet 2; head -c $((3 * longueur)) "$fichier"; } > "$sortie/lecon_enregistrement/activite$a-2"
  { octet $((a - 1)); octet 5; head -c $((3 * longueur)) "$fichier"; } > "$sortie/lecon_enregistrement/activite$a-5"
done

# Look-up: the activity, then the words of a lesson, one a line.
for a in 1 2 3; do
  k=0
  lecons "$a" 4 | while IFS= read -r ligne; do
    k=$((k + 1))
    { octet "$a"; printf '%s' "$ligne" | tr '\001' '\n'; } > "$sortie/recherche/activite$a-$k"
  done
done

# Lesson lines: the step, then the line (activity 4: the lesson's items).
k=0
lecons 4 3 | while IFS= read -r ligne; do
  k=$((k + 1))
  { octet 1; printf '%s' "$ligne" | tr '\001' '\n'; } > "$sortie/lignes_lecon/groupes-$k"
  premier="${ligne%%$'\001'*}"
  { octet $((5 * 3)); printf '%s' "$premier"; } > "$sortie/lignes_lecon/determinant-$k"
done
for etape in 2:8 3:5 4:9; do
  choix=${etape%%:*}
  a=${etape##*:}
  k=0
  lecons "$a" 1 | tr '\001' '\n' | while IFS= read -r ligne; do
    k=$((k + 1))
    { octet "$choix"; printf '%s' "$ligne"; } > "$sortie/lignes_lecon/activite$a-$k"
  done
done
