<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>classcode</name>
    <message>
        <location filename="../../qml/classcode.qml" line="+25"/>
        <source>Drenvik Pendulum — %1</source>
        <extracomment>The class program&apos;s main window title: %1 is the student&apos;s code, such as K7-1T</extracomment>
        <translation>Drenvik Pendulum – %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Type the code from your slip first.</source>
        <extracomment>Told when Enter is pressed with nothing typed</extracomment>
        <translation>Geben Sie zuerst den Code von Ihrem Zettel ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is in no code: a code has only digits and the letters A to Z other than Q and U.</source>
        <extracomment>Told when the text has a character no code has (a punctuation mark, U, Q, a letter of another alphabet); %1 is that character</extracomment>
        <translation>Das Zeichen „%1“ kommt in keinem Code vor: Ein Code besteht nur aus Ziffern und den Buchstaben A bis Z außer Q und U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too short: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has fewer than four characters</extracomment>
        <translation>Dieser Code ist zu kurz: Ein Code hat vier Zeichen (Buchstaben oder Ziffern), zum Beispiel K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too long: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has more than four characters</extracomment>
        <translation>Dieser Code ist zu lang: Ein Code hat vier Zeichen (Buchstaben oder Ziffern), zum Beispiel K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No slip has this code: a character is mistyped or two are swapped. Compare what you typed with your slip.</source>
        <extracomment>Told when the check character does not fit: one character mistyped or two swapped</extracomment>
        <translation>Diesen Code gibt es auf keinem Zettel: Ein Zeichen ist falsch getippt, oder zwei Zeichen sind vertauscht. Vergleichen Sie Ihre Eingabe mit Ihrem Zettel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drenvik Pendulum — class variant</source>
        <extracomment>The code window&apos;s title</extracomment>
        <translation>Drenvik Pendulum – Klassenvariante</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>What is the code on your slip?</source>
        <extracomment>The code window&apos;s question, above the field the code is typed in</extracomment>
        <translation>Welcher Code steht auf Ihrem Zettel?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen may be left out; the letter O counts as zero, I and L as one.</source>
        <extracomment>Below the question: how a code is written and typed; also told by a screen reader in the field</extracomment>
        <translation>Vier Zeichen (Buchstaben oder Ziffern), zum Beispiel K7-1T. Groß- und Kleinschreibung spielt keine Rolle, der Bindestrich kann weggelassen werden; der Buchstabe O gilt als Null, I und L gelten als Eins.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Open the lab</source>
        <extracomment>The code window&apos;s button that opens the lab with the code typed</extracomment>
        <translation>Versuch öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum lab for the code typed</source>
        <extracomment>The button&apos;s description for a screen reader</extracomment>
        <translation>Öffnet den Versuch am Pendel mit dem eingegebenen Code</translation>
    </message>
</context>
<context>
    <name>mainc</name>
    <message>
        <location filename="../../qml/mainc.qml" line="+313"/>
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
        <location line="+379"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.</source>
        <extracomment>Told by a screen reader after Reset</extracomment>
        <translation>Bereit für die nächste Messung: Die Stoppuhr zeigt %1&#xa0;Sekunden, das Drehkreuz und die Massestücke sind wieder in der Ausgangslage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>Bereit für die nächste Messung: Die Stoppuhr zeigt %1&#xa0;Sekunden, das Drehkreuz und die Massestücke sind wieder in der Ausgangslage. Der Maßstab zeigt am oberen Massestück %2&#xa0;Zentimeter.</translation>
    </message>
    <message numerus="yes">
        <location line="-44"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends; %n is the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Angehalten bei %1&#xa0;Sekunden; das Massestück ist %2&#xa0;Zentimeter gefallen.</numerusform>
            <numerusform>Angehalten bei %1&#xa0;Sekunden; die Massestücke sind %2&#xa0;Zentimeter gefallen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm. The ruler reads %3&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres, %n the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Angehalten bei %1&#xa0;Sekunden; das Massestück ist %2&#xa0;Zentimeter gefallen. Der Maßstab zeigt am Massestück %3&#xa0;Zentimeter.</numerusform>
            <numerusform>Angehalten bei %1&#xa0;Sekunden; die Massestücke sind %2&#xa0;Zentimeter gefallen. Der Maßstab zeigt am oberen Massestück %3&#xa0;Zentimeter.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+25"/>
        <source>%1 %2</source>
        <extracomment>A run&apos;s result, then why the run gives no measurement</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-366"/>
        <source>This run did not start from rest: the cylinders moved without Reset. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run that did not start from rest</extracomment>
        <translation>Diese Messung begann nicht aus der Ruhe: Die Zylinder wurden verschoben, ohne dass „Reset“ gedrückt wurde. Drücken Sie vor der nächsten Messung „Reset“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mass of the hanging loads changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>Die Masse der angehängten Massestücke hat sich während dieser Messung geändert. Drücken Sie vor der nächsten Messung „Reset“.</translation>
    </message>
    <message>
        <location line="+388"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>Es ist noch keine Messung abgeschlossen.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>Der Webbrowser konnte die Versuchsanleitung nicht öffnen. Sie liegt auf diesem Rechner unter %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>Der Webbrowser konnte die Versuchsanleitung unter %1 nicht öffnen</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Drenvik Pendulum</source>
        <extracomment>The main window&apos;s title: the program&apos;s name</extracomment>
        <translation>Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+655"/>
        <source>50&#xa0;g load, held</source>
        <extracomment>A load&apos;s name for a screen reader, while it is dragged</extracomment>
        <translation>Massestück 50&#xa0;Gramm, in der Hand</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50&#xa0;g load, hanging, %n from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>Massestück 50&#xa0;Gramm, hängt am Haken, Nummer %n von oben</numerusform>
            <numerusform>Massestück 50&#xa0;Gramm, hängt am Haken, Nummer %n von oben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>Leertaste oder Eingabe hängt ein Massestück aus dem Regal an den Faden, unter die schon hängenden, und nimmt das unterste am Faden zurück ins Regal</translation>
    </message>
    <message>
        <location line="+148"/>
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
        <location line="+80"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>Startet, stoppt und setzt den Versuch fort</translation>
    </message>
    <message>
        <location line="-792"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>Am Haken hängt kein Massestück: Die Stoppuhr läuft, aber nichts dreht sich oder fällt.</translation>
    </message>
    <message>
        <location line="+810"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 Reset</translation>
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
        <translation>Reset</translation>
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
        <translation>Öffnet die Daten des Pendels und das Messprotokoll im Webbrowser</translation>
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
        <translation>Stoppuhr: %1&#xa0;Sekunden. Keine gültige Messung: Drücken Sie „Reset“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>Stoppuhr: %1&#xa0;Sekunden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>Lage der Zylinder:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>Abstand der Zylinder von der Achse. Die Pfeiltasten verschieben sie um 1&#xa0;Zentimeter, Bild auf und Bild ab um 5&#xa0;Zentimeter, Pos1 und Ende bis an die Enden</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>Messung angehalten: Die Zylinder wurden verschoben. Drücken Sie vor der nächsten Messung „Reset“.</translation>
    </message>
    <message>
        <location line="+930"/>
        <source>%1cm</source>
        <extracomment>The cylinders&apos; distance from the axle beside the slider, as &quot;16.67cm&quot;</extracomment>
        <translation>%1&#xa0;cm</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Instuctions:</source>
        <extracomment>The heading of the instructions box</extracomment>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>Mit der Tastatur: Tab geht durch die Massestücke, den Maßstab, die Schaltflächen und den Schieberegler, Umschalt+Tab zurück. Leertaste oder Eingabe hängt ein Massestück aus dem Regal an den Faden oder nimmt das unterste ab, stellt den Maßstab neben den Faden oder drückt eine Schaltfläche. Auf dem Schieberegler verschieben die Pfeiltasten die Zylinder um 1&#xa0;Zentimeter, Bild auf und Bild ab um 5&#xa0;Zentimeter, Pos1 und Ende bis an die Enden.</translation>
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
        <translation>1. Ziehen Sie Massestücke zu 50&#xa0;g an den Haken am unteren Ende des Fadens. 

2. Ziehen Sie den Holzmaßstab an die passende Stelle.

3. Stellen Sie das Trägheitsmoment des Pendels über die Lage der Zylinder ein.

4. Drücken Sie „Start“ oder „Weiter“ und warten Sie …

5. Drücken Sie „Stopp“, wenn das Massestück die gewünschte Höhe erreicht hat.

6. Drücken Sie vor dem nächsten Versuch „Reset“. Wiederholen Sie ab Schritt 1.

7. Drücken Sie „Hilfe &gt;&gt;“ für die Daten des Pendels und das Messprotokoll.</translation>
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
        <location line="+35"/>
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
        <location line="+105"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads, %1&#xa0;cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>Holzmaßstab, 170&#xa0;Zentimeter, neben den Massestücken, %1&#xa0;Zentimeter am oberen Massestück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Holzmaßstab, 170&#xa0;Zentimeter, neben den Massestücken</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Wooden ruler, 170&#xa0;cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Holzmaßstab, 170&#xa0;Zentimeter</translation>
    </message>
    <message>
        <location line="-868"/>
        <source>That run gave no measurement.</source>
        <extracomment>Told by a screen reader on F1 or R after Reset, after the result of a run that gave no measurement</extracomment>
        <translation>Diese Messung war ungültig.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Stopped at %1 seconds; no load hangs on the hook.</source>
        <extracomment>Told by a screen reader when a run ends with no load on the hook</extracomment>
        <translation>Angehalten bei %1&#xa0;Sekunden; am Haken hängt kein Massestück.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>A run is under way: the stopwatch reads %1 seconds. The last result: %2</source>
        <extracomment>Told by a screen reader on F1 or R during a run; %1 is the stopwatch&apos;s time so far, %2 the result of the last run that stopped</extracomment>
        <translation>Eine Messung läuft: Die Stoppuhr zeigt %1&#xa0;Sekunden. Das letzte Ergebnis: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A run is under way: the stopwatch reads %1 seconds. No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R during the first run; %1 is the stopwatch&apos;s time so far</extracomment>
        <translation>Eine Messung läuft: Die Stoppuhr zeigt %1&#xa0;Sekunden. Es ist noch keine Messung abgeschlossen.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The lab sheet is missing: the program looks for it on this computer at %1</source>
        <extracomment>Shown in the warning box when Help finds no lab sheet on this computer; %1 is the file&apos;s path where the program looked</extracomment>
        <translation>Die Versuchsanleitung fehlt: Das Programm sucht sie auf diesem Rechner unter %1</translation>
    </message>
    <message numerus="yes">
        <location line="+781"/>
        <source>50&#xa0;g load, on the shelf: %n left there</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf; %n is the number of loads on the shelf, this one too</extracomment>
        <translation>
            <numerusform>Massestück 50&#xa0;Gramm, im Regal: noch %n dort</numerusform>
            <numerusform>Massestück 50&#xa0;Gramm, im Regal: noch %n dort</numerusform>
        </translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Cylinder location: %1&#xa0;cm</source>
        <extracomment>The slider&apos;s name for a screen reader, at every move too; %1 is the cylinders&apos; distance from the axle in centimetres, to a hundredth</extracomment>
        <translation>Lage der Zylinder: %1&#xa0;Zentimeter</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>Drag it beside the loads to read how far they fall; a click, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>Ziehen Sie ihn neben die Massestücke, um abzulesen, wie weit sie fallen; ein Klick, Leertaste oder Eingabe stellt ihn dorthin, links der Massestücke und so hoch wie möglich</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>Holzmaßstab (170&#xa0;cm)</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Hook: no load hangs on it. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it, after a run that gives no measurement</extracomment>
        <translation>Haken: Kein Massestück hängt daran. Keine gültige Messung: Drücken Sie „Reset“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: no load hangs on it</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it</extracomment>
        <translation>Haken: Kein Massestück hängt daran</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Haken: Das Massestück ist %1&#xa0;Zentimeter gefallen. Keine gültige Messung: Drücken Sie „Reset“.</numerusform>
            <numerusform>Haken: Die Massestücke sind %1&#xa0;Zentimeter gefallen. Keine gültige Messung: Drücken Sie „Reset“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm</source>
        <extracomment>The hook&apos;s name for a screen reader; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Haken: Das Massestück ist %1&#xa0;Zentimeter gefallen</numerusform>
            <numerusform>Haken: Die Massestücke sind %1&#xa0;Zentimeter gefallen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+103"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Über Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>Der Versuchsaufbau des Pendels</translation>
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

 Copyright (C) 2020 die Drenvik-Pendulum-Autoren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>Diese Software wird ohne Mängelgewähr und ohne
Gewährleistung jeglicher Art bereitgestellt, auch
nicht für Gestaltung, Marktgängigkeit oder Eignung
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
        <translation>Schließt das Fenster „Über Drenvik Pendulum“</translation>
    </message>
</context>
</TS>
