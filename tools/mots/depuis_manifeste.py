#!/usr/bin/env python3
"""Writes the word list tools/mots/mots.txt from the picture manifest.

    tools/mots/depuis_manifeste.py images/manifeste.tsv tools/mots/mots.txt

Every picture number gets its word, the word's plural when French gives it
one that no other picture owns, and a few verbs written like a pictured noun.
Categories come from the lists below; any other noun is an object (5).
"""
import sys
manifeste = [l.rstrip('\n').split('\t') for l in open(sys.argv[1], encoding='utf-8') if l.strip()]
mots = {int(n): m for n, _, m in manifeste}
parmot = {m: n for n, m in mots.items()}

def S(t): return set(t.split())

ANIMAUX = S("""louve brebis mouton cane crocodile orignal gorille singe bison veau lapereau cabot perroquet requin araignée
porcelet cochonnet chevreau dindon lézard caniche hamster biquette chameau guenon éléphant poule ânon ânesse moineau caneton
minou chiot louveteau lapin castor tyrannosaure blaireau cheval méduse licorne otarie oie guépard ours-blanc abeille papillon
loup flamant tamia tigresse souris renard panda diplodocus fauve renardeau koala dodo dauphin larve taureau pingouin bourdon
marsouin dragon moucheron lombric étalon chouette colvert bouc loutre lapine chevreuil tortue poulpe poussin chatte renarde coq
biche lionceau dinde marcassin mouche colombe lionne jars hulotte minette sauterelle couleuvre triton matou vache oisillon mulot
toutou éléphanteau fourmi lama orque cygne agneau crabe goret oiseau chienne orang-outan baleineau cachalot moustique porc
sanglier serpent jument élan kangourou phoque poulain ours merle grenouille panthère paon asticot coccinelle caïman zèbre
passereau mammouth bœuf lion rat scarabée poney génisse canard hérisson chaton manchot tigreau aigle poulette ver minet chat
dinosaure pigeon tourterelle truie calmar ouistiti poulet léopard iguane crevette oison alligator lièvre souriceau mouffette
homard cerf tigre faucon poisson-globe chenille rainette grillon faon labrador coquelet escargot cochon âne chèvre baleine
poisson hippopotame girafe girafon raton-laveur paresseux lapinou hibou corbeau criquet limace vipère buffle chimpanzé pieuvre
langouste rhinocéros chauve-souris nichée dada tourteau écureuil chien""")
PERSONNES = S("""mariée ami amis promeneuse marié vedette garçon copine employé chef basketteur chanteur coureuse surfeuse aviateur
nageur pompier chercheuse papa maçon coureur pilote écolière prince grimpeur peintre danseur détective gymnaste bonhomme
policière grand-mère élève informaticien monsieur agriculteur policier héros juge promeneur maître informaticienne magicien
soudeur sorcier gendarme paysan scientifique surfeur inspecteur grand-père bébé ouvrier skieur fermier maîtresse savant homme
coiffeur infirmière papi piéton golfeur fillette rameur garagiste acrobate génie fermière famille alpiniste lutin fée docteur
roux danseuse mécanicienne chanteuse superhéros jongleuse mamie professeur astronaute chimiste cosmonaute sapeur-pompier dame
femme mécanicien ballerine artiste enfant nourrisson princesse copain fille jongleur maman ouvrière aviatrice écolier médecin
blonde nageuse gamin cycliste secrétaire rousse roi reine sirène cuisinier cuisinière patrouille
oreille genou bras poumon cerveau jambe langue lèvre dent main nez pied cœur yeux œil cuisse pouce bouche doigt muscle patte
barbe aile groin""")
ALIMENTS = S("""caramel cookie cornichon haricot hamburger ravioli kiwi banane bonbon sucette maïs mandarine bifteck gâteau muffin
pizza glace cornet oignon beignet gigot biscuit repas cèpe frites viennoiserie flan chocolat sorbet orange aubergine croissant
baguette lard poivron nouille potage carotte lait cocktail sushi ragoût confiture pâtisserie taco pancake piment mangue
tartelette pomme patate soupe laitue crème fromage donut beurre pâtes raisin betterave burger fraise abricot jus-de-fruit jus
cerise coupe-glacée pastèque châtaigne friandise pop-corn noix-de-coco limette poire soda crème-glacée petits-pois miche bacon
ail olive citron limonade riz hot-dog céréales verre-de-lait brocoli griotte myrtille sel bagel cacahuète chocolat-chaud steak
sablé pomme-de-terre spaghetti tomate gaufre emmental salade brioche crêpe miel concombre pêche omelette bouillon sandwich
viande pain saucisse café ananas thé gruyère bretzel barre-chocolatée melon marron gousse pois girolle gingembre clémentine
reinette fondue casse-croûte huître gambas tarte galette sucrerie œuf berlingot grappe pot-de-miel""")
NATURE_LIEUX = S("""île désert soleil monde volcan vent forteresse plage vague magasin galaxie arbre fontaine brouillard
lever-de-soleil patinoire astre comète foire ruine quartier-de-lune cristal-de-neige feuille rocher route tornade village
chantier nid plante épicerie météorite quartier étoile-filante étoile éclaircie sapin champignon bord-de-mer nuée mer océan
stade pensée hibiscus maisonnette palmier tournesol incendie camping hutte montagne pousse érable cactus source bois fleur
cirque pont trèfle corail terre rose lune lotissement mont chêne semis planète jardin nouvelle-lune vigne pleine-lune gare
neige supermarché salon usine château îlot herbe tour palais maison parc ville demeure cosse brume hôpital hôtel aube marée
feuillu banque école musée orage conifère nénuphar feuille-morte fraisier mur éboulement cyclone feuillage sommet plantation
cinéma averse cerisier nuit midi minuit crépuscule coucher-de-soleil arc-en-ciel foudre éclair pluie giboulée nuage beau-temps
autoroute cabane immeuble bibliothèque théâtre sauna germe épi graine gerbe blé jacinthe pâquerette tulipe marguerite
fleurette feu goutte gouttelette flocon étincelle flamme eau chaumière poste passage-piéton arrêt lumière planète-à-anneaux
montagnes-russes grande-roue manège""")
NOMBRES = S("deux trois quatre cinq six sept huit neuf dix cent zéro")

def categorie(m):
    for ens, c in ((ANIMAUX, 4), (PERSONNES, 6), (ALIMENTS, 7), (NATURE_LIEUX, 8), (NOMBRES, 3)):
        if m in ens: return c
    return 5

for ens in (ANIMAUX, PERSONNES, ALIMENTS, NATURE_LIEUX, NOMBRES):
    for m in ens:
        if m not in parmot: print("absent du manifeste:", m, file=sys.stderr)

INVARIABLES = S("""pick-up porte-monnaie rouge-à-lèvres tout-terrain noix-de-coco pop-corn water-polo ping-pong casse-croûte
cache-nez beau-temps jus-de-fruit""") | NOMBRES
DEJA_PLURIELS = S("amis lunettes frites pâtes céréales toilettes petits-pois dés ciseaux travaux yeux maracas montagnes-russes lunettes-de-piscine lunettes-de-soleil")
COMPOSES = {
 'raton-laveur': 'ratons-laveurs', 'cristal-de-neige': 'cristaux-de-neige', 'quartier-de-lune': 'quartiers-de-lune',
 'brosse-à-dents': 'brosses-à-dents', 'tam-tam': 'tam-tams', 'lever-de-soleil': 'levers-de-soleil',
 'étoile-filante': 'étoiles-filantes', 'sac-à-dos': 'sacs-à-dos', 'haut-parleur': 'haut-parleurs',
 'train-rapide': 'trains-rapides', 'pierre-précieuse': 'pierres-précieuses', 'maillot-de-bain': 'maillots-de-bain',
 'paquet-cadeau': 'paquets-cadeaux', 'poste-de-radio': 'postes-de-radio', 'appareil-photo': 'appareils-photos',
 'lampe-de-poche': 'lampes-de-poche', 'sac-de-courses': 'sacs-de-courses', 'feu-rouge': 'feux-rouges',
 'ours-blanc': 'ours-blancs', 'sens-interdit': 'sens-interdits', 'chaussure-de-marche': 'chaussures-de-marche',
 'ordinateur-portable': 'ordinateurs-portables', 'grand-mère': 'grands-mères', 'arc-en-ciel': 'arcs-en-ciel',
 'clé-anglaise': 'clés-anglaises', 'pot-de-fleur': 'pots-de-fleurs', 'planète-à-anneaux': 'planètes-à-anneaux',
 'chauve-souris': 'chauves-souris', 'crayon-à-papier': 'crayons-à-papier', 'barre-chocolatée': 'barres-chocolatées',
 'boîte-aux-lettres': 'boîtes-aux-lettres', 'passage-piéton': 'passages-piétons', 'coupe-glacée': 'coupes-glacées',
 'tee-shirt': 'tee-shirts', 'crème-glacée': 'crèmes-glacées', 'grande-roue': 'grandes-roues', 'hot-dog': 'hot-dogs',
 'nouvelle-lune': 'nouvelles-lunes', 'orang-outan': 'orangs-outans', 'pleine-lune': 'pleines-lunes',
 'marque-page': 'marque-pages', 'camion-de-pompiers': 'camions-de-pompiers', 'verre-de-lait': 'verres-de-lait',
 'cerf-volant': 'cerfs-volants', 'chocolat-chaud': 'chocolats-chauds', 'coucher-de-soleil': 'couchers-de-soleil',
 'pomme-de-terre': 'pommes-de-terre', 'haut-de-forme': 'hauts-de-forme', 'carte-bancaire': 'cartes-bancaires',
 'sac-à-main': 'sacs-à-main', 'fauteuil-roulant': 'fauteuils-roulants', 'caisse-à-outils': 'caisses-à-outils',
 'sapeur-pompier': 'sapeurs-pompiers', 'bonhomme-de-neige': 'bonshommes-de-neige', 'poisson-globe': 'poissons-globes',
 'feuille-morte': 'feuilles-mortes', 'pot-de-miel': 'pots-de-miel', 'voiture-de-police': 'voitures-de-police',
 'grand-père': 'grands-pères', 'bord-de-mer': 'bords-de-mer', 'baguette-magique': 'baguettes-magiques',
}
IRREGULIERS = {'journal': 'journaux', 'cheval': 'chevaux', 'orignal': 'orignaux', 'signal': 'signaux', 'bocal': 'bocaux',
 'corail': 'coraux', 'bijou': 'bijoux', 'caillou': 'cailloux', 'chou': 'choux', 'genou': 'genoux', 'hibou': 'hiboux',
 'monsieur': 'messieurs', 'bonhomme': 'bonshommes', 'pneu': 'pneus', 'ail': 'ails', 'œil': None, 'œuf': 'œufs',
 'bœuf': 'bœufs', 'emmental': 'emmentals', 'ciel': 'cieux', 'madame': 'mesdames'}

def pluriel(m):
    if m in DEJA_PLURIELS or m in INVARIABLES: return None
    if '-' in m: return COMPOSES.get(m)
    if m in IRREGULIERS: return IRREGULIERS[m]
    if m[-1] in 'sxz': return None
    if m.endswith(('au', 'eu')): return m + 'x'
    if m.endswith('al'): return m[:-2] + 'aux'
    return m + 's'

composes = [m for m in mots.values() if '-' in m and m not in COMPOSES and m not in INVARIABLES and m not in DEJA_PLURIELS]
if composes: print("composés sans pluriel:", composes, file=sys.stderr)

# Compounds that French writes with blanks: the manifest joins their words
# with hyphens; a lesson may write them either way (in parentheses, blanks
# and all).
AVEC_BLANCS = S("""raton-laveur cristal-de-neige quartier-de-lune brosse-à-dents lever-de-soleil étoile-filante
sac-à-dos train-rapide pierre-précieuse maillot-de-bain paquet-cadeau rouge-à-lèvres poste-de-radio lampe-de-poche
sac-de-courses feu-rouge ours-blanc sens-interdit chaussure-de-marche ordinateur-portable clé-anglaise pot-de-fleur
planète-à-anneaux crayon-à-papier barre-chocolatée boîte-aux-lettres passage-piéton jus-de-fruit coupe-glacée
noix-de-coco crème-glacée petits-pois grande-roue montagnes-russes nouvelle-lune lunettes-de-piscine pleine-lune
camion-de-pompiers verre-de-lait chocolat-chaud coucher-de-soleil pomme-de-terre carte-bancaire sac-à-main
fauteuil-roulant caisse-à-outils lunettes-de-soleil bonhomme-de-neige feuille-morte pot-de-miel voiture-de-police
beau-temps bord-de-mer baguette-magique""")
for m in AVEC_BLANCS:
    if m not in parmot: print("absent du manifeste:", m, file=sys.stderr)

# Homographs that a lesson writes as verbs, with the pictured word that
# shows the action.
VERBES = [('rame', 'rameur'), ('rames', 'rameur'), ('rament', 'rameur'),
          ('lit', 'lecture'), ('lis', 'lecture'), ('lisent', 'lecture'),
          ('peigne', 'coiffeur'), ('peignes', 'coiffeur'), ('peignent', 'coiffeur'),
          ('livre', 'colis'), ('livres', 'colis'), ('livrent', 'colis'),
          ('plante', 'plantation'), ('plantes', 'plantation'), ('plantent', 'plantation'),
          ('coupe', 'ciseaux'), ('coupes', 'ciseaux'), ('coupent', 'ciseaux')]

lignes = []
for n in sorted(mots):
    m = mots[n]
    cat = categorie(m)
    classe = 'nombre' if cat == 3 else 'nom'
    p = pluriel(m)
    if p in parmot: p = None
    formes = [m, p] if p else [m]
    if m in AVEC_BLANCS: formes += [f.replace('-', ' ') for f in formes]
    for f in formes:
        lignes.append((f, n, classe, cat))
for m, image in VERBES:
    if image in parmot:
        lignes.append((m, parmot[image], 'verbe', 1))
    else:
        print("verbe sans dessin:", m, image, file=sys.stderr)

with open(sys.argv[2], 'w', encoding='utf-8') as f:
    f.write("""# The pictured words: every form that a lesson may write, one a line.
# Fields separated by a tab: the word (lower case, with its accents), the
# number of its picture, its word class (nom, verbe, nombre) and its category:
#   1 action, 3 number; nouns: 4 animal, 5 object, 6 person and body,
#   7 food, 8 nature, place and weather.
# With a determiner before the word, the look-up prefers categories 4 to 8.
# The forms of one stem, picture and category make one entry of mots.dic; the
# endings they take make its ending class in donnee.dic.
# Written by tools/mots/depuis_manifeste.py from images/manifeste.tsv.
# Every build runs tools/compilemots on it into build/mots/mots.dic and
# build/mots/donnee.dic, and stops if a form would not find its own picture;
# after a change, copy those two files into donnees/ (a test compares them).
""")
    for m, n, c, cat in lignes:
        f.write(f"{m}\t{n}\t{c}\t{cat}\n")
print(len(lignes), "formes", file=sys.stderr)
