<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>mainc</name>
    <message>
        <location filename="../../qml/mainc.qml" line="+236"/>
        <source>Stop </source>
        <extracomment>The Start button&apos;s caption while the clock runs (keep the trailing space)</extracomment>
        <translation>Stopp </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume </source>
        <extracomment>The Start button&apos;s caption while a run is paused (keep the trailing space)</extracomment>
        <translation>Weiter </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume</source>
        <extracomment>The Start button&apos;s caption after Reset</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The Start button&apos;s caption before the first run and after a cylinder move</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.</source>
        <extracomment>Told by a screen reader after Reset</extracomment>
        <translation>Bereit für die nächste Messung: Die Stoppuhr zeigt %1 Sekunden, das Drehkreuz und die Massestücke sind wieder in der Ausgangslage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2 cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>Bereit für die nächste Messung: Die Stoppuhr zeigt %1 Sekunden, das Drehkreuz und die Massestücke sind wieder in der Ausgangslage. Der Maßstab zeigt am oberen Massestück %2 cm.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopped at %1 seconds; the loads have fallen %2 cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends</extracomment>
        <translation>Angehalten bei %1 Sekunden; die Massestücke sind %2 cm gefallen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2 cm. The ruler reads %3 cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres</extracomment>
        <translation>Angehalten bei %1 Sekunden; die Massestücke sind %2 cm gefallen. Der Maßstab zeigt am oberen Massestück %3 cm.</translation>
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
        <translation>Diese Messung begann nicht aus der Ruhe: Die Zylinder wurden ohne Zurücksetzen verschoben. Drücke vor der nächsten Messung „Zurücksetzen“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hanging load changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>Die angehängte Masse hat sich während dieser Messung geändert. Drücke vor der nächsten Messung „Zurücksetzen“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>Noch keine Messung ist zu Ende.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>Der Webbrowser konnte das Versuchsblatt nicht öffnen. Es liegt auf diesem Rechner unter %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>Der Webbrowser konnte das Versuchsblatt unter %1 nicht öffnen</translation>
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
        <translation>Massestück 50 g, in der Hand</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50 g load, hanging, %Ln from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>Massestück 50 g, hängt als %Ln. vom Haken</numerusform>
            <numerusform>Massestück 50 g, hängt als %Ln. vom Haken</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>50 g load, left by the thread, counted as hanging</source>
        <extracomment>A load&apos;s name for a screen reader, left in the hanging area off the thread</extracomment>
        <translation>Massestück 50 g, vom Faden gelöst, zählt als angehängt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>50 g load, on the shelf</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf</extracomment>
        <translation>Massestück 50 g, im Regal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>Leertaste oder Eingabe hängt ein Massestück aus dem Regal an den Faden, unter die schon hängenden, und nimmt das unterste am Faden zurück ins Regal</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Drenvik Pendulum experiment</source>
        <extracomment>The scene&apos;s name for a screen reader</extracomment>
        <translation>Versuch Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab goes to the loads, the ruler, the buttons and the slider. F1 says the last run&apos;s result again.</source>
        <extracomment>The scene&apos;s description for a screen reader</extracomment>
        <translation>Tab führt zu den Massestücken, dem Maßstab, den Schaltflächen und dem Schieberegler. F1 wiederholt das Ergebnis der letzten Messung.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>Startet, stoppt und setzt den Versuch fort</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>Am Haken hängt kein Massestück: Die Stoppuhr läuft, aber nichts dreht sich oder fällt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 Zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the cross back and clears the stopwatch for the next experiment</source>
        <extracomment>The Reset button&apos;s description for a screen reader</extracomment>
        <translation>Dreht das Kreuz zurück und setzt die Stoppuhr für den nächsten Versuch auf null</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The Reset button&apos;s caption</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ends the program</source>
        <extracomment>The Quit button&apos;s description for a screen reader</extracomment>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>The Quit button&apos;s caption</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <extracomment>The Help button&apos;s name for a screen reader</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum&apos;s parameters and the experiment form in the web browser</source>
        <extracomment>The Help button&apos;s description for a screen reader</extracomment>
        <translation>Öffnet die Daten des Pendels und das Versuchsprotokoll im Webbrowser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help &gt;&gt;</source>
        <extracomment>The Help button&apos;s caption</extracomment>
        <translation>Hilfe &gt;&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timer (sec):</source>
        <extracomment>The label before the stopwatch</extracomment>
        <translation>Zeit (s):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stopwatch: %1 seconds. Not a measurement: press Reset.</source>
        <extracomment>The stopwatch&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Stoppuhr: %1 Sekunden. Keine Messung: Drücke „Zurücksetzen“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>Stoppuhr: %1 Sekunden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>Lage der Zylinder:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cylinder location in centimetres</source>
        <extracomment>The slider&apos;s name for a screen reader</extracomment>
        <translation>Lage der Zylinder in Zentimetern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1 cm, Page Up and Page Down by 5 cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>Abstand der Zylinder von der Achse. Die Pfeiltasten verschieben sie um 1 cm, Bild auf und Bild ab um 5 cm, Pos1 und Ende bis an die Enden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>Messung angehalten: Die Zylinder wurden verschoben. Drücke vor der nächsten Messung „Zurücksetzen“.</translation>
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
        <translation>Anleitung:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1 cm, Page Up and Page Down by 5 cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>Mit der Tastatur: Tab geht durch die Massestücke, den Maßstab, die Schaltflächen und den Schieberegler, Umschalt+Tab zurück. Leertaste oder Eingabe hängt ein Massestück aus dem Regal an den Faden oder nimmt das unterste ab, stellt den Maßstab neben den Faden oder drückt eine Schaltfläche. Auf dem Schieberegler verschieben die Pfeiltasten die Zylinder um 1 cm, Bild auf und Bild ab um 5 cm, Pos1 und Ende bis an die Enden.</translation>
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
        <translation>1. Ziehe Massestücke zu 50 g an den Haken am unteren Ende des Fadens. 

2. Ziehe den Holzmaßstab an die passende Stelle.

3. Stelle das Trägheitsmoment des Pendels über die Lage der Zylinder ein

4. Drücke „Start“ oder „Weiter“ und warte...

5. Drücke „Stopp“, wenn das Massestück die gewünschte Höhe erreicht.

6. Drücke „Zurücksetzen“ für den nächsten Versuch. Wiederhole ab Schritt 1.

7. Drücke „Hilfe &gt;&gt;“ für die Daten des Pendels und das Versuchsprotokoll.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About the Software &gt;&gt;</source>
        <extracomment>The About button&apos;s caption</extracomment>
        <translation>Über das Programm &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About the Software</source>
        <extracomment>The About button&apos;s name for a screen reader</extracomment>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Rotating cross</source>
        <extracomment>The cross&apos;s name for a screen reader</extracomment>
        <translation>Drehkreuz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within the sticks&apos; reach to move the cylinders to that distance from the axle</source>
        <extracomment>The cross&apos;s description for a screen reader</extracomment>
        <translation>Ein Klick in Reichweite der Stäbe verschiebt die Zylinder auf diesen Abstand von der Achse</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Wooden ruler, 170 cm, beside the loads, %1 cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>Holzmaßstab, 170 cm, neben den Massestücken, %1 cm am oberen Massestück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wooden ruler, 170 cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Holzmaßstab, 170 cm, neben den Massestücken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170 cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Holzmaßstab, 170 cm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag it beside the loads to read how far they fall; Press, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>Ziehe ihn neben die Massestücke, um abzulesen, wie weit sie fallen; Drücken, Leertaste oder Eingabe stellt ihn dorthin, links der Massestücke und so hoch wie möglich</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>Holzmaßstab (170 cm)</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Hook: the loads have fallen %1 cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Haken: Die Massestücke sind %1 cm gefallen. Keine Messung: Drücke „Zurücksetzen“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: the loads have fallen %1 cm</source>
        <extracomment>The hook&apos;s name for a screen reader</extracomment>
        <translation>Haken: Die Massestücke sind %1 cm gefallen</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>Das Pendelgerät</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Drenvik Pendulum</source>
        <extracomment>The About window&apos;s text, for a screen reader</extracomment>
        <translation>Über Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Built on September 2020

 Copyright (C) 2020 the Drenvik Pendulum authors</source>
        <extracomment>The About window: when the program was built, an empty line, its copyright</extracomment>
        <translation> Erstellt im September 2020

 Copyright (C) 2020 die Autoren von Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>Diese Software wird ohne Mängelgewähr bereitgestellt,
ohne Gewährleistung jeglicher Art, einschließlich der
Gewährleistung für Gestaltung, Marktgängigkeit und Eignung
für einen bestimmten Zweck.</translation>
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
        <translation>Schließt das Fenster „Über“</translation>
    </message>
</context>
</TS>
