<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Digite primeiro o código da sua ficha.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is in no code: a code has only digits and the letters A to Z other than Q and U.</source>
        <extracomment>Told when the text has a character no code has (a punctuation mark, U, Q, a letter of another alphabet); %1 is that character</extracomment>
        <translation>“%1” não aparece em nenhum código: um código tem apenas algarismos e letras de A a Z sem acento, exceto Q e U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too short: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has fewer than four characters</extracomment>
        <translation>Este código é curto demais: um código tem quatro caracteres, entre letras e algarismos, como K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is too long: a code has four characters, letters or digits, such as K7-1T.</source>
        <extracomment>Told when the text has more than four characters</extracomment>
        <translation>Este código é longo demais: um código tem quatro caracteres, entre letras e algarismos, como K7-1T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No slip has this code: a character is mistyped or two are swapped. Compare what you typed with your slip.</source>
        <extracomment>Told when the check character does not fit: one character mistyped or two swapped</extracomment>
        <translation>Nenhuma ficha tem este código: um caractere foi digitado errado ou dois foram trocados de lugar. Compare o que você digitou com a sua ficha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drenvik Pendulum — class variant</source>
        <extracomment>The code window&apos;s title</extracomment>
        <translation>Drenvik Pendulum — versão para a turma</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>What is the code on your slip?</source>
        <extracomment>The code window&apos;s question, above the field the code is typed in</extracomment>
        <translation>Qual é o código da sua ficha?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen may be left out; the letter O counts as zero, I and L as one.</source>
        <extracomment>Below the question: how a code is written and typed; also told by a screen reader in the field</extracomment>
        <translation>Quatro caracteres, entre letras e algarismos, como K7-1T. Tanto faz usar maiúsculas ou minúsculas, e o hífen pode ser omitido; a letra O conta como zero, e as letras I e L, como um.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Open the lab</source>
        <extracomment>The code window&apos;s button that opens the lab with the code typed</extracomment>
        <translation>Abrir o experimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum lab for the code typed</source>
        <extracomment>The button&apos;s description for a screen reader</extracomment>
        <translation>Abre o experimento do pêndulo com o código digitado</translation>
    </message>
</context>
<context>
    <name>mainc</name>
    <message>
        <location filename="../../qml/mainc.qml" line="+313"/>
        <source>Stop </source>
        <extracomment>The Start button&apos;s caption while the clock runs (keep the trailing space)</extracomment>
        <translation>Parar </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume </source>
        <extracomment>The Start button&apos;s caption while a run is paused (keep the trailing space)</extracomment>
        <translation>Retomar </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume</source>
        <extracomment>The Start button&apos;s caption after Reset</extracomment>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The Start button&apos;s caption before the first run and after a cylinder move</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+379"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start.</source>
        <extracomment>Told by a screen reader after Reset</extracomment>
        <translation>Pronto para a próxima medição: o cronômetro marca %1&#xa0;segundos, a cruz e as massas voltaram ao início.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at the start. The ruler reads %2&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader after Reset, with the ruler beside the loads; %2 is its mark in centimetres</extracomment>
        <translation>Pronto para a próxima medição: o cronômetro marca %1&#xa0;segundos, a cruz e as massas voltaram ao início. A régua marca %2&#xa0;centímetros na massa de cima.</translation>
    </message>
    <message numerus="yes">
        <location line="-44"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm.</source>
        <extracomment>Told by a screen reader, and named in the stopwatch and the hook, when a run ends; %n is the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Parado em %1&#xa0;segundos; a massa desceu %2&#xa0;centímetros.</numerusform>
            <numerusform>Parado em %1&#xa0;segundos; as massas desceram %2&#xa0;centímetros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Stopped at %1 seconds; the loads have fallen %2&#xa0;cm. The ruler reads %3&#xa0;cm at the upper load.</source>
        <extracomment>Told by a screen reader when a run ends with the ruler beside the loads; %3 is its mark in centimetres, %n the number of loads on the hook</extracomment>
        <translation>
            <numerusform>Parado em %1&#xa0;segundos; a massa desceu %2&#xa0;centímetros. A régua marca %3&#xa0;centímetros na massa.</numerusform>
            <numerusform>Parado em %1&#xa0;segundos; as massas desceram %2&#xa0;centímetros. A régua marca %3&#xa0;centímetros na massa de cima.</numerusform>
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
        <translation>Esta medição não partiu do repouso: os cilindros foram movidos sem reiniciar. Pressione Reiniciar antes da próxima medição.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mass of the hanging loads changed during this run. Press Reset before the next measurement.</source>
        <extracomment>Shown in the warning box, and told, after a run whose hanging mass changed</extracomment>
        <translation>A massa total pendurada mudou durante esta medição. Pressione Reiniciar antes da próxima medição.</translation>
    </message>
    <message>
        <location line="+388"/>
        <source>No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R before any run has ended</extracomment>
        <translation>Nenhuma medição terminou ainda.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The web browser could not open the lab sheet. It is on this computer at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a file&apos;s path</extracomment>
        <translation>O navegador não conseguiu abrir o roteiro do experimento. Ele está neste computador em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The web browser could not open the lab sheet at %1</source>
        <extracomment>Shown in the warning box when Help could not start the browser; %1 is a web address</extracomment>
        <translation>O navegador não conseguiu abrir o roteiro do experimento em %1</translation>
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
        <translation>Massa de 50&#xa0;gramas, na mão</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>50&#xa0;g load, hanging, %n from the hook</source>
        <extracomment>A load&apos;s name for a screen reader; %n is its place counted from the hook, 1 the highest</extracomment>
        <translation>
            <numerusform>Massa de 50&#xa0;gramas, pendurada, %nª a partir do gancho</numerusform>
            <numerusform>Massa de 50&#xa0;gramas, pendurada, %nª a partir do gancho</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Space or Enter hangs a load from the shelf on the thread, below the loads already there, and takes the lowest load on the thread back to the shelf</source>
        <extracomment>A load&apos;s description for a screen reader</extracomment>
        <translation>Espaço ou Enter pendura uma massa da prateleira no fio, abaixo das que já estão penduradas, e devolve à prateleira a massa mais baixa do fio</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Drenvik Pendulum experiment</source>
        <extracomment>The scene&apos;s name for a screen reader</extracomment>
        <translation>Experimento Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab goes to the loads, the ruler, the buttons and the slider. F1 says the last run&apos;s result again.</source>
        <extracomment>The scene&apos;s description for a screen reader</extracomment>
        <translation>Tab vai para as massas, a régua, os botões e o controle deslizante. F1 repete o resultado da última medição.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Starts, stops and resumes the experiment</source>
        <extracomment>The Start button&apos;s description for a screen reader</extracomment>
        <translation>Inicia, para e retoma o experimento</translation>
    </message>
    <message>
        <location line="-792"/>
        <source>No load hangs on the hook: the stopwatch counts, but nothing will turn or fall.</source>
        <extracomment>Told by a screen reader when Start is pressed with nothing on the hook</extracomment>
        <translation>Nenhuma massa está pendurada no gancho: o cronômetro conta, mas nada vai girar nem descer.</translation>
    </message>
    <message>
        <location line="+810"/>
        <source>%1 Reset</source>
        <extracomment>The Reset button&apos;s name for a screen reader when a run&apos;s end brings the keyboard there: the run&apos;s result, then the caption</extracomment>
        <translation>%1 Reiniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the cross back and clears the stopwatch for the next experiment</source>
        <extracomment>The Reset button&apos;s description for a screen reader</extracomment>
        <translation>Gira a cruz de volta e zera o cronômetro para o próximo experimento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The Reset button&apos;s caption</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ends the program</source>
        <extracomment>The Quit button&apos;s description for a screen reader</extracomment>
        <translation>Fecha o programa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>The Quit button&apos;s caption</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <extracomment>The Help button&apos;s name for a screen reader</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the pendulum&apos;s parameters and the experiment form in the web browser</source>
        <extracomment>The Help button&apos;s description for a screen reader</extracomment>
        <translation>Abre no navegador os parâmetros do pêndulo e a folha de dados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help &gt;&gt;</source>
        <extracomment>The Help button&apos;s caption</extracomment>
        <translation>Ajuda &gt;&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timer (sec):</source>
        <extracomment>The label before the stopwatch</extracomment>
        <translation>Tempo (s):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stopwatch: %1 seconds. Not a measurement: press Reset.</source>
        <extracomment>The stopwatch&apos;s name for a screen reader, after a run that gives no measurement</extracomment>
        <translation>Cronômetro: %1&#xa0;segundos. Não é uma medição: pressione Reiniciar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopwatch: %1 seconds</source>
        <extracomment>The stopwatch&apos;s name for a screen reader</extracomment>
        <translation>Cronômetro: %1&#xa0;segundos</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cylinder location:</source>
        <extracomment>The label before the slider that moves the cylinders</extracomment>
        <translation>Posição dos cilindros:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Distance of the cylinders from the axle. The arrow keys move them by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends</source>
        <extracomment>The slider&apos;s description for a screen reader</extracomment>
        <translation>Distância dos cilindros ao eixo. As setas os movem 1&#xa0;centímetro, Page Up e Page Down 5&#xa0;centímetros, Home e End até as pontas</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Run stopped: the cylinders moved. Press Reset before the next measurement.</source>
        <extracomment>Told by a screen reader when a cylinder move stops a run</extracomment>
        <translation>Medição parada: os cilindros se moveram. Pressione Reiniciar antes da próxima medição.</translation>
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
        <translation>Instruções:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>From the keyboard: Tab goes through the loads, the ruler, the buttons and the slider, Shift+Tab back. Space or Enter hangs a load from the shelf on the thread or takes the lowest one off, puts the ruler beside the thread, or presses a button. On the slider the arrow keys move the cylinders by 1&#xa0;cm, Page Up and Page Down by 5&#xa0;cm, Home and End to the ends.</source>
        <extracomment>The instructions&apos; description for a screen reader</extracomment>
        <translation>Pelo teclado: Tab percorre as massas, a régua, os botões e o controle deslizante, Shift+Tab volta. Espaço ou Enter pendura uma massa da prateleira no fio ou tira a mais baixa, põe a régua ao lado do fio ou pressiona um botão. No controle deslizante as setas movem os cilindros 1&#xa0;centímetro, Page Up e Page Down 5&#xa0;centímetros, Home e End até as pontas.</translation>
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
        <translation>1. Arraste massas de 50&#xa0;g até o gancho na ponta de baixo do fio. 

2. Arraste a régua de madeira até o lugar adequado.

3. Ajuste o momento de inércia do pêndulo mudando a posição dos cilindros

4. Pressione Iniciar ou Retomar e aguarde…

5. Pressione Parar quando a massa chegar à posição desejada.

6. Pressione Reiniciar para o próximo experimento. Repita a partir do passo 1.

7. Pressione Ajuda &gt;&gt; para ver os parâmetros do pêndulo e a folha de dados.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About the Software &gt;&gt;</source>
        <extracomment>The About button&apos;s caption</extracomment>
        <translation>Sobre o programa &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About the Software</source>
        <extracomment>The About button&apos;s name for a screen reader</extracomment>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Rotating cross</source>
        <extracomment>The cross&apos;s name for a screen reader</extracomment>
        <translation>Cruz giratória</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within the sticks&apos; reach to move the cylinders to that distance from the axle</source>
        <extracomment>The cross&apos;s description for a screen reader</extracomment>
        <translation>Um clique ao alcance das hastes move os cilindros para essa distância do eixo</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads, %1&#xa0;cm at the upper load</source>
        <extracomment>The ruler&apos;s name for a screen reader; %1 is its mark at the upper load, in centimetres</extracomment>
        <translation>Régua de madeira, 170&#xa0;centímetros, ao lado das massas, %1&#xa0;centímetros na massa de cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wooden ruler, 170&#xa0;cm, beside the loads</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Régua de madeira, 170&#xa0;centímetros, ao lado das massas</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Wooden ruler, 170&#xa0;cm</source>
        <extracomment>The ruler&apos;s name for a screen reader</extracomment>
        <translation>Régua de madeira, 170&#xa0;centímetros</translation>
    </message>
    <message>
        <location line="-868"/>
        <source>That run gave no measurement.</source>
        <extracomment>Told by a screen reader on F1 or R after Reset, after the result of a run that gave no measurement</extracomment>
        <translation>Essa medição não foi válida.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Stopped at %1 seconds; no load hangs on the hook.</source>
        <extracomment>Told by a screen reader when a run ends with no load on the hook</extracomment>
        <translation>Parado em %1&#xa0;segundos; nenhuma massa está pendurada no gancho.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>A run is under way: the stopwatch reads %1 seconds. The last result: %2</source>
        <extracomment>Told by a screen reader on F1 or R during a run; %1 is the stopwatch&apos;s time so far, %2 the result of the last run that stopped</extracomment>
        <translation>Há uma medição em andamento: o cronômetro marca %1&#xa0;segundos. O último resultado: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A run is under way: the stopwatch reads %1 seconds. No run has ended yet.</source>
        <extracomment>Told by a screen reader on F1 or R during the first run; %1 is the stopwatch&apos;s time so far</extracomment>
        <translation>Há uma medição em andamento: o cronômetro marca %1&#xa0;segundos. Nenhuma medição terminou ainda.</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>The lab sheet is missing: the program looks for it on this computer at %1</source>
        <extracomment>Shown in the warning box when Help finds no lab sheet on this computer; %1 is the file&apos;s path where the program looked</extracomment>
        <translation>O roteiro do experimento não foi encontrado: o programa o procura neste computador em %1</translation>
    </message>
    <message numerus="yes">
        <location line="+781"/>
        <source>50&#xa0;g load, on the shelf: %n left there</source>
        <extracomment>A load&apos;s name for a screen reader, on the shelf; %n is the number of loads on the shelf, this one too</extracomment>
        <translation>
            <numerusform>Massa de 50&#xa0;gramas, na prateleira: resta %n ali</numerusform>
            <numerusform>Massa de 50&#xa0;gramas, na prateleira: restam %n ali</numerusform>
        </translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Cylinder location: %1&#xa0;cm</source>
        <extracomment>The slider&apos;s name for a screen reader, at every move too; %1 is the cylinders&apos; distance from the axle in centimetres, to a hundredth</extracomment>
        <translation>Posição dos cilindros: %1&#xa0;centímetros</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>Drag it beside the loads to read how far they fall; a click, Space or Enter puts it there, left of the loads and as high as it goes</source>
        <extracomment>The ruler&apos;s description for a screen reader</extracomment>
        <translation>Arraste-a para o lado das massas para ler quanto elas descem; um clique, Espaço ou Enter a coloca lá, à esquerda das massas e o mais alto possível</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Wooden Ruler (170cm)</source>
        <extracomment>Printed along the ruler, bottom to top</extracomment>
        <translation>Régua de madeira (170&#xa0;cm)</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Hook: no load hangs on it. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it, after a run that gives no measurement</extracomment>
        <translation>Gancho: nenhuma massa está pendurada nele. Não é uma medição: pressione Reiniciar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hook: no load hangs on it</source>
        <extracomment>The hook&apos;s name for a screen reader with no load on it</extracomment>
        <translation>Gancho: nenhuma massa está pendurada nele</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm. Not a measurement: press Reset.</source>
        <extracomment>The hook&apos;s name for a screen reader, after a run that gives no measurement; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Gancho: a massa desceu %1&#xa0;centímetros. Não é uma medição: pressione Reiniciar.</numerusform>
            <numerusform>Gancho: as massas desceram %1&#xa0;centímetros. Não é uma medição: pressione Reiniciar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hook: the loads have fallen %1&#xa0;cm</source>
        <extracomment>The hook&apos;s name for a screen reader; %n is the number of loads on it</extracomment>
        <translation>
            <numerusform>Gancho: a massa desceu %1&#xa0;centímetros</numerusform>
            <numerusform>Gancho: as massas desceram %1&#xa0;centímetros</numerusform>
        </translation>
    </message>
    <message>
        <location line="+103"/>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The pendulum apparatus</source>
        <extracomment>The About window&apos;s picture, for a screen reader</extracomment>
        <translation>O aparelho do pêndulo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Drenvik Pendulum</source>
        <extracomment>The About window&apos;s text, for a screen reader</extracomment>
        <translation>Sobre o Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Built on September 2020

 Copyright (C) 2020 the Drenvik Pendulum authors</source>
        <extracomment>The About window: when the program was built, an empty line, its copyright</extracomment>
        <translation> Compilado em setembro de 2020

 Copyright (C) 2020 os autores do Drenvik Pendulum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This software is provided AS IS, without warranty
of any kind, including the warranty of design, 
merchantability and fitness for a particular 
purpose.</source>
        <extracomment>The About window&apos;s disclaimer, in four lines</extracomment>
        <translation>Este programa é fornecido NO ESTADO EM QUE SE ENCONTRA,
sem garantia de nenhum tipo, incluindo as de projeto,
comercialização e adequação a uma
finalidade específica.</translation>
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
        <translation>Fecha a janela Sobre</translation>
    </message>
</context>
</TS>
