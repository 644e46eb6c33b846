<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>اكتب أولًا الرمز الذي على بطاقتك.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is in no code: a code has only digits and the letters A to Z other than Q and U.</source>
        <extracomment>Told when the text has a character no code has (a punctuation mark, U, Q, a letter of another alphabet); %1 is that character</extracomment>
        <translation>«%1» لا يرد في أي رمز: لا يتكوّن الرمز إلا من أرقام وأحرف لاتينية من A إلى Z غير Q وU.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too short: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has fewer than four characters</extracomment>
        <translation>هذا الرمز أقصر من اللازم: يتكوّن الرمز من أربع خانات، أحرفًا أو أرقامًا، مثل K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too long: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has more than four characters</extracomment>
        <translation>هذا الرمز أطول من اللازم: يتكوّن الرمز من أربع خانات، أحرفًا أو أرقامًا، مثل K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No slip has this code: a character is mistyped or two are swapped. Compare what you typed with your slip.</source>
        <extracomment>Told when the check character does not fit: one character mistyped or two swapped</extracomment>
        <translation>لا توجد بطاقة بهذا الرمز: في الرمز حرف أو رقم مكتوب خطأً، أو اثنان تبادلا مكانيهما. قارن ما كتبته ببطاقتك.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drenvik Pendulum — class variant</source>
        <extracomment>The code window&apos;s title</extracomment>
        <translation>Drenvik Pendulum — نسخة الصف</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>What is the code on your slip?</source>
        <extracomment>The code window&apos;s question, above the field the code is typed in</extracomment>
        <translation>ما الرمز المكتوب على بطاقتك؟</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen may be left out; the letter O counts as zero, I and L as one.</source>
        <extracomment>Below the question: how a code is written and typed; also told by a screen reader in the field</extracomment>
        <translation>أربع خانات، أحرفًا أو أرقامًا، مثل K7-1T. لا فرق بين الأحرف الكبيرة والصغيرة، ويمكن حذف الشرطة؛ الحرف O يُعدّ صفرًا، والحرفان I وL يُعدّان واحدًا.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Open the lab</source>
        <extracomment>The code window&apos;s button that opens the lab with the code typed</extracomment>
        <translation>فتح التجربة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum lab for the code typed</source>
        <extracomment>The button&apos;s description for a screen reader</extracomment>
        <translation>يفتح تجربة البندول بالرمز المكتوب</translation>
    </message>
</context>
<context>
    <name>mainc</name>
    <message>
        <location filename="../../qml/mainc.qml" line="+313"/>
        <source>Stop </source>
        <extracomment>The Start button&apos;s caption while the clock runs (keep the trailing space)</extracomment>
        <translation>إيقاف </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume </source>
        <extracomment>The Start button&apos;s caption while a run is paused (keep the trailing space)</extracomment>
        <translation>استئناف </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume</source>
        <extracomment>The Start button&apos;s caption after Reset</extracomment>
        <translation>استئناف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The Start button&apos;s caption before the first run and after a cylinder move</extracomment>
        <translation>بدء</translation>
    </message>
    <message>
        <location line="+379"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.</source>
        <extracomment>Told by a screen reader after Reset</extracomment>
        <translation>جاهز للقياس التالي: تشير ساعة الإيقاف إلى %1 ثانية، وعاد الحامل المتصالب والأثقال إلى وضع البداية.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>جاهز للقياس التالي: تشير ساعة الإيقاف إلى %1 ثانية، وعاد الحامل المتصالب والأثقال إلى وضع البداية. تشير المسطرة إلى %2&#xa0;سنتيمتر عند الثقل العلوي.</translation>
    </message>
    <message numerus="yes">
        <location line="-44"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends; %n is the number of loads on the hook</extracomment>
        <translation>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقط الثقل مسافة %2&#xa0;سنتيمتر.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقط الثقلان مسافة %2&#xa0;سنتيمتر.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm. The ruler reads %3&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres, %n the number of loads on the hook</extracomment>
        <translation>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر. تشير المسطرة إلى %3&#xa0;سنتيمتر عند الثقل العلوي.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقط الثقل مسافة %2&#xa0;سنتيمتر. تشير المسطرة إلى %3&#xa0;سنتيمتر عند الثقل.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقط الثقلان مسافة %2&#xa0;سنتيمتر. تشير المسطرة إلى %3&#xa0;سنتيمتر عند الثقل العلوي.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر. تشير المسطرة إلى %3&#xa0;سنتيمتر عند الثقل العلوي.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر. تشير المسطرة إلى %3&#xa0;سنتيمتر عند الثقل العلوي.</numerusform>
            <numerusform>توقف عند %1 ثانية؛ سقطت الأثقال مسافة %2&#xa0;سنتيمتر. تشير المسطرة إلى %3&#xa0;سنتيمتر عند الثقل العلوي.</numerusform>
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
        <translation>لم يبدأ هذا القياس من السكون: حُرّكت الأسطوانات دون التصفير. اضغط «تصفير» قبل القياس التالي.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mass of the hanging loads changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>تغيّرت الكتلة المعلّقة أثناء هذا القياس. اضغط «تصفير» قبل القياس التالي.</translation>
    </message>
    <message>
        <location line="+388"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>لم ينتهِ أي قياس بعد.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>تعذّر على متصفح الويب فتح ورقة التجربة. إنها على هذا الحاسوب في %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>تعذّر على متصفح الويب فتح ورقة التجربة في %1</translation>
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
        <translation>ثقل 50&#xa0;غرامًا، في اليد</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50&#xa0;g load, hanging, %n from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>ثقل 50&#xa0;غرامًا، معلّق، رقم %n من الخطّاف</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، معلّق، رقم %n من الخطّاف</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، معلّق، رقم %n من الخطّاف</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، معلّق، رقم %n من الخطّاف</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، معلّق، رقم %n من الخطّاف</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، معلّق، رقم %n من الخطّاف</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>مفتاح المسافة أو Enter يعلّق ثقلًا من الرف في الخيط تحت الأثقال المعلّقة، ويعيد أدنى ثقل على الخيط إلى الرف</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Drenvik Pendulum experiment</source>
        <extracomment>The scene&apos;s name for a screen reader</extracomment>
        <translation>تجربة Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab goes to the loads, the ruler, the buttons and the slider. F1 says the last run&apos;s result again.</source>
        <extracomment>The scene&apos;s description for a screen reader</extracomment>
        <translation>ينتقل Tab إلى الأثقال والمسطرة والأزرار والمنزلق. يعيد F1 نتيجة آخر قياس.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>يبدأ التجربة ويوقفها ويستأنفها</translation>
    </message>
    <message>
        <location line="-792"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>لا يوجد ثقل على الخطّاف: ساعة الإيقاف تعدّ، لكن لن يدور شيء ولن يسقط.</translation>
    </message>
    <message>
        <location line="+810"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 تصفير</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the cross back and clears the stopwatch for the next experiment</source>
        <extracomment>The Reset button&apos;s description for a screen reader</extracomment>
        <translation>يعيد الحامل المتصالب إلى وضعه ويصفّر ساعة الإيقاف للتجربة التالية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The Reset button&apos;s caption</extracomment>
        <translation>تصفير</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ends the program</source>
        <extracomment>The Quit button&apos;s description for a screen reader</extracomment>
        <translation>ينهي البرنامج</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>The Quit button&apos;s caption</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <extracomment>The Help button&apos;s name for a screen reader</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum&apos;s parameters and the experiment form in the web browser</source>
        <extracomment>The Help button&apos;s description for a screen reader</extracomment>
        <translation>يفتح معطيات البندول وورقة القياسات في متصفح الويب</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help &gt;&gt;</source>
        <extracomment>The Help button&apos;s caption</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timer (sec):</source>
        <extracomment>The label before the stopwatch</extracomment>
        <translation>الزمن (ث):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stopwatch: %1 seconds. Not a measurement: press Reset.</source>
        <extracomment>The stopwatch&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>ساعة الإيقاف: %1 ثانية. ليس قياسًا: اضغط «تصفير».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>ساعة الإيقاف: %1 ثانية</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>موضع الأسطوانات:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>بُعد الأسطوانات عن المحور. تحرّكها مفاتيح الأسهم 1&#xa0;سنتيمتر، وPage Up وPage Down ‏5&#xa0;سنتيمترات، وHome وEnd إلى الطرفين</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>توقف القياس: تحرّكت الأسطوانات. اضغط «تصفير» قبل القياس التالي.</translation>
    </message>
    <message>
        <location line="+930"/>
        <source>%1cm</source>
        <extracomment>The cylinders&apos; distance from the axle beside the slider, as &quot;16.67cm&quot;</extracomment>
        <translation>%1&#xa0;سم</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Instuctions:</source>
        <extracomment>The heading of the instructions box</extracomment>
        <translation>التعليمات:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>من لوحة المفاتيح: ينتقل Tab بين الأثقال والمسطرة والأزرار والمنزلق، وShift+Tab إلى الخلف. يعلّق مفتاح المسافة أو Enter ثقلًا من الرف في الخيط أو ينزع أدناها، أو يضع المسطرة بجانب الخيط، أو يضغط زرًا. على المنزلق تحرّك مفاتيح الأسهم الأسطوانات 1&#xa0;سنتيمتر، وPage Up وPage Down ‏5&#xa0;سنتيمترات، وHome وEnd إلى الطرفين.</translation>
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
        <translation>1. اسحب أثقالًا من 50&#xa0;غ وعلّقها في الخطّاف عند الطرف السفلي للخيط. 

2. اسحب المسطرة الخشبية إلى الموضع المناسب.

3. اضبط عزم القصور الذاتي للبندول بتغيير موضع الأسطوانات

4. اضغط زر «بدء» أو «استئناف» وانتظر...

5. اضغط زر «إيقاف» عندما يبلغ الثقل الموضع المطلوب.

6. اضغط زر «تصفير» للتجربة التالية. كرّر من الخطوة 1.

7. اضغط زر «مساعدة» لمعطيات البندول وورقة القياسات.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About the Software &gt;&gt;</source>
        <extracomment>The About button&apos;s caption</extracomment>
        <translation>حول البرنامج &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About the Software</source>
        <extracomment>The About button&apos;s name for a screen reader</extracomment>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Rotating cross</source>
        <extracomment>The cross&apos;s name for a screen reader</extracomment>
        <translation>الحامل المتصالب الدوّار</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within the sticks&apos; reach to move the cylinders to that distance from the axle</source>
        <extracomment>The cross&apos;s description for a screen reader</extracomment>
        <translation>انقر ضمن مدى الأذرع لتحريك الأسطوانات إلى تلك المسافة من المحور</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads, %1&#xa0;cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>مسطرة خشبية، 170&#xa0;سنتيمترًا، بجانب الأثقال، %1&#xa0;سنتيمتر عند الثقل العلوي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>مسطرة خشبية، 170&#xa0;سنتيمترًا، بجانب الأثقال</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Wooden ruler, 170&#xa0;cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>مسطرة خشبية، 170&#xa0;سنتيمترًا</translation>
    </message>
    <message>
        <location line="-868"/>
        <source>That run gave no measurement.</source>
        <extracomment>Told by a screen reader on F1 or R after Reset, after the result of a run that gave no measurement</extracomment>
        <translation>لم يكن ذلك القياس صالحًا.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Stopped at %1 seconds; no load hangs on the hook.</source>
        <extracomment>Told by a screen reader when a run ends with no load on the hook</extracomment>
        <translation>توقف عند %1 ثانية؛ لا يوجد ثقل على الخطّاف.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>A run is under way: the stopwatch reads %1 seconds. The last result: %2</source>
        <extracomment>Told by a screen reader on F1 or R during a run; %1 is the stopwatch&apos;s time so far, %2 the result of the last run that stopped</extracomment>
        <translation>يجري قياس الآن: تشير ساعة الإيقاف إلى %1 ثانية. آخر نتيجة: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A run is under way: the stopwatch reads %1 seconds. No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R during the first run; %1 is the stopwatch&apos;s time so far</extracomment>
        <translation>يجري قياس الآن: تشير ساعة الإيقاف إلى %1 ثانية. لم ينتهِ أي قياس بعد.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The lab sheet is missing: the program looks for it on this computer at %1</source>
        <extracomment>Shown in the warning box when Help finds no lab sheet on this computer; %1 is the file&apos;s path where the program looked</extracomment>
        <translation>ورقة التجربة غير موجودة: يبحث عنها البرنامج على هذا الحاسوب في %1</translation>
    </message>
    <message numerus="yes">
        <location line="+781"/>
        <source>50&#xa0;g load, on the shelf: %n left there</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf; %n is the number of loads on the shelf, this one too</extracomment>
        <translation>
            <numerusform>ثقل 50&#xa0;غرامًا، على الرف: عدد الأثقال الباقية عليه: %n</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، على الرف: عدد الأثقال الباقية عليه: %n</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، على الرف: عدد الأثقال الباقية عليه: %n</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، على الرف: بقيت عليه %n أثقال</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، على الرف: بقي عليه %n ثقلًا</numerusform>
            <numerusform>ثقل 50&#xa0;غرامًا، على الرف: بقي عليه %n ثقل</numerusform>
        </translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Cylinder location: %1&#xa0;cm</source>
        <extracomment>The slider&apos;s name for a screen reader, at every move too; %1 is the cylinders&apos; distance from the axle in centimetres, to a hundredth</extracomment>
        <translation>موضع الأسطوانات: %1&#xa0;سنتيمتر</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>Drag it beside the loads to read how far they fall; a click, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>اسحبها بجانب الأثقال لتقرأ مسافة سقوطها؛ النقر أو مفتاح المسافة أو Enter يضعها هناك، يسار الأثقال وبأعلى ما يمكن</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>مسطرة خشبية (170&#xa0;سم)</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Hook: no load hangs on it. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it, after a run that gives no measurement</extracomment>
        <translation>الخطّاف: لا يوجد ثقل عليه. ليس قياسًا: اضغط «تصفير».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: no load hangs on it</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it</extracomment>
        <translation>الخطّاف: لا يوجد ثقل عليه</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر. ليس قياسًا: اضغط «تصفير».</numerusform>
            <numerusform>الخطّاف: سقط الثقل مسافة %1&#xa0;سنتيمتر. ليس قياسًا: اضغط «تصفير».</numerusform>
            <numerusform>الخطّاف: سقط الثقلان مسافة %1&#xa0;سنتيمتر. ليس قياسًا: اضغط «تصفير».</numerusform>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر. ليس قياسًا: اضغط «تصفير».</numerusform>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر. ليس قياسًا: اضغط «تصفير».</numerusform>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر. ليس قياسًا: اضغط «تصفير».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm</source>
        <extracomment>The hook&apos;s name for a screen reader; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر</numerusform>
            <numerusform>الخطّاف: سقط الثقل مسافة %1&#xa0;سنتيمتر</numerusform>
            <numerusform>الخطّاف: سقط الثقلان مسافة %1&#xa0;سنتيمتر</numerusform>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر</numerusform>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر</numerusform>
            <numerusform>الخطّاف: سقطت الأثقال مسافة %1&#xa0;سنتيمتر</numerusform>
        </translation>
    </message>
    <message>
        <location line="+103"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>جهاز البندول</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Drenvik Pendulum</source>
        <extracomment>The About window&apos;s text, for a screen reader</extracomment>
        <translation>حول Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Built on September 2020

 Copyright (C) 2020 the Drenvik Pendulum authors</source>
        <extracomment>The About window: when the program was built, an empty line, its copyright</extracomment>
        <translation>بُني في أيلول/سبتمبر 2020

حقوق النشر (C) 2020 مؤلفو Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>يُقدَّم هذا البرنامج «كما هو» دون أي ضمان
من أي نوع، بما في ذلك ضمان التصميم
وقابلية التسويق والملاءمة
لغرض معيّن.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ok</source>
        <extracomment>The About window&apos;s button that closes it</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the About window</source>
        <extracomment>The About window&apos;s button&apos;s description for a screen reader</extracomment>
        <translation>يغلق نافذة «حول»</translation>
    </message>
</context>
</TS>
