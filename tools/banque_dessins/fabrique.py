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

# Words drawn by another picture than the one they are listed with in
# choix.txt, where they keep the place that gave their number.
DESSIN_DU_MOT = {'ballon': 'soccer-ball', 'soupe': 'pot-of-food',
                 'calendrier': 'spiral-calendar', 'roi': 'prince'}

# Faces taken directly from the third bank, by element.
SPECIAUX_DESSINS3 = {465: 'continuer.svg', 466: 'tableau.svg',
                     467: 'turtle', 468: 'rabbit'}


# Pictures whose see-through layer of many small shapes takes Qt tens of
# milliseconds to draw; drawn opaque they look the same.
SANS_TRANSPARENCE = {'lizard'}

# Pictures shaded by a stack of many layers of one shape, each a shade
# lighter than the one under it: Qt fills every layer whole. One layer in n
# (and the top one) is kept: the steps stay too fine to see (looked at three
# times larger than the largest box) and the picture draws n times faster.
COUCHES_GARDEES = {'lizard': 4}

# A path of at least this many pieces is cut (see chemins_separes).
PIECES_A_SEPARER = 8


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


NOMBRE = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
ARGUMENTS = {'m': 2, 'l': 2, 'h': 1, 'v': 1, 'c': 6, 's': 4, 'q': 4, 't': 2,
             'a': 7, 'z': 0}


def commandes(d):
    """The commands of path data d: (letter, numbers, start of the letter,
    start of each number). The two flags of an arc may be written without
    separators ("a2 2 0 013 4")."""
    sortie = []
    i = 0
    while i < len(d):
        c = d[i]
        if c.isspace() or c == ',':
            i += 1
        elif c.isalpha():
            sortie.append((c, [], i, []))
            i += 1
        else:
            lettre, nombres, _, debuts = sortie[-1]
            if lettre in 'aA' and len(nombres) % 7 in (3, 4):
                fin = i + 1
            else:
                fin = NOMBRE.match(d, i).end()
            debuts.append(i)
            nombres.append(float(d[i:fin]))
            i = fin
    return sortie


def pieces(d):
    """Cuts path data at each move: [(text of the piece, starting with an
    absolute move, (x0, y0, x1, y1) holding every point of the piece)]."""
    resultat = []  # [head, start of the rest in d, start of the next move, extent]
    x = y = debut_x = debut_y = 0.0
    controle = None  # last control point, for the smooth curves
    for lettre, n, position, debuts in commandes(d):
        l = lettre.lower()
        relatif = lettre != lettre.upper()
        if l == 'z':
            x, y = debut_x, debut_y
            controle = None
            continue
        if l == 'm':
            if resultat:
                resultat[-1][2] = position
            ox, oy = (x, y) if relatif else (0.0, 0.0)
            x, y = ox + n[0], oy + n[1]
            debut_x, debut_y = x, y
            tete = f'M{x:.10g} {y:.10g}'
            if len(n) > 2:  # the pairs after a move draw lines
                tete += 'l' if relatif else 'L'
                reste = debuts[2]
            else:
                reste = NOMBRE.match(d, debuts[1]).end()
            resultat.append([tete, reste, len(d), [x, y, x, y]])
            controle = None
            n = n[2:]
            l = 'l'
        pas = ARGUMENTS[l]
        for k in range(0, len(n), pas):
            a = n[k:k + pas]
            ox, oy = (x, y) if relatif else (0.0, 0.0)
            if l == 'l':
                points = [(ox + a[0], oy + a[1])]
            elif l == 'h':
                points = [(ox + a[0], y)]
            elif l == 'v':
                points = [(x, oy + a[0])]
            elif l in 'cq':
                points = [(ox + a[j], oy + a[j + 1]) for j in range(0, pas, 2)]
            elif l in 'st':
                reflet = (2 * x - controle[0], 2 * y - controle[1]) if controle else (x, y)
                points = [reflet] + [(ox + a[j], oy + a[j + 1]) for j in range(0, pas, 2)]
            else:  # an arc stays within twice its radius of its start
                fin = (ox + a[5], oy + a[6])
                r = max(abs(a[0]), abs(a[1]), ((fin[0] - x) ** 2 + (fin[1] - y) ** 2) ** .5 / 2)
                points = [(x - 2 * r, y - 2 * r), (x + 2 * r, y + 2 * r), fin]
            controle = points[-2] if l in 'cqst' else None
            x, y = points[-1]
            boite = resultat[-1][3]
            for px, py in points:
                boite[:] = [min(boite[0], px), min(boite[1], py), max(boite[2], px), max(boite[3], py)]
    return [(tete + d[reste:fin], tuple(boite)) for tete, reste, fin, boite in resultat]


def se_touchent(a, b, marge=1.0):
    return not (a[2] + marge < b[0] or b[2] + marge < a[0] or
                a[3] + marge < b[1] or b[3] + marge < a[1])


def chemins_separes(corps):
    """Qt fills one path of many separate pieces far more slowly than the same
    pieces as paths of their own. A plain-coloured path without stroke is cut
    into groups of pieces whose extents do not meet: no piece can cover, or
    cut a hole in, another group's, so the picture drawn is the same."""
    def coupe(m):
        attributs, d = m.group(1) + m.group(3), m.group(2)
        if (len(re.findall('[Mm]', d)) < PIECES_A_SEPARER or 'stroke' in attributs
                or ' id=' in attributs or not re.search(r'fill="#', attributs)):
            return m.group(0)
        morceaux = pieces(d)
        groupes = []  # [extent, [texts]], merged while extents meet
        for texte, boite in morceaux:
            groupe = [list(boite), [texte]]
            for autre in [g for g in groupes if se_touchent(g[0], groupe[0])]:
                groupes.remove(autre)
                boite = autre[0]
                groupe = [[min(boite[0], groupe[0][0]), min(boite[1], groupe[0][1]),
                           max(boite[2], groupe[0][2]), max(boite[3], groupe[0][3])],
                          autre[1] + groupe[1]]
            groupes.append(groupe)
        if len(groupes) < 2:
            return m.group(0)
        return ''.join(f'<path{attributs} d="{"".join(textes)}"/>' for _, textes in groupes)
    return re.sub(r'<path((?:\s+(?!d=)[\w:-]+="[^"]*")*)\s+d="([^"]*)"((?:\s+[\w:-]+="[^"]*")*)\s*/>',
                  coupe, corps)


def couches_gardees(corps, n):
    """Keeps one in n of the layers stacked in the picture's group, and its top."""
    debut = corps.index('<g>') + len('<g>')
    fin = corps.index('</g>', debut)
    couches = re.findall(r'<path[^>]*/>', corps[debut:fin])
    gardees = [c for i, c in enumerate(couches) if i % n == 0 or i == len(couches) - 1]
    return corps[:debut] + ''.join(gardees) + corps[fin:]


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
    if nom in COUCHES_GARDEES:
        corps = couches_gardees(corps, COUCHES_GARDEES[nom])
    corps = chemins_separes(corps)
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
    for n, (nom, mot) in numeros.items():
        numeros[n] = (DESSIN_DU_MOT.get(mot, nom), mot)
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
