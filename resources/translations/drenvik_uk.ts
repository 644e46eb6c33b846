<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Спершу введіть код зі своєї картки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is in no code: a code has only digits and the letters A to Z other than Q and U.</source>
        <extracomment>Told when the text has a character no code has (a punctuation mark, U, Q, a letter of another alphabet); %1 is that character</extracomment>
        <translation>Знака «%1» немає в жодному коді: код складається лише з цифр і латинських літер від A до Z, крім Q та U. Перевірте, чи ввімкнено латинську розкладку клавіатури.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too short: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has fewer than four characters</extracomment>
        <translation>Цей код закороткий: код має чотири знаки — літери або цифри, наприклад K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too long: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has more than four characters</extracomment>
        <translation>Цей код задовгий: код має чотири знаки — літери або цифри, наприклад K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No slip has this code: a character is mistyped or two are swapped. Compare what you typed with your slip.</source>
        <extracomment>Told when the check character does not fit: one character mistyped or two swapped</extracomment>
        <translation>Це не код із картки: один знак введено неправильно або два знаки переставлено. Звірте код зі своєю карткою.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drenvik Pendulum — class variant</source>
        <extracomment>The code window&apos;s title</extracomment>
        <translation>Drenvik Pendulum — варіант для класу</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>What is the code on your slip?</source>
        <extracomment>The code window&apos;s question, above the field the code is typed in</extracomment>
        <translation>Який код на вашій картці?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen may be left out; the letter O counts as zero, I and L as one.</source>
        <extracomment>Below the question: how a code is written and typed; also told by a screen reader in the field</extracomment>
        <translation>Чотири знаки — літери або цифри, наприклад K7-1T. Великі й малі літери не розрізняються, дефіс можна не вводити; літера O вважається нулем, літери I та L — одиницею.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Open the lab</source>
        <extracomment>The code window&apos;s button that opens the lab with the code typed</extracomment>
        <translation>Відкрити лабораторну роботу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum lab for the code typed</source>
        <extracomment>The button&apos;s description for a screen reader</extracomment>
        <translation>Відкриває лабораторну роботу з маятником для введеного коду</translation>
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
        <translation>Далі </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume</source>
        <extracomment>The Start button&apos;s caption after Reset</extracomment>
        <translation>Далі</translation>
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
        <translation>Готово до наступного досліду: секундомір показує %1&#xa0;секунди, хрестовина й тягарці повернулися в початкове положення.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>Готово до наступного досліду: секундомір показує %1&#xa0;секунди, хрестовина й тягарці повернулися в початкове положення. Позначка лінійки біля верхнього тягарця в сантиметрах: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="-44"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends; %n is the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Зупинено на %1&#xa0;секунди; тягарець опустився на %2&#xa0;сантиметра.</numerusform>
            <numerusform>Зупинено на %1&#xa0;секунди; тягарці опустилися на %2&#xa0;сантиметра.</numerusform>
            <numerusform>Зупинено на %1&#xa0;секунди; тягарці опустилися на %2&#xa0;сантиметра.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm. The ruler reads %3&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres, %n the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Зупинено на %1&#xa0;секунди; тягарець опустився на %2&#xa0;сантиметра. Позначка лінійки біля тягарця в сантиметрах: %3.</numerusform>
            <numerusform>Зупинено на %1&#xa0;секунди; тягарці опустилися на %2&#xa0;сантиметра. Позначка лінійки біля верхнього тягарця в сантиметрах: %3.</numerusform>
            <numerusform>Зупинено на %1&#xa0;секунди; тягарці опустилися на %2&#xa0;сантиметра. Позначка лінійки біля верхнього тягарця в сантиметрах: %3.</numerusform>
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
        <translation>Цей дослід почався не зі стану спокою: циліндри пересунули без скидання. Перед наступним вимірюванням натисніть «Скинути».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mass of the hanging loads changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>Маса підвішених тягарців змінилася під час досліду. Перед наступним вимірюванням натисніть «Скинути».</translation>
    </message>
    <message>
        <location line="+388"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>Ще жоден дослід не закінчився.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>Браузер не зміг відкрити опис лабораторної роботи. Він є на цьому комп’ютері: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>Браузер не зміг відкрити опис лабораторної роботи за адресою %1</translation>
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
        <translation>Тягарець 50&#xa0;грамів, у руці</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50&#xa0;g load, hanging, %n from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>Тягарець 50&#xa0;грамів, висить, номер %n від гачка</numerusform>
            <numerusform>Тягарець 50&#xa0;грамів, висить, номер %n від гачка</numerusform>
            <numerusform>Тягарець 50&#xa0;грамів, висить, номер %n від гачка</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>Пробіл або Enter підвішує тягарець з полиці на нитку під ті, що вже висять, і знімає нижній тягарець з нитки назад на полицю</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Drenvik Pendulum experiment</source>
        <extracomment>The scene&apos;s name for a screen reader</extracomment>
        <translation>Дослід Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab goes to the loads, the ruler, the buttons and the slider. F1 says the last run&apos;s result again.</source>
        <extracomment>The scene&apos;s description for a screen reader</extracomment>
        <translation>Tab переходить до тягарців, лінійки, кнопок і повзунка. F1 повторює результат останнього досліду.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>Запускає, зупиняє й продовжує дослід</translation>
    </message>
    <message>
        <location line="-792"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>На гачку немає тягарця: секундомір лічить, але ніщо не обертатиметься й не опускатиметься.</translation>
    </message>
    <message>
        <location line="+810"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 Скинути</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the cross back and clears the stopwatch for the next experiment</source>
        <extracomment>The Reset button&apos;s description for a screen reader</extracomment>
        <translation>Повертає хрестовину й обнуляє секундомір для наступного досліду</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The Reset button&apos;s caption</extracomment>
        <translation>Скинути</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ends the program</source>
        <extracomment>The Quit button&apos;s description for a screen reader</extracomment>
        <translation>Завершує програму</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>The Quit button&apos;s caption</extracomment>
        <translation>Вихід</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <extracomment>The Help button&apos;s name for a screen reader</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum&apos;s parameters and the experiment form in the web browser</source>
        <extracomment>The Help button&apos;s description for a screen reader</extracomment>
        <translation>Відкриває в браузері параметри маятника й бланк вимірювань</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help &gt;&gt;</source>
        <extracomment>The Help button&apos;s caption</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timer (sec):</source>
        <extracomment>The label before the stopwatch</extracomment>
        <translation>Час (с):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stopwatch: %1 seconds. Not a measurement: press Reset.</source>
        <extracomment>The stopwatch&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Секундомір: %1&#xa0;секунди. Це не вимірювання: натисніть «Скинути».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>Секундомір: %1&#xa0;секунди</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>Положення циліндрів:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>Відстань від циліндрів до осі. Клавіші зі стрілками пересувають їх на 1&#xa0;сантиметр, Page Up і Page Down на 5&#xa0;сантиметрів, Home і End до кінців</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>Дослід зупинено: циліндри пересунулися. Перед наступним вимірюванням натисніть «Скинути».</translation>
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
        <translation>Хід роботи:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>З клавіатури: Tab переходить по тягарцях, лінійці, кнопках і повзунку, Shift+Tab назад. Пробіл або Enter підвішує тягарець з полиці на нитку або знімає нижній, ставить лінійку біля нитки або натискає кнопку. На повзунку стрілки пересувають циліндри на 1&#xa0;сантиметр, Page Up і Page Down на 5&#xa0;сантиметрів, Home і End до кінців.</translation>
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
        <translation>1. Перетягніть тягарці по 50&#xa0;г на гачок на нижньому кінці нитки. 

2. Перетягніть дерев’яну лінійку в потрібне місце.

3. Задайте момент інерції маятника положенням циліндрів

4. Натисніть «Пуск» або «Далі» і чекайте...

5. Натисніть «Стоп», коли тягарець дійде до потрібного положення.

6. Натисніть «Скинути» перед наступним дослідом. Повторіть з кроку 1.

7. Натисніть «Довідка», щоб побачити параметри маятника й бланк вимірювань.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About the Software &gt;&gt;</source>
        <extracomment>The About button&apos;s caption</extracomment>
        <translation>Про програму &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About the Software</source>
        <extracomment>The About button&apos;s name for a screen reader</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Rotating cross</source>
        <extracomment>The cross&apos;s name for a screen reader</extracomment>
        <translation>Хрестовина, що обертається</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within the sticks&apos; reach to move the cylinders to that distance from the axle</source>
        <extracomment>The cross&apos;s description for a screen reader</extracomment>
        <translation>Клацання в межах стрижнів пересуває циліндри на цю відстань від осі</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads, %1&#xa0;cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>Дерев’яна лінійка, 170&#xa0;сантиметрів, біля тягарців; позначка біля верхнього тягарця в сантиметрах: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Дерев’яна лінійка, 170&#xa0;сантиметрів, біля тягарців</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Wooden ruler, 170&#xa0;cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Дерев’яна лінійка, 170&#xa0;сантиметрів</translation>
    </message>
    <message>
        <location line="-868"/>
        <source>That run gave no measurement.</source>
        <extracomment>Told by a screen reader on F1 or R after Reset, after the result of a run that gave no measurement</extracomment>
        <translation>Той дослід не можна вважати вимірюванням.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Stopped at %1 seconds; no load hangs on the hook.</source>
        <extracomment>Told by a screen reader when a run ends with no load on the hook</extracomment>
        <translation>Зупинено на %1&#xa0;секунди; на гачку немає тягарця.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>A run is under way: the stopwatch reads %1 seconds. The last result: %2</source>
        <extracomment>Told by a screen reader on F1 or R during a run; %1 is the stopwatch&apos;s time so far, %2 the result of the last run that stopped</extracomment>
        <translation>Триває дослід: секундомір показує %1&#xa0;секунди. Останній результат: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A run is under way: the stopwatch reads %1 seconds. No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R during the first run; %1 is the stopwatch&apos;s time so far</extracomment>
        <translation>Триває дослід: секундомір показує %1&#xa0;секунди. Ще жоден дослід не закінчився.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The lab sheet is missing: the program looks for it on this computer at %1</source>
        <extracomment>Shown in the warning box when Help finds no lab sheet on this computer; %1 is the file&apos;s path where the program looked</extracomment>
        <translation>Опис лабораторної роботи не знайдено: програма шукає його на цьому комп’ютері за шляхом %1</translation>
    </message>
    <message numerus="yes">
        <location line="+781"/>
        <source>50&#xa0;g load, on the shelf: %n left there</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf; %n is the number of loads on the shelf, this one too</extracomment>
        <translation>
            <numerusform>Тягарець 50&#xa0;грамів, на полиці: там лежить %n тягарець</numerusform>
            <numerusform>Тягарець 50&#xa0;грамів, на полиці: там лежать %n тягарці</numerusform>
            <numerusform>Тягарець 50&#xa0;грамів, на полиці: там лежать %n тягарців</numerusform>
        </translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Cylinder location: %1&#xa0;cm</source>
        <extracomment>The slider&apos;s name for a screen reader, at every move too; %1 is the cylinders&apos; distance from the axle in centimetres, to a hundredth</extracomment>
        <translation>Положення циліндрів: %1&#xa0;сантиметра</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>Drag it beside the loads to read how far they fall; a click, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>Перетягніть її до тягарців, щоб відлічувати за нею шлях тягарців; клацання, Пробіл або Enter ставить її туди: ліворуч від тягарців і якомога вище</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>Дерев’яна лінійка (170&#xa0;см)</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Hook: no load hangs on it. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it, after a run that gives no measurement</extracomment>
        <translation>Гачок: на ньому немає тягарця. Це не вимірювання: натисніть «Скинути».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: no load hangs on it</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it</extracomment>
        <translation>Гачок: на ньому немає тягарця</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Гачок: тягарець опустився на %1&#xa0;сантиметра. Це не вимірювання: натисніть «Скинути».</numerusform>
            <numerusform>Гачок: тягарці опустилися на %1&#xa0;сантиметра. Це не вимірювання: натисніть «Скинути».</numerusform>
            <numerusform>Гачок: тягарці опустилися на %1&#xa0;сантиметра. Це не вимірювання: натисніть «Скинути».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm</source>
        <extracomment>The hook&apos;s name for a screen reader; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Гачок: тягарець опустився на %1&#xa0;сантиметра</numerusform>
            <numerusform>Гачок: тягарці опустилися на %1&#xa0;сантиметра</numerusform>
            <numerusform>Гачок: тягарці опустилися на %1&#xa0;сантиметра</numerusform>
        </translation>
    </message>
    <message>
        <location line="+103"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>Установка з маятником</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Drenvik Pendulum</source>
        <extracomment>The About window&apos;s text, for a screen reader</extracomment>
        <translation>Про програму Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Built on September 2020

 Copyright (C) 2020 the Drenvik Pendulum authors</source>
        <extracomment>The About window: when the program was built, an empty line, its copyright</extracomment>
        <translation> Зібрано у вересні 2020 року

 © 2020 автори Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>Програма надається «ЯК Є», без жодних
гарантій, зокрема гарантій якості виконання,
придатності до продажу та придатності
для певної мети.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ok</source>
        <extracomment>The About window&apos;s button that closes it</extracomment>
        <translation>Гаразд</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the About window</source>
        <extracomment>The About window&apos;s button&apos;s description for a screen reader</extracomment>
        <translation>Закриває вікно «Про програму»</translation>
    </message>
</context>
</TS>
