<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>mainc</name>
    <message>
        <location filename="../../qml/mainc.qml" line="+236"/>
        <source>Stop </source>
        <extracomment>The Start button&apos;s caption while the clock runs (keep the trailing space)</extracomment>
        <translation>Arrêter </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume </source>
        <extracomment>The Start button&apos;s caption while a run is paused (keep the trailing space)</extracomment>
        <translation>Reprendre </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume</source>
        <extracomment>The Start button&apos;s caption after Reset</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The Start button&apos;s caption before the first run and after a cylinder move</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.</source>
        <extracomment>Told by a screen reader after Reset</extracomment>
        <translation>Prêt pour la mesure suivante : le chronomètre indique %1 secondes, la croix et les masses sont revenues au départ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2 cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>Prêt pour la mesure suivante : le chronomètre indique %1 secondes, la croix et les masses sont revenues au départ. La règle indique %2 cm à la masse du haut.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopped at %1 seconds; the loads have fallen %2 cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends</extracomment>
        <translation>Arrêté à %1 secondes ; les masses sont descendues de %2 cm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2 cm. The ruler reads %3 cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres</extracomment>
        <translation>Arrêté à %1 secondes ; les masses sont descendues de %2 cm. La règle indique %3 cm à la masse du haut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2</source>
        <extracomment>A run&apos;s result, then why the run gives no measurement</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This run did not start from rest: the cylinders moved without Reset. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run that did not start from rest</extracomment>
        <translation>Cette mesure n’est pas partie du repos : les cylindres ont bougé sans réinitialisation. Appuyez sur Réinitialiser avant la mesure suivante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hanging load changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>La masse suspendue a changé pendant cette mesure. Appuyez sur Réinitialiser avant la mesure suivante.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>Aucune mesure n’est encore terminée.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>Le navigateur n’a pas pu ouvrir la fiche de TP. Elle se trouve sur cet ordinateur : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>Le navigateur n’a pas pu ouvrir la fiche de TP à l’adresse %1</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Drenvik Pendulum</source>
        <extracomment>The main window&apos;s title: the program&apos;s name</extracomment>
        <translation>Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>50 g load, held</source>
        <extracomment>A load&apos;s name for a screen reader, while it is dragged</extracomment>
        <translation>Masse de 50 g, tenue en main</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50 g load, hanging, %Ln from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>Masse de 50 g, suspendue, rang %Ln à partir du crochet</numerusform>
            <numerusform>Masse de 50 g, suspendue, rang %Ln à partir du crochet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>50 g load, left by the thread, counted as hanging</source>
        <extracomment>A load&apos;s name for a screen reader, left in the hanging area off the thread</extracomment>
        <translation>Masse de 50 g, détachée du fil, comptée comme suspendue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>50 g load, on the shelf</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf</extracomment>
        <translation>Masse de 50 g, sur l’étagère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>Espace ou Entrée accroche une masse de l’étagère au fil, sous celles déjà suspendues, et remet la plus basse du fil sur l’étagère</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Drenvik Pendulum experiment</source>
        <extracomment>The scene&apos;s name for a screen reader</extracomment>
        <translation>Expérience Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab goes to the loads, the ruler, the buttons and the slider. F1 says the last run&apos;s result again.</source>
        <extracomment>The scene&apos;s description for a screen reader</extracomment>
        <translation>Tab mène aux masses, à la règle, aux boutons et au curseur. F1 répète le résultat de la dernière mesure.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>Démarre, arrête et reprend l’expérience</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>Aucune masse n’est accrochée au crochet : le chronomètre tourne, mais rien ne tournera ni ne descendra.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 Réinitialiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the cross back and clears the stopwatch for the next experiment</source>
        <extracomment>The Reset button&apos;s description for a screen reader</extracomment>
        <translation>Ramène la croix et remet le chronomètre à zéro pour l’expérience suivante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The Reset button&apos;s caption</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ends the program</source>
        <extracomment>The Quit button&apos;s description for a screen reader</extracomment>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>The Quit button&apos;s caption</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <extracomment>The Help button&apos;s name for a screen reader</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum&apos;s parameters and the experiment form in the web browser</source>
        <extracomment>The Help button&apos;s description for a screen reader</extracomment>
        <translation>Ouvre les caractéristiques du pendule et la fiche de mesures dans le navigateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help &gt;&gt;</source>
        <extracomment>The Help button&apos;s caption</extracomment>
        <translation>Aide &gt;&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timer (sec):</source>
        <extracomment>The label before the stopwatch</extracomment>
        <translation>Temps (s) :</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stopwatch: %1 seconds. Not a measurement: press Reset.</source>
        <extracomment>The stopwatch&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Chronomètre : %1 secondes. Pas une mesure : appuyez sur Réinitialiser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>Chronomètre : %1 secondes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>Position des cylindres :</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cylinder location in centimetres</source>
        <extracomment>The slider&apos;s name for a screen reader</extracomment>
        <translation>Position des cylindres en centimètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1 cm, Page Up and Page Down by 5 cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>Distance des cylindres à l’axe. Les flèches les déplacent de 1 cm, Page précédente et Page suivante de 5 cm, Début et Fin jusqu’aux extrémités</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>Mesure arrêtée : les cylindres ont bougé. Appuyez sur Réinitialiser avant la mesure suivante.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1cm</source>
        <extracomment>The cylinders&apos; distance from the axle beside the slider, as &quot;16.67cm&quot;</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Instuctions:</source>
        <extracomment>The heading of the instructions box</extracomment>
        <translation>Consignes :</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1 cm, Page Up and Page Down by 5 cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>Au clavier : Tab parcourt les masses, la règle, les boutons et le curseur, Maj+Tab en arrière. Espace ou Entrée accroche une masse de l’étagère au fil ou retire la plus basse, place la règle à côté du fil ou appuie sur un bouton. Sur le curseur, les flèches déplacent les cylindres de 1 cm, Page précédente et Page suivante de 5 cm, Début et Fin jusqu’aux extrémités.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1. Drag and hang 50g loads to the hook fixed bottom end of the thread. 

2. Drag the wooden ruler to the appropriate location.

3. Adjust moment of inertia of the pendulum by changing cylinder location

4. Push the Start/Resume button and wait...

5. Push the Stop button when load reaches desired position.

6. Push the Reset button for the next experiment. Repeat from step 1.

7. Push the Help&gt;&gt; button for the pendulum&apos;s parameters and experiment form.</source>
        <extracomment>The instructions box: seven steps, each after an empty line</extracomment>
        <translation>1. Faites glisser des masses de 50 g jusqu’au crochet au bas du fil. 

2. Faites glisser la règle en bois à l’endroit voulu.

3. Réglez le moment d’inertie du pendule par la position des cylindres

4. Appuyez sur Démarrer ou Reprendre et attendez...

5. Appuyez sur Arrêter quand la masse atteint la position voulue.

6. Appuyez sur Réinitialiser avant l’expérience suivante. Reprenez à l’étape 1.

7. Appuyez sur Aide &gt;&gt; pour les caractéristiques du pendule et la fiche de mesures.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About the Software &gt;&gt;</source>
        <extracomment>The About button&apos;s caption</extracomment>
        <translation>À propos du logiciel &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About the Software</source>
        <extracomment>The About button&apos;s name for a screen reader</extracomment>
        <translation>À propos du logiciel</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Rotating cross</source>
        <extracomment>The cross&apos;s name for a screen reader</extracomment>
        <translation>Croix en rotation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within the sticks&apos; reach to move the cylinders to that distance from the axle</source>
        <extracomment>The cross&apos;s description for a screen reader</extracomment>
        <translation>Un clic à portée des tiges déplace les cylindres à cette distance de l’axe</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Wooden ruler, 170 cm, beside the loads, %1 cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>Règle en bois, 170 cm, à côté des masses, %1 cm à la masse du haut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wooden ruler, 170 cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Règle en bois, 170 cm, à côté des masses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170 cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Règle en bois, 170 cm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag it beside the loads to read how far they fall; Press, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>Faites-la glisser à côté des masses pour lire de combien elles descendent ; Appuyer, Espace ou Entrée l’y place, à gauche des masses et aussi haut que possible</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>Règle en bois (170 cm)</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Hook: the loads have fallen %1 cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Crochet : les masses sont descendues de %1 cm. Pas une mesure : appuyez sur Réinitialiser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: the loads have fallen %1 cm</source>
        <extracomment>The hook&apos;s name for a screen reader</extracomment>
        <translation>Crochet : les masses sont descendues de %1 cm</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>Le dispositif du pendule</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Drenvik Pendulum</source>
        <extracomment>The About window&apos;s text, for a screen reader</extracomment>
        <translation>À propos de Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Built on September 2020

 Copyright (C) 2020 the Drenvik Pendulum authors</source>
        <extracomment>The About window: when the program was built, an empty line, its copyright</extracomment>
        <translation> Compilé en septembre 2020

 Copyright (C) 2020 les auteurs de Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>Ce logiciel est fourni EN L’ÉTAT, sans garantie
d’aucune sorte, y compris de conception,
de qualité marchande et d’adéquation
à un usage particulier.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ok</source>
        <extracomment>The About window&apos;s button that closes it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the About window</source>
        <extracomment>The About window&apos;s button&apos;s description for a screen reader</extracomment>
        <translation>Ferme la fenêtre À propos</translation>
    </message>
</context>
</TS>
