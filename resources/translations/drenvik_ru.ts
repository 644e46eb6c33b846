<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>classcode</name>
    <message>
        <location filename="../../qml/classcode.qml" line="+25"/>
        <source>Drenvik Pendulum — %1</source>
        <extracomment>The class program&apos;s main window title: %1 is the student&apos;s code, such as K7-1T</extracomment>
        <translation>Drenvik Pendulum — %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Type the code from your slip first.</source>
        <extracomment>Told when Enter is pressed with nothing typed</extracomment>
        <translation>Сначала введите код со своей карточки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is in no code: a code has only digits and the letters A to Z other than Q and U.</source>
        <extracomment>Told when the text has a character no code has (a punctuation mark, U, Q, a letter of another alphabet); %1 is that character</extracomment>
        <translation>Знак «%1» не встречается ни в одном коде: код состоит только из цифр и латинских букв от A до Z, кроме Q и U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too short: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has fewer than four characters</extracomment>
        <translation>Этот код слишком короткий: код состоит из четырёх знаков — букв или цифр, например K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too long: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has more than four characters</extracomment>
        <translation>Этот код слишком длинный: код состоит из четырёх знаков — букв или цифр, например K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No slip has this code: a character is mistyped or two are swapped. Compare what you typed with your slip.</source>
        <extracomment>Told when the check character does not fit: one character mistyped or two swapped</extracomment>
        <translation>Такого кода нет ни на одной карточке: вероятно, один знак введён неверно или два знака переставлены местами. Сверьте введённый код со своей карточкой.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drenvik Pendulum — class variant</source>
        <extracomment>The code window&apos;s title</extracomment>
        <translation>Drenvik Pendulum — вариант для класса</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>What is the code on your slip?</source>
        <extracomment>The code window&apos;s question, above the field the code is typed in</extracomment>
        <translation>Какой код на вашей карточке?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen may be left out; the letter O counts as zero, I and L as one.</source>
        <extracomment>Below the question: how a code is written and typed; also told by a screen reader in the field</extracomment>
        <translation>Четыре знака — буквы или цифры, например K7-1T. Заглавные и строчные буквы не различаются, дефис можно не вводить; буква O считается нулём, буквы I и L — единицей.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Open the lab</source>
        <extracomment>The code window&apos;s button that opens the lab with the code typed</extracomment>
        <translation>Перейти к опыту</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum lab for the code typed</source>
        <extracomment>The button&apos;s description for a screen reader</extracomment>
        <translation>Открывает окно опыта с маятником для введённого кода</translation>
    </message>
</context>
<context>
    <name>mainc</name>
    <message>
        <location filename="../../qml/mainc.qml" line="+313"/>
        <source>Stop </source>
        <extracomment>The Start button&apos;s caption while the clock runs (keep the trailing space)</extracomment>
        <translation>Стоп </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume </source>
        <extracomment>The Start button&apos;s caption while a run is paused (keep the trailing space)</extracomment>
        <translation>Дальше </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume</source>
        <extracomment>The Start button&apos;s caption after Reset</extracomment>
        <translation>Дальше</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The Start button&apos;s caption before the first run and after a cylinder move</extracomment>
        <translation>Пуск</translation>
    </message>
    <message>
        <location line="+379"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.</source>
        <extracomment>Told by a screen reader after Reset</extracomment>
        <translation>Готово к следующему опыту: секундомер показывает %1&#xa0;секунды, крестовина и грузы вернулись в начальное положение.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>Готово к следующему опыту: секундомер показывает %1&#xa0;секунды, крестовина и грузы вернулись в начальное положение. Отметка линейки у верхнего груза в сантиметрах: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="-44"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends; %n is the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Остановлено на %1&#xa0;секунды; груз опустился на %2&#xa0;сантиметра.</numerusform>
            <numerusform>Остановлено на %1&#xa0;секунды; грузы опустились на %2&#xa0;сантиметра.</numerusform>
            <numerusform>Остановлено на %1&#xa0;секунды; грузы опустились на %2&#xa0;сантиметра.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm. The ruler reads %3&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres, %n the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Остановлено на %1&#xa0;секунды; груз опустился на %2&#xa0;сантиметра. Отметка линейки у груза в сантиметрах: %3.</numerusform>
            <numerusform>Остановлено на %1&#xa0;секунды; грузы опустились на %2&#xa0;сантиметра. Отметка линейки у верхнего груза в сантиметрах: %3.</numerusform>
            <numerusform>Остановлено на %1&#xa0;секунды; грузы опустились на %2&#xa0;сантиметра. Отметка линейки у верхнего груза в сантиметрах: %3.</numerusform>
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
        <translation>Этот опыт начался не из состояния покоя: цилиндры сдвинули без сброса. Перед следующим измерением нажмите «Сброс».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mass of the hanging loads changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>Масса подвешенных грузов изменилась во время опыта. Перед следующим измерением нажмите «Сброс».</translation>
    </message>
    <message>
        <location line="+388"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>Ещё ни один опыт не закончился.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>Браузер не смог открыть описание лабораторной работы. Оно находится на этом компьютере: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>Браузер не смог открыть описание лабораторной работы по адресу %1</translation>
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
        <translation>Груз 50&#xa0;граммов, в руке</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50&#xa0;g load, hanging, %n from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>Груз 50&#xa0;граммов, висит, номер %n от крючка</numerusform>
            <numerusform>Груз 50&#xa0;граммов, висит, номер %n от крючка</numerusform>
            <numerusform>Груз 50&#xa0;граммов, висит, номер %n от крючка</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>Пробел или Enter подвешивает груз с полки на нить под уже висящие, а нижний груз на нити снимает обратно на полку</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Drenvik Pendulum experiment</source>
        <extracomment>The scene&apos;s name for a screen reader</extracomment>
        <translation>Опыт Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab goes to the loads, the ruler, the buttons and the slider. F1 says the last run&apos;s result again.</source>
        <extracomment>The scene&apos;s description for a screen reader</extracomment>
        <translation>Tab переходит к грузам, линейке, кнопкам и ползунку. F1 повторяет результат последнего опыта.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>Запускает, останавливает и продолжает опыт</translation>
    </message>
    <message>
        <location line="-792"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>На крючке нет груза: секундомер идёт, но ничего не будет вращаться и опускаться.</translation>
    </message>
    <message>
        <location line="+810"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 Сброс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the cross back and clears the stopwatch for the next experiment</source>
        <extracomment>The Reset button&apos;s description for a screen reader</extracomment>
        <translation>Возвращает крестовину и обнуляет секундомер для следующего опыта</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The Reset button&apos;s caption</extracomment>
        <translation>Сброс</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ends the program</source>
        <extracomment>The Quit button&apos;s description for a screen reader</extracomment>
        <translation>Завершает программу</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>The Quit button&apos;s caption</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <extracomment>The Help button&apos;s name for a screen reader</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum&apos;s parameters and the experiment form in the web browser</source>
        <extracomment>The Help button&apos;s description for a screen reader</extracomment>
        <translation>Открывает в браузере параметры маятника и бланк измерений</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help &gt;&gt;</source>
        <extracomment>The Help button&apos;s caption</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timer (sec):</source>
        <extracomment>The label before the stopwatch</extracomment>
        <translation>Время (с):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stopwatch: %1 seconds. Not a measurement: press Reset.</source>
        <extracomment>The stopwatch&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Секундомер: %1&#xa0;секунды. Это не измерение: нажмите «Сброс».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>Секундомер: %1&#xa0;секунды</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>Положение цилиндров:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>Расстояние от цилиндров до оси. Клавиши со стрелками сдвигают их на 1&#xa0;сантиметр, Page Up и Page Down на 5&#xa0;сантиметров, Home и End до концов</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>Опыт остановлен: цилиндры сдвинулись. Перед следующим измерением нажмите «Сброс».</translation>
    </message>
    <message>
        <location line="+930"/>
        <source>%1cm</source>
        <extracomment>The cylinders&apos; distance from the axle beside the slider, as &quot;16.67cm&quot;</extracomment>
        <translation>%1&#xa0;см</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Instuctions:</source>
        <extracomment>The heading of the instructions box</extracomment>
        <translation>Порядок работы:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>С клавиатуры: Tab переходит по грузам, линейке, кнопкам и ползунку, Shift+Tab назад. Пробел или Enter подвешивает груз с полки на нить или снимает нижний, ставит линейку рядом с нитью или нажимает кнопку. На ползунке стрелки сдвигают цилиндры на 1&#xa0;сантиметр, Page Up и Page Down на 5&#xa0;сантиметров, Home и End до концов.</translation>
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
        <translation>1. Перетащите грузы по 50&#xa0;г на крючок на нижнем конце нити. 

2. Перетащите деревянную линейку в нужное место.

3. Задайте момент инерции маятника положением цилиндров

4. Нажмите «Пуск» или «Дальше» и ждите...

5. Нажмите «Стоп», когда груз дойдёт до нужного положения.

6. Нажмите «Сброс» перед следующим опытом. Повторите с шага 1.

7. Нажмите «Справка», чтобы увидеть параметры маятника и бланк измерений.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About the Software &gt;&gt;</source>
        <extracomment>The About button&apos;s caption</extracomment>
        <translation>О программе &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About the Software</source>
        <extracomment>The About button&apos;s name for a screen reader</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Rotating cross</source>
        <extracomment>The cross&apos;s name for a screen reader</extracomment>
        <translation>Вращающаяся крестовина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within the sticks&apos; reach to move the cylinders to that distance from the axle</source>
        <extracomment>The cross&apos;s description for a screen reader</extracomment>
        <translation>Щелчок в пределах длины стержней ставит цилиндры на то расстояние от оси, на котором вы щёлкнули</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads, %1&#xa0;cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>Деревянная линейка, 170&#xa0;сантиметров, рядом с грузами; отметка у верхнего груза в сантиметрах: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Деревянная линейка, 170&#xa0;сантиметров, рядом с грузами</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Wooden ruler, 170&#xa0;cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Деревянная линейка, 170&#xa0;сантиметров</translation>
    </message>
    <message>
        <location line="-868"/>
        <source>That run gave no measurement.</source>
        <extracomment>Told by a screen reader on F1 or R after Reset, after the result of a run that gave no measurement</extracomment>
        <translation>Тот опыт не дал измерения.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Stopped at %1 seconds; no load hangs on the hook.</source>
        <extracomment>Told by a screen reader when a run ends with no load on the hook</extracomment>
        <translation>Остановлено на %1&#xa0;секунды; на крючке нет груза.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>A run is under way: the stopwatch reads %1 seconds. The last result: %2</source>
        <extracomment>Told by a screen reader on F1 or R during a run; %1 is the stopwatch&apos;s time so far, %2 the result of the last run that stopped</extracomment>
        <translation>Идёт опыт: секундомер показывает %1&#xa0;секунды. Последний результат: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A run is under way: the stopwatch reads %1 seconds. No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R during the first run; %1 is the stopwatch&apos;s time so far</extracomment>
        <translation>Идёт опыт: секундомер показывает %1&#xa0;секунды. Ещё ни один опыт не закончился.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The lab sheet is missing: the program looks for it on this computer at %1</source>
        <extracomment>Shown in the warning box when Help finds no lab sheet on this computer; %1 is the file&apos;s path where the program looked</extracomment>
        <translation>Описание лабораторной работы не найдено: программа ищет его на этом компьютере по пути %1</translation>
    </message>
    <message numerus="yes">
        <location line="+781"/>
        <source>50&#xa0;g load, on the shelf: %n left there</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf; %n is the number of loads on the shelf, this one too</extracomment>
        <translation>
            <numerusform>Груз 50&#xa0;граммов, на полке: там лежит %n груз</numerusform>
            <numerusform>Груз 50&#xa0;граммов, на полке: там лежат %n груза</numerusform>
            <numerusform>Груз 50&#xa0;граммов, на полке: там лежат %n грузов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Cylinder location: %1&#xa0;cm</source>
        <extracomment>The slider&apos;s name for a screen reader, at every move too; %1 is the cylinders&apos; distance from the axle in centimetres, to a hundredth</extracomment>
        <translation>Положение цилиндров: %1&#xa0;сантиметра</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>Drag it beside the loads to read how far they fall; a click, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>Перетащите её к грузам, чтобы отсчитывать по ней путь грузов; щелчок, Пробел или Enter ставит её туда: слева от грузов и как можно выше</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>Деревянная линейка (170&#xa0;см)</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Hook: no load hangs on it. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it, after a run that gives no measurement</extracomment>
        <translation>Крючок: на нём нет груза. Это не измерение: нажмите «Сброс».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: no load hangs on it</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it</extracomment>
        <translation>Крючок: на нём нет груза</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Крючок: груз опустился на %1&#xa0;сантиметра. Это не измерение: нажмите «Сброс».</numerusform>
            <numerusform>Крючок: грузы опустились на %1&#xa0;сантиметра. Это не измерение: нажмите «Сброс».</numerusform>
            <numerusform>Крючок: грузы опустились на %1&#xa0;сантиметра. Это не измерение: нажмите «Сброс».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm</source>
        <extracomment>The hook&apos;s name for a screen reader; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Крючок: груз опустился на %1&#xa0;сантиметра</numerusform>
            <numerusform>Крючок: грузы опустились на %1&#xa0;сантиметра</numerusform>
            <numerusform>Крючок: грузы опустились на %1&#xa0;сантиметра</numerusform>
        </translation>
    </message>
    <message>
        <location line="+103"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>Установка с маятником</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Drenvik Pendulum</source>
        <extracomment>The About window&apos;s text, for a screen reader</extracomment>
        <translation>О программе Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Built on September 2020

 Copyright (C) 2020 the Drenvik Pendulum authors</source>
        <extracomment>The About window: when the program was built, an empty line, its copyright</extracomment>
        <translation> Собрано в сентябре 2020 года

 © 2020 авторы Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>Программа предоставляется «КАК ЕСТЬ»,
без каких-либо гарантий, в том числе гарантий
качества исполнения, товарной пригодности
и пригодности для определённой цели.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ok</source>
        <extracomment>The About window&apos;s button that closes it</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the About window</source>
        <extracomment>The About window&apos;s button&apos;s description for a screen reader</extracomment>
        <translation>Закрывает окно «О программе»</translation>
    </message>
</context>
</TS>
