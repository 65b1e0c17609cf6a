#!/usr/bin/env python3
"""Builds the picture bank from the Noto emoji set (npm package
@iconify-json/noto) and choix.txt: one SVG per picture used, the manifest
number -> file -> word, and the resource file images.qrc.

    cd /tmp && npm pack @iconify-json/noto && tar xzf iconify-json-noto-*.tgz
    tools/banque_dessins/fabrique.py /tmp/package/icons.json

The numbering is fixed by a seeded shuffle, so running it again gives the
same bank."""

import json
import os
import random
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(ICI, '..', '..', 'images')
DESSINS = os.path.join(IMAGES, 'dessins')

PREMIER, DERNIER, PARTENAIRE = 1, 1164, 1410

# Numbers whose picture the program relies on.
FIXES = {31: 'sun', PARTENAIRE: 'glowing-star', 731: 'nose'}

# The reward list of the evaluation card: pictures a pupil is glad to earn.
RECOMPENSES = [1, 24, 66, 73, 127, 152, 156, 168, 171, 176, 175, 186, 192,
               220, 224, 238, 262, 267, 274, 298, 308, 376, 405, 411, 425,
               437, 460, 458, 507, 539, 554, 555, 589, 592, 589, 624, 628,
               639, 653, 554, 624, 697, 716, 750, 831, 873, 881, 951]
DESSINS_RECOMPENSES = [
    'wrapped-gift', 'teddy-bear', 'trophy', '1st-place-medal', 'balloon',
    'candy', 'lollipop', 'birthday-cake', 'cupcake', 'ice-cream',
    'soft-ice-cream', 'doughnut', 'cookie', 'chocolate-bar', 'soccer-ball',
    'yo-yo', 'cat-face', 'dog-face', 'rabbit', 'unicorn', 'butterfly',
    'panda', 'koala', 'dolphin', 'penguin', 'rainbow', 'carousel-horse',
    'crown', 'magic-wand', 'pinata', 'gem-stone', 'party-popper',
    'confetti-ball', 'strawberry', 'cherries', 'watermelon', 'popcorn',
    'video-game', 'puzzle-piece', 'drum', 'rocket', 'kite', 'lady-beetle',
    'playground-slide', 'pancakes']

# Faces taken directly from the third bank, by element.
SPECIAUX_DESSINS3 = {465: 'continuer.svg', 466: 'tableau.svg',
                     467: 'turtle', 468: 'rabbit'}


# Pictures whose see-through layer of many small shapes takes Qt tens of
# milliseconds to draw; drawn opaque they look the same.
SANS_TRANSPARENCE = {'lizard'}


def lit_choix():
    choix = []
    with open(os.path.join(ICI, 'choix.txt'), encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.strip()
            if not ligne or ligne.startswith('#'):
                continue
            nom, mots = ligne.split(':', 1)
            choix.append((nom.strip(), [m.strip() for m in mots.split(',')]))
    return choix


def sans_decoupes(corps):
    """Qt's SVG reader ignores clip paths and draws their outlines in black:
    drop the clip paths, the shading they cut then shows whole."""
    corps = re.sub(r'<clipPath\b[^>]*/>', '', corps)
    return re.sub(r'<clipPath\b.*?</clipPath>', '', corps, flags=re.S)


def svg_de(icones, nom):
    jeu = icones['icons']
    alias = icones.get('aliases', {})
    transforme = ''
    while nom not in jeu:
        parent = alias[nom]
        if parent.get('hFlip'):
            transforme = 'h'
        nom = parent['parent']
    icone = jeu[nom]
    l = icone.get('width', icones.get('width', 16))
    h = icone.get('height', icones.get('height', 16))
    corps = icone['body']
    # Qt's SVG reader wants the SVG 1.1 form of links.
    corps = re.sub(r'(<use[^>]*?\s)href=', r'\1xlink:href=', corps)
    corps = sans_decoupes(corps)
    if nom in SANS_TRANSPARENCE:
        corps = re.sub(r'(<g\b[^>]*?)\s+opacity="[^"]*"', r'\1', corps)
    if transforme == 'h':
        corps = f'<g transform="translate({l} 0) scale(-1 1)">{corps}</g>'
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{l}" height="{h}" viewBox="0 0 {l} {h}">{corps}</svg>\n')


def numeros_de(numeros):
    return {nom for nom, _ in numeros.values()}


def numerote(choix):
    """Returns {number: (picture name, word)}."""
    mots = {nom: list(ms) for nom, ms in choix}
    numeros = {}
    for n, nom in FIXES.items():
        numeros[n] = (nom, mots[nom].pop(0))
    distincts = sorted(set(RECOMPENSES))
    assert len(distincts) == len(DESSINS_RECOMPENSES)
    for n, nom in zip(distincts, DESSINS_RECOMPENSES):
        numeros[n] = (nom, mots[nom].pop(0))
    # Every picture's own word first, then the synonyms, as far as numbers
    # remain; the words kept are then spread over the numbers at random.
    hasard = random.Random(7)
    propres = [(nom, ms[0]) for nom, ms in mots.items() if ms and
               nom not in numeros_de(numeros)]
    synonymes = [(nom, m) for nom, ms in mots.items() for m in ms
                 if (nom, m) not in propres]
    hasard.shuffle(propres)
    hasard.shuffle(synonymes)
    libres = [n for n in range(PREMIER, DERNIER + 1) if n not in numeros]
    reste = (propres + synonymes)[:len(libres)]
    assert len(reste) == len(libres), (len(reste), len(libres))
    hasard.shuffle(reste)
    for n, (nom, mot) in zip(libres, reste):
        numeros[n] = (nom, mot)
    return numeros


def main():
    with open(sys.argv[1], encoding='utf-8') as f:
        icones = json.load(f)
    numeros = numerote(lit_choix())
    mots = [m for _, m in numeros.values()]
    assert len(mots) == len(set(mots)), 'a word stands twice'

    fichier_de = {}  # picture name -> file, named after its first number
    for n in sorted(numeros):
        nom, _ = numeros[n]
        fichier_de.setdefault(nom, f'{n}.svg')

    for ancien in os.listdir(DESSINS) if os.path.isdir(DESSINS) else []:
        os.remove(os.path.join(DESSINS, ancien))
    os.makedirs(DESSINS, exist_ok=True)
    for nom, fichier in fichier_de.items():
        with open(os.path.join(DESSINS, fichier), 'w', encoding='utf-8') as f:
            f.write(svg_de(icones, nom))
    for fichier in ('continuer.svg', 'tableau.svg'):
        with open(os.path.join(ICI, fichier), encoding='utf-8') as f:
            contenu = f.read()
        with open(os.path.join(DESSINS, fichier), 'w', encoding='utf-8') as f:
            f.write(contenu)

    with open(os.path.join(IMAGES, 'manifeste.tsv'), 'w', encoding='utf-8',
              newline='\n') as f:
        for n in sorted(numeros):
            nom, mot = numeros[n]
            f.write(f'{n}\t{fichier_de[nom]}\t{mot}\n')

    lignes = ['<RCC>', '  <qresource prefix="/images">']
    for n in sorted(numeros):
        lignes.append(f'    <file alias="dessins/{n}.svg">'
                      f'dessins/{fichier_de[numeros[n][0]]}</file>')
    for element, source in SPECIAUX_DESSINS3.items():
        fichier = source if source.endswith('.svg') else fichier_de[source]
        lignes.append(f'    <file alias="dessins3/{element}.svg">'
                      f'dessins/{fichier}</file>')
    lignes += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(IMAGES, 'images.qrc'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lignes))
    print(f'{len(numeros)} numbers, {len(fichier_de)} pictures')


if __name__ == '__main__':
    main()
