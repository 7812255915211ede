/*
 * Holds the French texts of the program in two forms and hands them on through one macro call at
 * the end. The first form is a single raw string with one KEY=Translation entry per line, looked
 * up by English text; the second is an array that ties a French string to the address of a message
 * variable. Some wording lives in both, such as "Jeu de données" under the key DATASET and again
 * for MsgDataset, so a change of term has to be made twice. The raw string keeps quotes, spaces
 * and line breaks literally, and its entries are not fully sorted: LABELS comes first and ENHANCED
 * last.
 */
#include "JovFrench.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char FrenchTableText[] = R"TABLE(LABELS=Étiquettes
DATASET=Jeu de données
APPLY=Appliquer
CLOSE=Fermer
OK=OK
(NONE)=(aucun)
2D=2D
3 DIMENSIONS=3 dimensions
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Précédent
ABOVE=Au-dessus
ACTIVE=Actif
ACUMULATE=Cumuler
ADD=Ajouter
ADJUST FRAME=Ajuster le cadre
ALIAS=Alias
ALIGNMENT=Alignement
ALL=Tous
ALL POINTS=Tous les points
ALL SERIES VISIBLE=Toutes les séries visibles
ALLOW=Autoriser
ALLOW DRAG=Autoriser le glissement
ALLOW MOVE=Autoriser le déplacement
ALLOW RESIZE=Autoriser le redimensionnement
ALLOW SCROLL=Autoriser le défilement
AMBIENT LIGHT=Lumière ambiante
ANGLE=Angle
ANGLE INCREMENT=Incrément d'angle
ANIMATED=Animé
ARABIC=Arabe
AREA=Aire
AREA LINES=Lignes d'aire
ARROW=Flèche
ARROW HEAD=Pointe de flèche
ARROW HEIGHT=Hauteur de flèche
ARROW WIDTH=Largeur de flèche
ARROWS=Flèches
AS BITMAP=En bitmap
ASCENDING=Croissant
AT LABELS ONLY=Aux étiquettes seulement
AUTO=Auto
AUTO MARK POSITION=Position auto. des marques
AUTOMATIC=Automatique
AVAILABLE=Disponibles
AVAILABLE LANGUAGES=Langues disponibles
AVERAGE=Moyenne
AVG=Moy.
AXES=Axes
AXIS=Axe
AXIS CENTER=Centre de l'axe
AXIS INCREMENT=Incrément de l'axe
AXIS MAXIMUM=Maximum de l'axe
AXIS MAXIMUM AND MINIMUM=Maximum et minimum de l'axe
AXIS MINIMUM=Minimum de l'axe
AXIS ORIGIN=Origine de l'axe
BACK=Arrière
BACK DIAG. SMALL=Diag. inverse fine
BACK DIAGONAL=Diagonale inverse
BACK IMAGE=Image de fond
BACKGROUND=Arrière-plan
BALANCE=Équilibre
BAND 1=Bande 1
BAND 2=Bande 2
BAR=Barre
BAR SIDE MARGINS=Marges latérales des barres
BEHIND=Derrière
BELOW=En dessous
BELOW %=En dessous de %
BELOW VALUE=En dessous de la valeur
BEVEL=Biseau
BEVEL INNER=Biseau intérieur
BEVEL OUTER=Biseau extérieur
BI-MONTHLY=Bimestriel
BINARY=Binaire
BORDER=Bordure
BORDER EDITOR=Éditeur de bordure
BORDERS=Bordures
BOTH=Les deux
BOTTOM=Bas
BOTTOM TOP=De bas en haut
BOX PLOT=Boîte à moustaches
BOX SIZE=Taille de la boîte
BRAZILIAN=Brésilien
BROWSE=Parcourir
BRUSH=Pinceau
BUBBLE=Bulles
BUTTON=Bouton
C=C
C LABELS=Étiquettes C
C PEN=Stylo C
CALC=Calculer
CALCULATE USING=Calculer avec
CALCULATION=Calcul
CALLOUT=Bulle
CANCEL=Annuler
CANDLE=Chandelier
CANDLE WIDTH=Largeur du chandelier
CASE SENSITIVE=Respecter la casse
CATALAN=Catalan
CENTER=Centre
CENTERED=Centré
CHANGE=Changer
CHART=Graphique
CHART FROM TEMPLATE (*.JOV FILE)=Depuis un modèle (fichier *.jov)
CHART PREVIEW=Aperçu du graphique
CHART TOOLS GALLERY=Galerie des outils
CHECK BOXES=Cases à cocher
CHINESE SIMP.=Chinois simpl.
CHINESE TRAD.=Chinois trad.
CHOOSE A LANGUAGE=Choisissez une langue
CHOOSE THE DESIRED CHART TYPE=Choisissez le type de graphique
CIRCLE=Cercle
CIRCLED=Circulaire
CLICK=Clic
CLICKABLE=Cliquable
CLIP POINTS=Rogner les points
CLIPPED=Rogné
CLOCK=Horloge
CLOCKWISE=Sens horaire
CLONE=Dupliquer
CLOSE CIRCLE=Fermer le cercle
COLON=Deux-points
COLOR=Couleur
COLOR EACH=Varier les couleurs
COLOR EACH LINE=Une couleur par ligne
COLORS=Couleurs
COMMA=Virgule
COMMANDER TEXT HINTS=Info-bulles texte
COMPLETE R.M.S.=R.M.S. complet
CONE=Cône
CONFIGURE PLOTVANE COMMANDER=Configurer la barre de commandes Plotvane
CONNECTING LINES=Lignes de liaison
CONSTANT=Constante
CONTINUOUS=Continu
COPY=Copier
COUNT=Nombre
COVER=Couverture
CROSS=Croix
CROSS SMALL=Croix fine
CUBE=Cube
CURRENT PAGE LEGEND=Légende de la page courante
CURSOR=Curseur
CUSTOM=Personnalisé
CYLINDER=Cylindre
DAILY (NONE)=Quotidien (aucun)
DANISH=Danois
DARK 3D=3D sombre
DARK BAR 3D SIDES=Assombrir les côtés 3D
DARK BORDER=Bordure sombre
DASH=Tiret
DASH DOT=Tiret point
DASH DOT DOT=Tiret point point
DATA=Données
DATA SOURCE=Source de données
DATABASE CHART=Avec base de données
DATE=Date
DATETIME=Date et heure
DATETIME PERIOD=Période date et heure
DAY=Jour
DAYS=Jours
DEFAULT=Par défaut
DEFAULT ALIGNMENT=Alignement par défaut
DEFAULT BORDER=Bordure par défaut
DEFAULT COLOR=Couleur par défaut
DELAY=Délai
DELETE=Supprimer
DELETE ROW=Supprimer la ligne
DELIMITER=Délimiteur
DEPTH=Profondeur
DESCENDING=Décroissant
DESIRED INCREMENT=Incrément souhaité
DETAIL=Détail
DEVIATION=Écart
DIAG. CROSS SMALL=Croix diag. fine
DIAG. SMALL=Diag. fine
DIAGONAL=Diagonale
DIAGONAL CROSS=Croix diagonale
DIAMOND=Losange
DIF. LIMIT=Limite diff.
DIRECTION=Direction
DISTANCE=Distance
DIVIDING LINES=Lignes de séparation
DOT=Point
DOTFRAME=Cadre pointillé
DOWN=Bas
DOWN CLOSE=Clôture en baisse
DOWN TRIANGLE=Triangle bas
DRAG IMAGE=Glisser l'image
DRAG REPAINT=Redessiner en glissant
DRAG STYLE=Style de glissement
DRAW 3D=Dessiner en 3D
DRAW ALL=Tout dessiner
DRAW BEHIND=Dessiner derrière
DRAW EVERY=Dessiner tous les
DRAW LINE=Tracer une ligne
DRAW STYLE=Style de tracé
DRAWING MODE=Mode de tracé
DUTCH=Néerlandais
E=E
EDIT=Modifier
EDIT LEGEND=Modifier la légende
ELEVATION=Élévation
ELLIPSE=Ellipse
ENABLE DRAWING=Activer le tracé
ENABLE PIE EXPLODING=Éclatement des secteurs
ENABLE SELECT=Activer la sélection
END=Fin
END %=Fin %
END POINT=Point final
END VALUE=Valeur finale
ENGLISH=Anglais
ENTER DATE=Saisissez la date
ENTER TIME=Saisissez l'heure
ERROR=Erreur
ERROR WIDTH=Largeur d'erreur
EVERY NUMBER OF POINTS=Par nombre de points
EVERY RANGE=Par intervalle
EXACT DATE TIME=Date et heure exactes
EXCEL=Excel
EXECUTE !=Exécuter !
EXP. LINE=Ligne exp.
EXPLODE=Éclater
EXPLODE BIGGEST=Éclater le plus grand
EXPONENTIAL=Exponentielle
EXPORT=Exporter
EXPORT DIALOG=Exporter
EXTENDED=Étendu
FACTOR=Facteur
FAST LINE=Ligne rapide
FIELDS=Champs
FIFTEEN MINUTES=Quinze minutes
FIFTEEN SECONDS=Quinze secondes
FILE=Fichier
FILE SIZE=Taille du fichier
FILL 10%=Remplissage 10%
FILL 20%=Remplissage 20%
FILL 40%=Remplissage 40%
FILL 60%=Remplissage 60%
FILL 80%=Remplissage 80%
FINANCIAL=Finance
FINNISH=Finnois
FIRST=Premier
FIVE MINUTES=Cinq minutes
FIVE SECONDS=Cinq secondes
FLAT=Plat
FOCUS=Focus
FOLLOW MOUSE=Suivre la souris
FONT=Police
FONT 3D DEPTH=Profondeur 3D de la police
FONT OUTLINES=Contours de la police
FONT SERIES COLOR=Police à la couleur de la série
FOOT=Pied de page
FORMAT=Format
FORMATS=Formats
FOUR MONTHS=Quatre mois
FRAME=Cadre
FRENCH=Français
FROM BOTTOM LEFT=Depuis le bas à gauche
FROM CENTER=Depuis le centre
FROM TOP LEFT=Depuis le haut à gauche
FULL REPAINT=Redessiner tout
FUNCTION=Fonction
FUNCTIONS=Fonctions
GALICIAN=Galicien
GALLERY=Galerie
GANTT=Gantt
GENERAL=Général
GERMAN=Allemand
GLOBAL=Global
GRADIENT=Dégradé
GRADIENT EDITOR=Éditeur de dégradé
GRAY SCALE=Niveaux de gris
GRID=Grille
GRID 3D=Grille 3D
GRID 3D SERIES=Séries grille 3D
GRID SIZE=Taille de la grille
GROUP=Groupe
GROUP BY=Grouper par
GROUP SLICES=Grouper les secteurs
HALF MONTH=Demi-mois
HEAD=Tête
HEADER=En-tête
HEBREW=Hébreu
HEIGHT=Hauteur
HEIGHT 3D=Hauteur 3D
HELP=Aide
HIGH=Plus haut
HIGH-LOW=Haut-bas
HISTOGRAM=Histogramme
HOLE %=Trou %
HORIZ=Horiz.
HORIZ. LINE=Ligne horiz.
HORIZ. OFFSET=Décalage horiz.
HORIZ. SIZE=Taille horiz.
HORIZ. SMALL=Horiz. fine
HORIZONTAL=Horizontal
HORIZONTAL AREA=Aire horizontale
HORIZONTAL AXIS=Axe horizontal
HORIZONTAL BAR=Barre horizontale
HORIZONTAL LINE=Ligne horizontale
HOUR=Heure
HOURS=Heures
HTML TABLE=Tableau HTML
HUNGARIAN=Hongrois
IGNORE NULLS=Ignorer les valeurs nulles
IMAG. SYMBOL=Symbole imag.
IMAGE=Image
INCLUDE=Inclure
INCLUDE NULL VALUES=Inclure les valeurs nulles
INCLUDE SERIES DATA=Inclure les données des séries
INCREMENT=Incrément
INDONESIAN=Indonésien
INFLATE MARGINS=Agrandir les marges
INNER=Intérieur
INSERT=Insérer
INSIDE=À l'intérieur
INTENSITY=Intensité
INTER-CHAR SPACING=Espacement des caractères
INTERPOLATE=Interpoler
INVERT. PYRAMID=Pyramide inv.
INVERT. TRIANGLE=Triangle inv.
INVERTED=Inversé
INVERTED SCROLL=Défilement inversé
IRREGULAR=Irrégulier
ITALIAN=Italien
JAPANESE=Japonais
JOIN=Joindre
JOVFONT EDITOR=Éditeur de police
JOVOPENGL EDITOR=Éditeur OpenGL
JOVPREVIEW EDITOR=Éditeur d'aperçu
KEEP ASPECT RATIO=Conserver les proportions
KOREAN=Coréen
LABEL=Étiquette
LABEL AND PERCENT=Étiquette et pourcentage
LABEL AND PERCENT TOTAL=Étiquette et pourcentage du total
LABEL AND VALUE=Étiquette et valeur
LABEL ON AXIS=Étiquette sur l'axe
LANDSCAPE=Paysage
LAST=Dernier
LAST VALUES=Dernières valeurs
LEFT=Gauche
LEFT AND RIGHT=Gauche et droite
LEFT BOTTOM=Gauche bas
LEFT PERCENT=Pourcentage à gauche
LEFT RIGHT=De gauche à droite
LEFT TOP=Gauche haut
LEFT TRIANGLE=Triangle gauche
LEFT VALUE=Valeur à gauche
LEGEND=Légende
LEGEND EVERY=Légende tous les
LEGEND STYLE=Style de légende
LEN=Long.
LENGTH=Longueur
LEVEL=Niveau
LEVELS=Niveaux
LEVELS POSITION=Position des niveaux
LIGHT 0=Lumière 0
LIGHT 1=Lumière 1
LIGHT 2=Lumière 2
LINE=Ligne
LINE MODE=Mode ligne
LINES=Lignes
LOAD=Charger
LOG BASE=Base log.
LOGARITHMIC=Logarithmique
LOW=Plus bas
LOWER=Inférieur
LOWERED=En creux
MACD=MACD
MANUAL=Manuel
MARGIN=Marge
MARGINS=Marges
MARGINS (%)=Marges (%)
MARK=Marque
MARKS=Marques
MAXIMUM=Maximum
MEDIAN=Médiane
MIDDLE=Milieu
MIN. SEPARATION %=Séparation min. %
MINIMUM=Minimum
MINIMUM PIXELS=Pixels minimum
MINOR=Secondaires
MINUTES=Minutes
MONTH=Mois
MONTHLY=Mensuel
MONTHS=Mois
MORE=Plus
MOUSE ACTION=Action de la souris
MOUSE BUTTON=Bouton de la souris
MOVE=Déplacer
MSEC.=ms
MULTI LINE=Multiligne
MULTI-LINE=Multiligne
MULTIPLE AREAS=Aires multiples
MULTIPLE BAR=Barres multiples
NATIVE=Natif
NEW=Nouveau
NEXT=Suivant
NEXT >=Suivant >
NO LIMIT DRAG=Glissement sans limite
NO MIDDLE=Sans milieu
NON DATABASE CHART=Sans base de données
NONE=Aucun
NORMAL=Normal
NORWEGIAN=Norvégien
NOTHING=Rien
NUM. POINTS=Nb de points
NUMBER=Nombre
NUMBER OF HEADER LINES=Nombre de lignes d'en-tête
NUMBER OF POINTS=Nombre de points
NUMBER OF SAMPLE VALUES=Nombre de valeurs d'exemple
OF=de
OFFSET=Décalage
OFFSET %=Décalage %
ONE DAY=Un jour
ONE HOUR=Une heure
ONE MILLISECOND=Une milliseconde
ONE MINUTE=Une minute
ONE MONTH=Un mois
ONE SECOND=Une seconde
ONE WEEK=Une semaine
ONE YEAR=Un an
OPEN CLOSE=Ouverture-clôture
OPEN PLOTVANE TEMPLATE FILE FROM=Ouvrir un modèle Plotvane depuis
OPTIONS=Options
ORIENTATION=Orientation
ORIGIN=Origine
ORTHOGONAL=Orthogonal
OTHER=Autres
OTHER SIDE=Autre côté
OUTLINE=Contour
OUTLINE GRADIENT=Dégradé du contour
OVERLAP=Superposition
PAGING=Pagination
PALE=Pâle
PALETTE=Palette
PANEL=Panneau
PANEL EDITOR=Éditeur de panneau
PATTERN=Motif
PATTERN COLOR EDITOR=Éditeur de couleur de motif
PATTERNS=Motifs
PEN=Stylo
PERCENT=Pourcentage
PERCENT TOTAL=Pourcentage du total
PERCENTAGE=Pourcentage
PERCENTS=Pourcentages
PERIOD=Période
PERIOD 1=Période 1
PERIOD 2=Période 2
PERIOD 3=Période 3
PERSISTENT=Persistant
PERSPECTIVE=Perspective
PICTURE=Image
PIE=Secteurs
PIE SERIES=Séries secteurs
PIXELS=Pixels
PLAIN=Simple
PLOTVANE GALLERY=Galerie Plotvane
PLOTVANE PRINT PREVIEW=Aperçu avant impression Plotvane
PLOTVANE QEN GALLERY=Galerie Plotvane Qen
PLOTVANE WIZARD=Assistant Plotvane
POINT=Point
POINT  FIGURE=Point et figure
POINT COLORS=Couleurs des points
POINT INDEX=Indice du point
POINT LABELS=Étiquettes des points
POINTER=Pointeur
POINTS=Points
POINTS PER PAGE=Points par page
POLAR=Polaire
POLISH=Polonais
PORTRAIT=Portrait
PORTUGUESE=Portugais
POSITION=Position
POSITION %=Position %
POSITION OFFSET %=Décalage de position %
POST=Valider
PREVIEW=Aperçu
PRINT=Imprimer
PRINT PREVIEW=Aperçu avant impression
PRINTER=Imprimante
PRIOR=Précédent
PROPORTIONAL=Proportionnel
PYRAMID=Pyramide
QUARTER=Trimestre
QUARTERLY=Trimestriel
R LABELS=Étiquettes R
R PEN=Stylo R
RADIAL=Radial
RADIAL OFFSET=Décalage radial
RADIUS=Rayon
RADIUS INCREMENT=Incrément du rayon
RAISED=En relief
RANDOM=Aléatoire
RANGE=Intervalle
RECT. GRADIENT=Dégradé rect.
RECTANGLE=Rectangle
REMOVE CUSTOM COLORS=Retirer les couleurs personnalisées
RESET MARGINS=Réinitialiser les marges
RESET POSITIONS=Réinitialiser les positions
RESIZE CHART=Redimensionner le graphique
RESIZE PIXELS TOLERANCE=Tolérance en pixels
REVERSAL AMOUNT=Seuil d'inversion
RIGHT=Droite
RIGHT BOTTOM=Droite bas
RIGHT LEFT=De droite à gauche
RIGHT PERCENT=Pourcentage à droite
RIGHT TOP=Droite haut
RIGHT TRIANGLE=Triangle droite
RIGHT VALUE=Valeur à droite
ROMAN=Chiffres romains
ROTATED=Pivoté
ROTATION=Rotation
ROUND=Arrondi
ROUND BORDER=Bordure arrondie
ROUND FIRST=Arrondir le premier
ROUND FRAME=Cadre arrondi
ROUND RECTANGLE=Rectangle arrondi
RUSSIAN=Russe
SAVE=Enregistrer
SCALE LAST PAGE=Ajuster la dernière page
SCALES=Échelles
SCROLL=Défilement
SECONDS=Secondes
SELECT A CHART STYLE=Sélectionnez un style de graphique
SELECT A DATABASE TABLE=Sélectionnez une table de la base
SELECT A TEXT LABELS FIELD=Sélectionnez le champ des étiquettes
SELECT THE DESIRED FIELDS TO CHART=Sélectionnez les champs à représenter
SELECTED=Sélectionnés
SELF STACK=Auto-empilé
SEND=Envoyer
SEPARATION=Séparation
SEPARATOR=Séparateur
SERIES=Séries
SERIES DATASOURCE TEXT EDITOR=Éditeur de source de données texte
SERIES NAMES=Noms des séries
SERIES VALUES=Valeurs des séries
SETUP=Configurer
SHADOW=Ombre
SHADOW EDITOR=Éditeur d'ombre
SHAPE=Forme
SHAPES=Formes
SHININESS=Brillance
SHOW CLOSE=Afficher la clôture
SHOW COLORS=Afficher les couleurs
SHOW IMAGE=Afficher l'image
SHOW IN LEGEND=Afficher dans la légende
SHOW LABELS=Afficher les étiquettes
SHOW LEGEND=Afficher la légende
SHOW MARKS=Afficher les marques
SHOW MONTHS=Afficher les mois
SHOW NEXT BUTTON=Afficher le bouton Suivant
SHOW OPEN=Afficher l'ouverture
SHOW PAGE NUMBER=Afficher le numéro de page
SHOW PREVIOUS BUTTON=Afficher le bouton Précédent
SHOW TODAY=Afficher aujourd'hui
SHOW WEEKDAYS=Afficher les jours
SHOW X VALUES=Afficher les valeurs X
SIDE=Côte à côte
SIDE ALL=Tous côte à côte
SIDE BRUSH=Pinceau latéral
SIDE LINES=Lignes latérales
SINGLE=Unique
SIX HOURS=Six heures
SIX MONTHS=Six mois
SIZE=Taille
SIZE %=Taille %
SLOVENE=Slovène
SMALL DOT=Petit point
SMITH=Smith
SMOOTH=Lisse
SMOOTH PALETTE=Palette dégradée
SMOOTH SHADING=Ombrage lisse
SNAP=Aimanter
SOLID=Plein
SORT=Trier
SORT BY=Trier par
SOURCE=Source
SOURCE SERIES=Séries source
SPACE=Espace
SPANISH=Espagnol
SQLITE=SQLite
SQUARE=Carré
SQUARED=Carré
STACK=Empilement
STACK 100%=Empilement 100%
STACK GROUP=Groupe d'empilement
STACKED=Empilé
STACKED 100%=Empilé 100%
STAIRS=Escalier
STANDARD=Standard
STAR=Étoile
START=Début
START %=Début %
START AT MIN. VALUE=Commencer à la valeur min.
START VALUE=Valeur de début
START X=X de début
STATS=Statistiques
STEP=Pas
STEPS=Pas
STICK=Chandelier
STRETCH=Étirer
STRONG=Fort
STYLE=Style
SUBFOOT=Sous-pied de page
SUBTITLE=Sous-titre
SUM=Somme
SUNDAY=Dimanche
SWAP=Permuter
SWEDISH=Suédois
SYMBOLS=Symboles
T=T
TAB=Tabulation
TABLE=Table
TEN MINUTES=Dix minutes
TEN SECONDS=Dix secondes
TEXT=Texte
TEXT ALIGNMENT=Alignement du texte
TEXT SIZE=Taille du texte
TEXT STYLE=Style du texte
THIRTY MINUTES=Trente minutes
THIRTY SECONDS=Trente secondes
THREE DAYS=Trois jours
THREE MONTHS=Trois mois
TICKS=Graduations
TILE=Mosaïque
TILED=En mosaïque
TIME=Heure
TITLE=Titre
TITLES=Titres
TODAY=Aujourd'hui
TOOLS=Outils
TOP=Haut
TOP AND BOTTOM=Haut et bas
TOP BOTTOM=De haut en bas
TOTAL ANGLE=Angle total
TRAILING=Derniers
TRAILING DAYS=Derniers jours
TRANSPARENCY=Transparence
TRANSPARENT=Transparent
TRANSPOSE NOW=Transposer
TRIANGLE=Triangle
TURKISH=Turc
TWELVE HOURS=Douze heures
TWO DAYS=Deux jours
TWO HOURS=Deux heures
TWO MONTHS=Deux mois
UKRAINIAN=Ukrainien
UNITS=Unités
UP=Haut
UP CLOSE=Clôture en hausse
UPPER=Supérieur
UPPERCASE=Majuscules
USE ORIGIN=Utiliser l'origine
USE PALETTE MINIMUM=Utiliser le minimum de la palette
VALUE=Valeur
VALUE SOURCE=Source de la valeur
VALUES=Valeurs
VALUES FORMAT=Format des valeurs
VERT=Vert.
VERT. OFFSET=Décalage vert.
VERT. SIZE=Taille vert.
VERT. SPACING=Espacement vert.
VERTICAL=Vertical
VERTICAL AXIS=Axe vertical
VERTICAL LINE=Ligne verticale
VERTICAL POSITION=Position verticale
VERTICAL SMALL=Verticale fine
VIEW MARGINS=Afficher les marges
VISIBLE=Visible
VISIBLE WALLS=Parois visibles
VOLUME=Volume
VOLUME SERIES=Séries de volume
WALLS=Parois
WEB URL=Adresse web
WEEK=Semaine
WEEKDAY=Jour de la semaine
WEEKDAYS=Jours de la semaine
WEEKLY=Hebdomadaire
WEIGHT=Poids
WEIGHTED=Pondéré
WEIGHTED BY INDEX=Pondéré par l'indice
WHISKER=Moustache
WIDTH=Largeur
WIDTH %=Largeur %
WIDTH UNITS=Unités de largeur
WIND ROSE=Rose des vents
WIREFRAME=Fil de fer
WITHIN=Dans
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X et pourcentage
X AND VALUE=X et valeur
X AND Y VALUES=Valeurs X et Y
X VALUE=Valeur X
XML=XML
XYZ SERIES=Séries XYZ
Y=Y
YEAR=Année
YEARLY=Annuel
Z=Z
Z %=Z %
ZIG ZAG=Zigzag
ZOOM=Zoom
ZOOM TEXT=Zoomer le texte
ENHANCED=Amélioré)TABLE";

// Each row holds a message variable's address, not its present text. Keep the number, type and
// order of %d and %s, since the formatting arguments are supplied elsewhere; in a printf-style
// format "Zoom : %d %%" with 50 gives "Zoom : 50 %". A \r splits a label, so "Barre\rhorizontale"
// takes two lines, and & precedes a menu's shortcut letter, p in "A&perçu". File filters alternate
// description and pattern around |, making two pairs for metafiles. Strings such as "414" and
// "#,##0.###" are settings, not prose, and keep their digits and symbols. Leading or trailing
// spaces, as in " dans le quota", matter when texts are joined.
const TLanguageMessage FrenchMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 par les auteurs de Plotvane."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "La première valeur de la légende doit être > 0"},
    {&MsgLegendColorWidthInvalid, "La largeur de couleur de la légende doit être > 0%"},
    {&MsgNoParentChartForDataSource, "Aucun ParentChart pour valider le DataSource"},
    {&MsgNoValidDataSource, "DataSource non valide : %s"},
    {&MsgFillSampleValuesCount, "Le nombre de valeurs de FillSampleValues doit être > 0"},
    {&MsgDateTimeAxisLogarithmic, "Un axe date et heure ne peut pas être logarithmique"},
    {&MsgLogarithmicAxisNegative, "Le minimum et le maximum d'un axe logarithmique doivent être >= 0"},
    {&MsgLabelsSeparationInvalid, "La séparation des étiquettes en % doit être supérieure à 0"},
    {&MsgAxisIncrementNegative, "L'incrément de l'axe doit être >= 0"},
    {&MsgAxisMinimumAboveMaximum, "La valeur minimale de l'axe doit être <= au maximum"},
    {&MsgAxisMaximumBelowMinimum, "La valeur maximale de l'axe doit être >= au minimum"},
    {&MsgAxisLogarithmicBaseTooSmall, "La base logarithmique de l'axe doit être >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage doit être >= 0"},
    {&Msg3DPercentRange, "Le pourcentage de l'effet 3D doit être compris entre %d et %d"},
    {&MsgCircularSeriesDependences, "Les dépendances circulaires entre séries ne sont pas autorisées"},
    {&Msg16kColorsRequired, "16k couleurs ou plus sont nécessaires pour un meilleur rendu"},
    {&MsgPercentOfTotal, "%s sur %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rsur %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Titre de l'axe"},
    {&MsgAxisLabels, "Étiquettes de l'axe"},
    {&MsgRefreshIntervalRange, "L'intervalle d'actualisation doit être compris entre 0 et 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart n'est pas moi-même !"},
    {&MsgGalleryLine, "Ligne"},
    {&MsgGalleryPoint, "Point"},
    {&MsgGalleryArea, "Aire"},
    {&MsgGalleryBar, "Barre"},
    {&MsgGalleryHorizontalBar, "Barre\rhorizontale"},
    {&MsgSubGalleryStack, "Empilé"},
    {&MsgGalleryPie, "Secteurs"},
    {&MsgCircled, "Circulaire"},
    {&MsgGalleryFastLine, "Ligne rapide"},
    {&MsgGalleryHorizontalLine, "Ligne\rhorizontale"},
    {&MsgSampleCars, "Voitures"},
    {&MsgSamplePhones, "Téléphones"},
    {&MsgSampleTables, "Tables"},
    {&MsgSampleMonitors, "Écrans"},
    {&MsgSampleLamps, "Lampes"},
    {&MsgSampleKeyboards, "Claviers"},
    {&MsgSampleBikes, "Vélos"},
    {&MsgSampleChairs, "Chaises"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Modification de %s"},
    {&MsgGalleryPageStandard, "Standard"},
    {&MsgGalleryPageExtended, "Étendu"},
    {&MsgFunctions, "Fonctions"},
    {&MsgEditChart, "&Modifier le graphique..."},
    {&MsgPrintPreviewMenu, "A&perçu avant impression..."},
    {&MsgExportChart, "E&xporter le graphique..."},
    {&MsgCustomAxes, "Axes personnalisés..."},
    {&MsgInvalidEditorClass, "%s : classe d'éditeur non valide : %s"},
    {&MsgHasNoEditorDialog, "%s : aucune boîte de dialogue d'édition"},
    {&MsgGalleryArrow, "Flèche"},
    {&MsgFinish, "&Terminer"},
    {&MsgNextButton, "&Suivant >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Conception"},
    {&MsgSampleTaskPrototyping, "Prototypage"},
    {&MsgSampleTaskDevelopment, "Développement"},
    {&MsgSampleTaskSales, "Ventes"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Tests"},
    {&MsgSampleTaskManufac, "Fabrication"},
    {&MsgSampleTaskDebugging, "Débogage"},
    {&MsgSampleTaskNewVersion, "Nouvelle version"},
    {&MsgSampleTaskBanking, "Banque"},
    {&MsgChangeSeriesTitle, "Modifier le titre de la série"},
    {&MsgNewSeriesTitle, "Nouveau titre de la série:"},
    {&MsgDateTime, "Date et heure"},
    {&MsgTopAxis, "Axe haut"},
    {&MsgBottomAxis, "Axe bas"},
    {&MsgLeftAxis, "Axe gauche"},
    {&MsgRightAxis, "Axe droit"},
    {&MsgDeleteQuery, "Supprimer %s ?"},
    {&MsgDateTimeFormat, "For&mat date et heure:"},
    {&MsgDefault, "Par défaut: "},
    {&MsgValuesFormat, "For&mat des valeurs:"},
    {&MsgMaximum, "Maximum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Incrément %s souhaité"},
    {&MsgIncorrectValueReason, "Valeur incorrecte. Raison : %s"},
    {&MsgEnterDaysTimeHint, "Saisissez [nombre de jours] [hh:mm:ss]"},
    {&MsgApplyChanges, "Appliquer les modifications ?"},
    {&MsgSelectedSeries, "(Séries sélectionnées)"},
    {&MsgRefreshData, "&Actualiser les données"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Addition"},
    {&MsgFunctionSubtract, "Soustraction"},
    {&MsgFunctionMultiply, "Multiplication"},
    {&MsgFunctionDivide, "Division"},
    {&MsgFunctionHigh, "Plus haut"},
    {&MsgFunctionLow, "Plus bas"},
    {&MsgFunctionAverage, "Moyenne"},
    {&MsgGalleryShape, "Forme"},
    {&MsgGalleryBubble, "Bulles"},
    {&MsgCopy, "Copier"},
    {&MsgNone, "(aucun)"},
    {&MsgPrivateDeclarations, "{ Déclarations privées }"},
    {&MsgPublicDeclarations, "{ Déclarations publiques }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "La taille du pointeur doit être supérieure à zéro"},
    {&MsgAboutMenu, "À pro&pos de Plotvane..."},
    {&MsgAdditional, "Compléments"},
    {&MsgDataControls, "Contrôles de données"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Jeu de données"},
    {&MsgDatasetLabel, "&Jeu de données:"},
    {&MsgSingleRecord, "Enregistrement unique"},
    {&MsgDataSource, "Source de &données:"},
    {&MsgSummary, "Synthèse"},
    {&MsgFunctionPeriodNegative, "La période de la fonction doit être >= 0"},
    {&MsgBusiness, "Entreprise"},
    {&MsgWizardTitle, "Assistant Plotvane"},
    {&MsgClear, "&Effacer"},
    {&MsgBrowse, "Pa&rcourir..."},
    {&MsgConfirmCloseWizard, "Voulez-vous vraiment fermer l'assistant Plotvane ?"},
    {&MsgFieldNotFound, "Le champ %s n'existe pas"},
    {&MsgDepthAxis, "Axe de profondeur"},
    {&MsgOther, "Autres"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Secteur"},
    {&MsgValueListBar, "Barre"},
    {&MsgValueListAngle, "Angle"},
    {&MsgValueListStart, "Début"},
    {&MsgValueListEnd, "Fin"},
    {&MsgValueListNextTask, "Tâche suivante"},
    {&MsgValueListRadius, "Rayon"},
    {&MsgValueListEndX, "X de fin"},
    {&MsgValueListEndY, "Y de fin"},
    {&MsgLegend, "Légende"},
    {&MsgTitle, "Titre"},
    {&MsgFooter, "Pied de page"},
    {&MsgPeriod, "Période"},
    {&MsgPeriodRange, "Intervalle de période"},
    {&MsgCalculateEvery, "Calculer %s tous les:"},
    {&MsgSmallDots, "Petits points"},
    {&MsgInvalidChartFile, "Graphique non valide dans le fichier *.jov"},
    {&MsgWrongChartFileFormat, "Format de fichier *.jov incorrect"},
    {&MsgEmptyChartFile, "Fichier *.jov vide"},
    {&MsgChartAxes, "Axes du graphique"},
    {&MsgChartAxesPropertiesEvents, "Propriétés et événements des axes du graphique"},
    {&MsgChartWalls, "Parois du graphique"},
    {&MsgChartWallsPropertiesEvents, "Propriétés et événements des parois du graphique"},
    {&MsgChartTitles, "Titres du graphique"},
    {&MsgChartTitlesPropertiesEvents, "Propriétés et événements des titres du graphique"},
    {&MsgChart3D, "Graphique 3D"},
    {&MsgChart3DPropertiesEvents, "Propriétés et événements 3D du graphique"},
    {&MsgCustom, "Personnalisé "},
    {&MsgSeries, "Séries"},
    {&MsgSeriesMenu, "Séries..."},
    {&MsgPage, "Page %d sur %d"},
    {&MsgBytes, "%d octets"},
    {&MsgNavigatorHintFirst, "Premier"},
    {&MsgNavigatorHintPrior, "Précédent"},
    {&MsgNavigatorHintNext, "Suivant"},
    {&MsgNavigatorHintLast, "Dernier"},
    {&MsgNavigatorHintInsert, "Insérer"},
    {&MsgNavigatorHintDelete, "Supprimer"},
    {&MsgNavigatorHintEdit, "Modifier"},
    {&MsgNavigatorHintPost, "Valider"},
    {&MsgNavigatorHintCancel, "Annuler"},
    {&MsgAll, "(tous)"},
    {&MsgIndex, "Indice"},
    {&MsgText, "Texte"},
    {&MsgExportAsBitmap, "en &bitmap"},
    {&MsgBitmapFilter, "Images bitmap (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "en &métafichier"},
    {&MsgMetafileFilter, "Métafichiers améliorés (*.emf)|*.emf|Métafichiers (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "La propriété Panel n'est pas définie dans le format d'exportation"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Sans bordure"},
    {&MsgSubGalleryDotted, "Pointillé"},
    {&MsgSubGalleryColors, "Couleurs"},
    {&MsgSubGalleryFilled, "Rempli"},
    {&MsgSubGalleryMarks, "Marques"},
    {&MsgSubGalleryStairs, "Escalier"},
    {&MsgSubGalleryPoints, "Points"},
    {&MsgSubGalleryHeight, "Hauteur"},
    {&MsgSubGalleryHollow, "Creux"},
    {&MsgSubGalleryPoint2D, "Point 2D"},
    {&MsgSubGalleryTriangle, "Triangle"},
    {&MsgSubGalleryStar, "Étoile"},
    {&MsgSubGalleryCircle, "Cercle"},
    {&MsgSubGalleryDownTri, "Triangle bas"},
    {&MsgSubGalleryCross, "Croix"},
    {&MsgSubGalleryDiamond, "Losange"},
    {&MsgSubGalleryNoLines, "Sans lignes"},
    {&MsgSubGalleryStack100Percent, "Empilé 100%"},
    {&MsgSubGalleryPyramid, "Pyramide"},
    {&MsgSubGalleryEllipse, "Ellipse"},
    {&MsgSubGalleryInvPyramid, "Pyramide inv."},
    {&MsgSubGallerySides, "Côtés"},
    {&MsgSubGallerySideAll, "Tous côte à côte"},
    {&MsgSubGalleryPatterns, "Motifs"},
    {&MsgSubGalleryExploded, "Éclaté"},
    {&MsgSubGalleryShadow, "Ombre"},
    {&MsgSubGallerySemiPie, "Demi-secteurs"},
    {&MsgSubGalleryRectangle, "Rectangle"},
    {&MsgSubGalleryVertLine, "Ligne vert."},
    {&MsgSubGalleryHorizLine, "Ligne horiz."},
    {&MsgSubGalleryLine, "Ligne"},
    {&MsgSubGalleryCube, "Cube"},
    {&MsgSubGalleryDiagCross, "Croix diag."},
    {&MsgTempFolderNotFound, "Impossible de trouver le dossier temporaire"},
    {&MsgTempFileNotCreated, "Impossible de créer le fichier temporaire"},
    {&MsgMailMapiError, "Impossible d'envoyer Plotvane par courriel. Erreur MAPI : %d"},
    {&MsgSeriesDeleteOutOfBounds, "Suppression dans la série : ValueIndex %d hors limites (0 à %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Aucune série sélectionnée"},
    {&MsgDownloadChartError, "Code d'erreur %d lors du téléchargement du graphique depuis l'URL : %s"},
    {&MsgDownloadSeriesDataError, "Code d'erreur %d lors du téléchargement des données de la série depuis l'URL : %s"},
    {&MsgExportAsJpeg, "en &JPEG"},
    {&MsgJpegFilter, "Fichiers JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "en &GIF"},
    {&MsgGifFilter, "Fichiers GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "en &PNG"},
    {&MsgPngFilter, "Fichiers PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "en PC&X"},
    {&MsgPcxFilter, "Fichiers PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "en &VML (HTM)"},
    {&MsgVmlFilter, "Fichiers VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Langue..."},
    {&MsgSubGalleryGradient, "Dégradé"},
    {&MsgConfirmSave, "Voulez-vous enregistrer %s ?"},
    {&MsgProperty, "Propriété"},
    {&MsgValue, "Valeur"},
    {&MsgYes, "Oui"},
    {&MsgNo, "Non"},
    {&MsgImage, "(image)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Impossible d'importer Plotvane depuis %s"},
    {&MsgPrintPreviewCommand, "A&perçu avant impression..."},
    {&MsgExport, "E&xporter..."},
    {&MsgImport, "&Importer..."},
    {&MsgHelp, "&Aide..."},
    {&MsgAboutCommand, "À &propos de Plotvane..."},
    {&MsgDownloadError, "Plotvane : code d'erreur %d lors du téléchargement : %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Le DataSource de Plotvane n'est ni une série ni un RecordSet"},
    {&MsgInvalidSeriesType, "Type de série non valide"},
    {&MsgInvalidAxisType, "Type d'axe non valide"},
    {&MsgConfirmDelete, "Voulez-vous vraiment supprimer %s ?"},
    {&MsgNoDefaultPrinter, "Aucune imprimante par défaut n'est installée."},
    {&MsgPictureNotValid, "Image non valide"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "en &PDF"},
    {&MsgPdfFilter, "Fichiers PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "en PostScript"},
    {&MsgPostScriptFilter, "Fichiers PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Aire\rhorizontale"},
    {&MsgSubGallerySelfStacked, "Auto-empilé"},
    {&MsgSubGalleryDarkBorder, "Bordure sombre"},
    {&MsgSelectDatabaseFolder, "Sélectionnez le dossier de la base de données"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polaire"},
    {&MsgGalleryCandle, "Chandeliers"},
    {&MsgGalleryVolume, "Volume"},
    {&MsgGallerySurface, "Surface"},
    {&MsgGalleryContour, "Contour"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Point 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Anneau"},
    {&MsgCursor, "Curseur"},
    {&MsgGalleryBar3D, "Barre 3D"},
    {&MsgGalleryBigCandle, "Grand chandelier"},
    {&MsgGalleryLinePoint, "Ligne et points"},
    {&MsgGalleryHistogram, "Histogramme"},
    {&MsgGalleryWaterFall, "Cascade"},
    {&MsgGalleryWindRose, "Rose des vents"},
    {&MsgGalleryClock, "Horloge"},
    {&MsgGalleryColorGrid, "Grille de couleurs"},
    {&MsgGalleryBoxPlot, "Boîte à moustaches"},
    {&MsgGalleryHorizBoxPlot, "Boîte à moustaches\rhorizontale"},
    {&MsgGalleryBarJoin, "Barres jointes"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pyramide"},
    {&MsgGalleryMap, "Carte"},
    {&MsgPolynomialDegreeRange, "Le degré du polynôme doit être compris entre 1 et 20"},
    {&MsgAnswerVectorIndexRange, "L'indice du vecteur réponse doit être compris entre 1 et %d"},
    {&MsgCannotProcessFitting, "Impossible de calculer l'ajustement"},
    {&MsgPeriodNegative, "La période doit être >= 0"},
    {&MsgExpAverageWeightRange, "Le poids de la moyenne exponentielle doit être compris entre 0 et 1"},
    {&MsgGalleryErrorBar, "Barre d'erreur"},
    {&MsgGalleryError, "Erreur"},
    {&MsgGalleryHighLow, "Haut-bas"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum\rdivisé"},
    {&MsgFunctionExpAverage, "Moyenne\rexponentielle"},
    {&MsgFunctionMovingAverage, "Moyenne\rmobile"},
    {&MsgFunctionExpMovingAverage, "Moyenne mobile\rexp."},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Ajustement de courbe"},
    {&MsgFunctionTrend, "Tendance"},
    {&MsgFunctionExpTrend, "Tendance\rexponentielle"},
    {&MsgFunctionLogTrend, "Tendance\rlogarithmique"},
    {&MsgFunctionCumulative, "Cumul"},
    {&MsgFunctionStdDeviation, "Écart\rtype"},
    {&MsgFunctionBollinger, "Bandes de\rBollinger"},
    {&MsgFunctionRMS, "Moyenne\rquadratique"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stochastique"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Nombre"},
    {&MsgOpenChartFile, "Ouvrir Plotvane..."},
    {&MsgSaveChartFile, "Enregistrer Plotvane..."},
    {&MsgChartFilesDescription, "Fichiers Plotvane Qen"},
    {&MsgGalleryPageOther, "Autres"},
    {&MsgGalleryPageStats, "Statistiques"},
    {&MsgSeriesEditorFormNotFound, "Formulaire d'éditeur de séries introuvable : %s"},
    {&MsgValueListDate, "Date"},
    {&MsgValueListOpen, "Ouverture"},
    {&MsgValueListHigh, "Plus haut"},
    {&MsgValueListLow, "Plus bas"},
    {&MsgValueListClose, "Clôture"},
    {&MsgValueListOffset, "Décalage"},
    {&MsgValueListStdError, "Erreur type"},
    {&MsgGalleryGrid3D, "Grille 3D"},
    {&MsgBezierPointsInvalid, "Le nombre de points de Bézier doit être > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Modifier"},
    {&MsgCommanderPrint, "Imprimer"},
    {&MsgCommanderCopy, "Copier"},
    {&MsgCommanderSave, "Enregistrer"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotation : %d° Élévation : %d°"},
    {&MsgCommanderRotate, "Pivoter"},
    {&MsgCommanderOffsetStatus, "Décalage horiz. : %d Décalage vert. : %d"},
    {&MsgCommanderMove, "Déplacer"},
    {&MsgCommanderZoomStatus, "Zoom : %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D : %d %%"},
    {&MsgCommanderDepth, "Profondeur"},
    {&MsgCommanderChart, "Graphique"},
    {&MsgCommanderPanel, "Panneau"},
    {&MsgCommanderDragRotate, "Faites glisser %s pour pivoter"},
    {&MsgCommanderDragMove, "Faites glisser %s pour déplacer"},
    {&MsgCommanderDragZoom, "Faites glisser %s pour zoomer"},
    {&MsgCommanderDragDepth, "Faites glisser %s pour changer la 3D"},
    {&MsgCommanderDragZoomScroll, "Faites glisser avec le bouton gauche pour zoomer, avec le droit pour défiler"},
    {&MsgCommanderDragPieSlice, "Faites glisser un secteur pour l'éclater"},
    {&MsgCommanderSliceStatus, "Secteur : %d Éclatement : %d %%"},
    {&MsgTriSurfacePointsMinimum, "Le nombre de points doit être >= 4"},
    {&MsgTriSurfaceColinear, "Tous les points sont colinéaires"},
    {&MsgTriSurfaceSimilarPoints, "Points similaires : calcul impossible"},
    {&MsgGalleryTriSurface, "Surface triang."},
    {&MsgAllSeries, "Toutes les séries"},
    {&MsgEditMenu, "Modifier"},
    {&MsgGalleryPageFinancial, "Finance"},
    {&MsgToolCursor, "Curseur"},
    {&MsgToolDragMarks, "Glisser les marques"},
    {&MsgToolAxisArrows, "Flèches d'axe"},
    {&MsgToolDrawLine, "Tracer une ligne"},
    {&MsgToolNearestPoint, "Point le plus proche"},
    {&MsgToolColorBand, "Bande de couleur"},
    {&MsgToolColorLine, "Ligne de couleur"},
    {&MsgToolRotate, "Pivoter"},
    {&MsgToolImage, "Image"},
    {&MsgToolMarkTips, "Info-bulles des marques"},
    {&MsgToolAnnotation, "Annotation"},
    {&MsgCannotDeleteAncestor, "Impossible de supprimer un ancêtre"},
    {&MsgLoadMenu, "Charger..."},
    {&MsgChartCaption, "Graphique"},
    {&MsgChartSeriesCaption, "Séries du graphique"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Basculer entre 2D et 3D"},
    {&MsgActionActiveCaption, "&Active"},
    {&MsgActionActiveHint, "Afficher / masquer la série"},
    {&MsgActionEditHint, "Modifier le graphique"},
    {&MsgActionEditCaption, "&Modifier..."},
    {&MsgActionCopyHint, "Copier dans le presse-papiers"},
    {&MsgActionCopyCaption, "&Copier"},
    {&MsgActionPrintHint, "Aperçu avant impression du graphique"},
    {&MsgActionPrintCaption, "&Imprimer..."},
    {&MsgActionAxesHint, "Afficher / masquer les axes"},
    {&MsgActionAxesCaption, "A&xes"},
    {&MsgActionGridsHint, "Afficher / masquer les grilles"},
    {&MsgActionGridsCaption, "&Grilles"},
    {&MsgActionLegendHint, "Afficher / masquer la légende"},
    {&MsgActionLegendCaption, "&Légende"},
    {&MsgActionEditSeriesHint, "Modifier la série"},
    {&MsgActionMarksHint, "Afficher / masquer les marques de la série"},
    {&MsgActionMarksCaption, "M&arques"},
    {&MsgActionSaveHint, "Enregistrer le graphique"},
    {&MsgActionSaveCaption, "&Enregistrer..."},
    {&MsgSubGalleryBar, "Barre"},
    {&MsgSubGalleryNoOpen, "Sans ouverture"},
    {&MsgSubGalleryNoClose, "Sans clôture"},
    {&MsgSubGalleryNoHigh, "Sans plus haut"},
    {&MsgSubGalleryNoLow, "Sans plus bas"},
    {&MsgSubGalleryColorRange, "Plage de couleurs"},
    {&MsgSubGalleryWireframe, "Fil de fer"},
    {&MsgSubGalleryDotFrame, "Cadre pointillé"},
    {&MsgSubGalleryPositions, "Positions"},
    {&MsgSubGalleryNoGrid, "Sans grille"},
    {&MsgSubGalleryNoPoint, "Sans point"},
    {&MsgSubGalleryNoLine, "Sans ligne"},
    {&MsgSubGalleryLabels, "Étiquettes"},
    {&MsgSubGalleryNoCircle, "Sans cercle"},
    {&MsgSubGalleryLines, "Lignes"},
    {&MsgSubGalleryBorder, "Bordure"},
    {&MsgValueListResistance, "Résistance"},
    {&MsgValueListReactance, "Réactance"},
    {&MsgColumn, "Colonne"},
    {&MsgSeparator, "Séparateur"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Entonnoir"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Dépasse le quota"},
    {&MsgFunnelWithinQuota, " dans le quota"},
    {&MsgFunnelBelowQuota, " ou plus sous le quota"},
    {&MsgGalleryCalendar, "Calendrier"},
    {&MsgGalleryDeltaPoint, "Point delta"},
    {&MsgGalleryImagePoint, "Point image"},
    {&MsgGalleryImageBar, "Barre image"},
    {&MsgTextFieldIndexInvalid, "SeriesText : l'indice du champ doit être supérieur à zéro."},
    {&MsgSubGalleryOrigin, "Origine"},
    {&MsgSubGalleryTransparency, "Transparence"},
    {&MsgBox, "Boîte"},
    {&MsgExtremeOutliers, "AtypExt"},
    {&MsgMildOutliers, "AtypMod"},
    {&MsgToolPageNumber, "Numéro de page"},
    {&MsgTextFileSource, "Fichier texte"},
    {&MsgToolDragPoint, "Glisser un point"},
    {&MsgValueListOpportunity, "Opportunités"},
    {&MsgValueListQuote, "Quotas"},
    {&MsgFunctionSmoothing, "Lissage"},
    {&MsgFunctionCrossPoints, "Points de croisement"},
    {&MsgToolGridTranspose, "Transposer la grille 3D"},
    {&MsgFunctionCompression, "Compression"},
    {&MsgToolExtraLegend, "Légende supplémentaire"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Oscillateur\rde volume"},
    {&MsgToolSeriesAnimation, "Animation des séries"},
    {&MsgGalleryPointFigure, "Point et figure"},
    {&MsgUp, "Hausse"},
    {&MsgDown, "Baisse"},
    {&MsgToolGanttDrag, "Glisser Gantt"},
    {&MsgXmlFileSource, "Fichier XML"},
    {&MsgToolGridBand, "Bandes de grille"},
    {&MsgFunctionPerformance, "Performance"},
    {&MsgGalleryGauge, "Jauge"},
    {&MsgGalleryPageGauges, "Jauges"},
    {&MsgValueListEndZ, "Z de fin"},
    {&MsgGalleryVector3D, "Vecteur 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Tour"},
    {&MsgSubGallerySingleColor, "Couleur unique"},
    {&MsgSubGalleryCover, "Couverture"},
    {&MsgSubGalleryCone, "Cône"},
    {&MsgConnection, "&Connexion:"},
    {&MsgToolPieSlices, "Secteurs"},
};

}  // namespace

// Has to stay in this file and below both tables: they sit in an unnamed namespace, so no other
// source file can name them, and C++ lets a name be used only after its declaration. The call
// itself is outside that namespace, so what it defines is not confined to this file by it. Both
// table names start with the word given as first argument, so keep the three spellings in step
// when renaming. There is no semicolon because the macro's expansion has to form complete
// declarations by itself.
PLOTVANE_DEFINE_LANGUAGE(French, false, true)
