<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>--language: &quot;%1&quot; is none of %2</source>
        <translation>--language: «%1» — не один из %2</translation>
    </message>
    <message>
        <source>start the simulated instruments first (as velk-qvt --simulate)</source>
        <translation>сначала запустить имитируемые приборы (как velk-qvt --simulate)</translation>
    </message>
    <message>
        <source>with --simulate: the simulated instruments&apos; pressure follows the curve in FILE</source>
        <translation>с --simulate: давление имитируемых приборов следует кривой из FILE</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>language of the messages and the help (default: the program&apos;s)</source>
        <translation>язык сообщений и справки (по умолчанию: язык программы)</translation>
    </message>
    <message>
        <source>Tesmo (HTM4100) on COM port N</source>
        <translation>Tesmo (HTM4100) на COM-порту N</translation>
    </message>
    <message>
        <source>Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address</source>
        <translation>Vorla (HTM4400) или VorlaSF6 (RXD-700-M) с этим адресом Bluetooth</translation>
    </message>
    <message>
        <source>family of the Vorla instrument</source>
        <translation>семейство прибора Vorla</translation>
    </message>
    <message>
        <source>confirm the pairing code the instrument shows without asking</source>
        <translation>подтвердить код сопряжения, показанный прибором, без запроса</translation>
    </message>
    <message>
        <source>Usage: %1 %2%3%4 [options]

%5
</source>
        <translation>Использование: %1 %2%3%4 [параметры]

%5
</translation>
    </message>
    <message>
        <source>
DEVICE is --port N (Tesmo), or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (Vorla families,
over Bluetooth; &quot;scan&quot; lists them). A Vorla instrument is paired first: a classic one shows a code to
compare, asked on the terminal or confirmed ahead with --accept-pairing NNNNNN; a Low Energy one is
confirmed on connecting, unasked as in the program, or only when its code is the one --accept-pairing
names.
</source>
        <translation>
DEVICE — это --port N (Tesmo) или --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (семейства Vorla
по Bluetooth; «scan» выводит их список). Прибор Vorla сначала сопрягается: классический показывает код
для сравнения, который запрашивается в терминале или заранее подтверждается через --accept-pairing NNNNNN;
прибор Low Energy подтверждается при подключении, без запроса, как в программе, или только если его код
совпадает с указанным в --accept-pairing.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Параметры:
</translation>
    </message>
    <message>
        <source>%1: ended by %2; the command was not completed</source>
        <translation>%1: завершено сигналом %2; команда не выполнена до конца</translation>
    </message>
    <message>
        <source>%1: missing argument (%1 %2)</source>
        <translation>%1: не хватает аргумента (%1 %2)</translation>
    </message>
    <message>
        <source>%1: surplus argument &quot;%2&quot;</source>
        <translation>%1: лишний аргумент «%2»</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Reads out, sets and downloads the logs of VELK pressure gauges without windows.

Commands:
</source>
        <translation>Использование: %1 COMMAND [DEVICE] [ARGUMENTS] [параметры]

Считывает, настраивает манометры VELK и скачивает их логи без окон.

Команды:
</translation>
    </message>
    <message>
        <source>
DEVICE is --port N (Tesmo), or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
&quot;%1 COMMAND --help&quot; describes a command. Exit status: 0 done, 1 the instrument, its link or a file failed, 2 wrong usage,
3 a test program&apos;s verdict is &quot;failed&quot;, 4 it is &quot;undetermined&quot;,
128 + N ended by signal N (130 interrupt, 143 terminate, 129 hang-up,
141 the reader of standard output has gone).

Options:
  --help       show this help
  --version    show the program&apos;s version
  --language   de|en|es|fr|it|ru|pl: the language of the messages and the help

Environment:
  VELKQVT_BLUETOOTH=virtual  use the virtual Bluetooth radio with simulated Vorla instruments instead of BlueZ
  XDG_RUNTIME_DIR            links comN in its folder velk-qvt/ports/ map COM numbers to serial devices
</source>
        <translation>
DEVICE — это --port N (Tesmo) или --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
«%1 COMMAND --help» описывает команду. Код завершения: 0 выполнено, 1 сбой прибора, связи с ним или файла, 2 неверный вызов,
3 заключение программы испытания «не выдержано», 4 «не определено»,
128 + N завершено сигналом N (130 прерывание, 143 завершение, 129 разрыв связи,
141 читатель стандартного вывода пропал).

Параметры:
  --help       показать эту справку
  --version    показать версию программы
  --language   de|en|es|fr|it|ru|pl: язык сообщений и справки

Окружение:
  VELKQVT_BLUETOOTH=virtual  использовать виртуальный Bluetooth-адаптер с имитируемыми приборами Vorla вместо BlueZ
  XDG_RUNTIME_DIR            ссылки comN в его папке velk-qvt/ports/ сопоставляют номера COM последовательным устройствам
</translation>
    </message>
    <message>
        <source>no command given (see %1 --help)</source>
        <translation>команда не указана (см. %1 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see %2 --help)</source>
        <translation>неизвестная команда «%1» (см. %2 --help)</translation>
    </message>
    <message>
        <source>%1: ended by %2 after the command had completed</source>
        <translation>%1: завершено сигналом %2 после выполнения команды</translation>
    </message>
    <message>
        <source>%1: ended by SIGPIPE: standard output has no reader any more</source>
        <translation>%1: завершено сигналом SIGPIPE: у стандартного вывода больше нет читателя</translation>
    </message>
    <message>
        <source>the log archive is switched off (VELKQVT_ARCHIVE=off)</source>
        <translation>архив логов отключён (VELKQVT_ARCHIVE=off)</translation>
    </message>
    <message>
        <source>entry (a column holds more than the program writes)</source>
        <translation>запись (столбец содержит больше, чем пишет программа)</translation>
    </message>
    <message>
        <source>digest (header and records match their own: the stored digest, or the family or origin it covers, was changed)</source>
        <translation>контрольная сумма (заголовок и записи данных соответствуют своей: изменена сохранённая сумма или семейство либо происхождение, которые она охватывает)</translation>
    </message>
    <message>
        <source>log %1 of the archive is damaged and %2: it differs from its digest in %3</source>
        <translation>лог %1 в архиве повреждён и %2: он расходится со своей контрольной суммой в %3</translation>
    </message>
    <message>
        <source>not archived: %1</source>
        <translation>не архивировано: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>параметр --%1 указан дважды</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>параметр --%1 не принимает значения</translation>
    </message>
    <message>
        <source>option --%1 needs a value (%2)</source>
        <translation>параметру --%1 нужно значение (%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: «%2» — не целое число от %3 до %4</translation>
    </message>
    <message>
        <source>not archived: the log archive is switched off</source>
        <translation>не архивировано: архив логов отключён</translation>
    </message>
    <message>
        <source>kept in the log archive as calibration %1, certificate %2</source>
        <translation>сохранено в архиве логов как калибровка %1, сертификат %2</translation>
    </message>
    <message>
        <source>certificate %1 written to %2</source>
        <translation>сертификат %1 записан в %2</translation>
    </message>
    <message>
        <source>give either --port (Tesmo) or --address with --family (Vorla), not both</source>
        <translation>укажите либо --port (Tesmo), либо --address с --family (Vorla), но не оба</translation>
    </message>
    <message>
        <source>--accept-pairing belongs to a Vorla instrument (--address)</source>
        <translation>--accept-pairing относится к прибору Vorla (--address)</translation>
    </message>
    <message>
        <source>a Vorla instrument needs both --address and --family</source>
        <translation>прибору Vorla нужны и --address, и --family</translation>
    </message>
    <message>
        <source>--family: &quot;%1&quot; is not one of vorla, vorlasf6</source>
        <translation>--family: «%1» — не vorla и не vorlasf6</translation>
    </message>
    <message>
        <source>--address: &quot;%1&quot; is not a Bluetooth address AA:BB:CC:DD:EE:FF</source>
        <translation>--address: «%1» — не адрес Bluetooth AA:BB:CC:DD:EE:FF</translation>
    </message>
    <message>
        <source>--accept-pairing: &quot;%1&quot; is not the six-digit code the instrument shows</source>
        <translation>--accept-pairing: «%1» — не шестизначный код, который показывает прибор</translation>
    </message>
    <message>
        <source>%1 is a command for a Tesmo (--port)</source>
        <translation>%1 — команда для Tesmo (--port)</translation>
    </message>
    <message>
        <source>no instrument given: use --port N (Tesmo) or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</source>
        <translation>прибор не указан: используйте --port N (Tesmo) или --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</translation>
    </message>
    <message>
        <source>%1 is a command for a Vorla instrument (--address, --family)</source>
        <translation>%1 — команда для прибора Vorla (--address, --family)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is a folder</source>
        <translation>не удаётся записать «%1»: это папка</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>сигналом %1</translation>
    </message>
    <message>
        <source>--%1: at most %2 characters</source>
        <translation>--%1: не более %2 символов</translation>
    </message>
    <message>
        <source>PDF: company</source>
        <translation>PDF: компания</translation>
    </message>
    <message>
        <source>PDF: technician</source>
        <translation>PDF: специалист</translation>
    </message>
    <message>
        <source>PDF: customer</source>
        <translation>PDF: заказчик</translation>
    </message>
    <message>
        <source>PDF: site</source>
        <translation>PDF: объект</translation>
    </message>
    <message>
        <source>PDF: test object</source>
        <translation>PDF: объект испытания</translation>
    </message>
    <message>
        <source>the protocol is not kept in the archive: %1</source>
        <translation>протокол не сохраняется в архиве: %1</translation>
    </message>
    <message>
        <source>%1 is a setting of the Vorla families; a Tesmo has none</source>
        <translation>%1 — настройка семейств Vorla; у Tesmo её нет</translation>
    </message>
    <message>
        <source>%1 is a setting of the Tesmo; a Vorla instrument has none</source>
        <translation>%1 — настройка Tesmo; у прибора Vorla её нет</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer</source>
        <translation>%1 нет на этом компьютере</translation>
    </message>
    <message>
        <source>%1: the instrument is still sending an earlier transfer (a download that was cut off); waiting until it ends, at most %2 min</source>
        <translation>%1: прибор ещё передаёт прежнюю передачу (прерванное скачивание); ожидание её окончания, не более %2 мин</translation>
    </message>
    <message>
        <source>%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on</source>
        <translation>%1: прежняя передача закончилась через %2 с (%3 байт отброшено); продолжаем</translation>
    </message>
    <message>
        <source>the instrument on %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>прибор на %1 — не %2 (он отвечает «%3»)</translation>
    </message>
    <message>
        <source>%1: the command cannot be written (command %2)</source>
        <translation>%1: команду невозможно записать (команда %2)</translation>
    </message>
    <message>
        <source>%1 (command %2)</source>
        <translation>%1 (команда %2)</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 ms (command %3)</source>
        <translation>нет ответа от %1 в течение %2 мс (команда %3)</translation>
    </message>
    <message>
        <source>%1 closed the link after %2 s, before the answer was complete (command %3)</source>
        <translation>%1 закрыл связь через %2 с, до того как ответ был полным (команда %3)</translation>
    </message>
    <message>
        <source>answer from %1 too long: more than %2 bytes without an end (command %3)</source>
        <translation>ответ от %1 слишком длинный: более %2 байт без конца (команда %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: it stopped before its end and nothing followed for %2 ms (command %3)</source>
        <translation>искажённый ответ от %1: он оборвался до конца, и в течение %2 мс ничего не пришло (команда %3)</translation>
    </message>
    <message>
        <source>%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest log takes; nothing was sent (command %3)</source>
        <translation>%1: прибор передавал прежнюю передачу %2 с, дольше, чем длится его самый большой лог; ничего не отправлено (команда %3)</translation>
    </message>
    <message>
        <source>instrument refused %1</source>
        <translation>прибор отклонил %1</translation>
    </message>
    <message>
        <source>%1: %2 (answer to %3)</source>
        <translation>%1: %2 (ответ на %3)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: test program left out: %1</source>
        <translation>velk-qvt-cli: программа испытания пропущена: %1</translation>
    </message>
    <message>
        <source>no test program &quot;%1&quot; (there are: %2; &quot;test list&quot; shows them)</source>
        <translation>нет программы испытания «%1» (есть: %2; «test list» показывает их)</translation>
    </message>
    <message>
        <source>judge the log by this test program</source>
        <translation>оценить лог по этой программе испытания</translation>
    </message>
    <message>
        <source>an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>входной параметр программы (повторить для каждого; «test show PROGRAM» их называет)</translation>
    </message>
    <message>
        <source>phase N (from 1) starts at T instead of where the curve shows it (repeatable)</source>
        <translation>фаза N (с 1) начинается в T, а не там, где её показывает кривая (можно повторять)</translation>
    </message>
    <message>
        <source>the instrument&apos;s range (upper limit), log&apos;s unit</source>
        <translation>диапазон измерений прибора (верхний предел), единица лога</translation>
    </message>
    <message>
        <source>the instrument&apos;s resolution, log&apos;s unit (else the step of the values)</source>
        <translation>разрешение прибора, единица лога (иначе шаг значений)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no number</source>
        <translation>--%1: «%2» — не число</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not NAME=VALUE</source>
        <translation>--%1: «%2» — не NAME=VALUE</translation>
    </message>
    <message>
        <source>--set: the program %1 has no input &quot;%2&quot; (it has: %3)</source>
        <translation>--set: у программы %1 нет входного параметра «%2» (есть: %3)</translation>
    </message>
    <message>
        <source>--%1 belongs to --program</source>
        <translation>--%1 относится к --program</translation>
    </message>
    <message>
        <source>--resolution: more than 0</source>
        <translation>--resolution: больше 0</translation>
    </message>
    <message>
        <source>--%1 is for a free evaluation; the program sets its own</source>
        <translation>--%1 — для свободной оценки; программа задаёт своё значение</translation>
    </message>
    <message>
        <source>no Bluetooth adapter is available</source>
        <translation>нет доступного адаптера Bluetooth</translation>
    </message>
    <message>
        <source>%1 is not known to the Bluetooth adapter: switch the instrument&apos;s wireless on, bring it in range and run scan</source>
        <translation>%1 неизвестен адаптеру Bluetooth: включите беспроводную связь прибора, поднесите его ближе и выполните scan</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, no %3</source>
        <translation>%1 — это «%2», не %3</translation>
    </message>
    <message>
        <source>no connection to %1 (is the instrument&apos;s wireless on and the instrument in range?)</source>
        <translation>нет соединения с %1 (включена ли беспроводная связь прибора и находится ли он в зоне действия?)</translation>
    </message>
    <message>
        <source>the instrument at %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>прибор по адресу %1 — не %2 (он отвечает «%3»)</translation>
    </message>
    <message>
        <source>pairing with %1 needs the code the instrument shows confirmed: run on a terminal or give --accept-pairing NNNNNN</source>
        <translation>для сопряжения с %1 нужно подтвердить код, который показывает прибор: запустите в терминале или укажите --accept-pairing NNNNNN</translation>
    </message>
    <message>
        <source>pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)</source>
        <translation>сопряжение с %1 отклонено: он показывает код %2, а не %3 (--accept-pairing)</translation>
    </message>
    <message>
        <source>pairing with %1 refused: code %2 not confirmed</source>
        <translation>сопряжение с %1 отклонено: код %2 не подтверждён</translation>
    </message>
    <message>
        <source>pairing with %1 declined (by the instrument or the adapter&apos;s agent)</source>
        <translation>сопряжение с %1 отвергнуто (прибором или агентом адаптера)</translation>
    </message>
    <message>
        <source>pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless on and the instrument in range?)</source>
        <translation>время сопряжения с %1 истекло через %2 с: прибор не ответил (включена ли его беспроводная связь и находится ли он в зоне действия?)</translation>
    </message>
    <message>
        <source>pairing with %1 failed</source>
        <translation>сопряжение с %1 не удалось</translation>
    </message>
    <message>
        <source>the link to %1 dropped (command %2)</source>
        <translation>связь с %1 оборвалась (команда %2)</translation>
    </message>
    <message>
        <source>answer from %1 too long: %2 bytes and no end, more than the answer can have (command %3)</source>
        <translation>ответ от %1 слишком длинный: %2 байт и нет конца, больше, чем может быть в ответе (команда %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)</source>
        <translation>искажённый ответ от %1: пришло %2 байт, затем ничего в течение %3 мс (команда %4)</translation>
    </message>
    <message>
        <source>%1: the transfer stopped after %2 of %3 values (%4)</source>
        <translation>%1: передача остановилась после %2 из %3 значений (%4)</translation>
    </message>
    <message>
        <source>the link dropped</source>
        <translation>связь оборвалась</translation>
    </message>
    <message>
        <source>nothing more came for %1 ms</source>
        <translation>в течение %1 мс больше ничего не пришло</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не удаётся писать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output, %1 is incomplete: %2</source>
        <translation>не удаётся писать в стандартный вывод, %1 неполон: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Изготовитель</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Date of manufacture</source>
        <translation>Дата изготовления</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Версия аппаратной части</translation>
    </message>
    <message>
        <source>Serial number board</source>
        <translation>Серийный номер платы</translation>
    </message>
    <message>
        <source>Serial number sensor</source>
        <translation>Серийный номер датчика</translation>
    </message>
    <message>
        <source>Battery (%)</source>
        <translation>Батарея (%)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>Display light</source>
        <translation>Подсветка дисплея</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Часы работы</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Firmware version sensor</source>
        <translation>Версия прошивки датчика</translation>
    </message>
    <message>
        <source>Hardware version sensor</source>
        <translation>Версия аппаратной части датчика</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Тег прибора</translation>
    </message>
    <message>
        <source>Zero button locked</source>
        <translation>Кнопка Zero заблокирована</translation>
    </message>
    <message>
        <source>Menu button locked</source>
        <translation>Кнопка меню заблокирована</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Прибор заблокирован</translation>
    </message>
    <message>
        <source>Logger locked</source>
        <translation>Логгер заблокирован</translation>
    </message>
    <message>
        <source>Adjustment locked</source>
        <translation>Юстировка заблокирована</translation>
    </message>
    <message>
        <source>show the instrument&apos;s identification and general settings</source>
        <translation>показать идентификацию и общие настройки прибора</translation>
    </message>
    <message>
        <source>one JSON object instead of lines of text</source>
        <translation>один объект JSON вместо строк текста</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Логи</translation>
    </message>
    <message>
        <source>Memory used (%)</source>
        <translation>Занято памяти (%)</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>running</source>
        <translation>идёт</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлена</translation>
    </message>
    <message>
        <source>really delete (required)</source>
        <translation>действительно удалить (обязательно)</translation>
    </message>
    <message>
        <source>Deleted logs cannot be brought back; the command runs only with --yes.</source>
        <translation>Удалённые логи нельзя вернуть; команда выполняется только с --yes.</translation>
    </message>
    <message>
        <source>%1 deletes logs for good: add --yes to go ahead</source>
        <translation>%1 удаляет логи безвозвратно: добавьте --yes, чтобы продолжить</translation>
    </message>
    <message>
        <source>show the number of logs, the memory use and the logger settings</source>
        <translation>показать число логов, занятость памяти и настройки логгера</translation>
    </message>
    <message>
        <source>start logging</source>
        <translation>начать запись</translation>
    </message>
    <message>
        <source>stop logging</source>
        <translation>остановить запись</translation>
    </message>
    <message>
        <source>delete the last log (needs --yes)</source>
        <translation>удалить последний лог (нужен --yes)</translation>
    </message>
    <message>
        <source>delete every log (needs --yes)</source>
        <translation>удалить все логи (нужен --yes)</translation>
    </message>
    <message>
        <source>list the serial ports (number, device, friendly name)</source>
        <translation>вывести последовательные порты (номер, устройство, понятное имя)</translation>
    </message>
    <message>
        <source>One line per port, tab-separated, as the connection dialog lists them:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</source>
        <translation>По строке на порт, через табуляцию, как их перечисляет диалог подключения:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>list the Vorla instruments in Bluetooth range (address, name, type)</source>
        <translation>вывести приборы Vorla в зоне действия Bluetooth (адрес, имя, тип)</translation>
    </message>
    <message>
        <source>A classic inquiry as the wireless monitor runs it; lists the devices whose name holds the family&apos;s name (HTM4400, RXD700M), one line each, tab-separated.</source>
        <translation>Классический поиск, как его выполняет беспроводной монитор; выводит устройства, в имени которых есть имя семейства (HTM4400, RXD700M), по строке на каждое, через табуляцию.</translation>
    </message>
    <message>
        <source>length of the inquiry (default 6)</source>
        <translation>длительность поиска (по умолчанию 6)</translation>
    </message>
    <message>
        <source>only this family</source>
        <translation>только это семейство</translation>
    </message>
    <message>
        <source>--include: &quot;%1&quot; is not one of adjustment, tag</source>
        <translation>--include: «%1» — не adjustment и не tag</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: записано (%2)</translation>
    </message>
    <message>
        <source>%1: would be written (%2 -&gt; %3)</source>
        <translation>%1: было бы записано (%2 -&gt; %3)</translation>
    </message>
    <message>
        <source>%1 of %2 settings of the profile do not hold on the instrument</source>
        <translation>%1 из %2 настроек профиля не действуют на приборе</translation>
    </message>
    <message>
        <source>profile: save, diff or apply, then FILE</source>
        <translation>profile: save, diff или apply, затем FILE</translation>
    </message>
    <message>
        <source>--include is for profile save</source>
        <translation>--include — для profile save</translation>
    </message>
    <message>
        <source>--dry-run is for profile apply</source>
        <translation>--dry-run — для profile apply</translation>
    </message>
    <message>
        <source>--json is for profile diff and apply</source>
        <translation>--json — для profile diff и apply</translation>
    </message>
    <message>
        <source>the instrument&apos;s settings saved to a file, compared with it, written from it</source>
        <translation>настройки прибора: сохранить в файл, сравнить с ним, записать из него</translation>
    </message>
    <message>
        <source>&quot;profile save FILE&quot; reads every setting of the instrument that a profile holds (units, alarms, logger,
auto-off, language …; never PINs, serial number, date or time) into the JSON file FILE; --include adds the
sensor adjustment (offset, span) and the tag, which belong to one instrument. Its origin record names the
instrument&apos;s serial number and firmware, the time of saving and the program version; it is never written.
&quot;profile diff FILE&quot; lists the settings in which the instrument differs from the profile (nothing when it
matches). &quot;profile apply FILE&quot; writes those settings in the order the instrument needs (units before the
values given in them), reads each back and lists what it did; --dry-run only lists what it would write.
The whole profile is checked before anything is sent: a profile of another family or model, or of a newer
format, is refused; a setting the instrument cannot take (a unit it does not offer, an unknown key) is
named and skipped. Exit status of apply: 0 when every setting of the profile holds afterwards, 1 when any
was refused, skipped or could not be read back.</source>
        <translation>«profile save FILE» считывает в JSON-файл FILE каждую настройку прибора, которая есть в профиле (единицы,
аварийные сигналы, логгер, автовыключение, язык …; никогда PIN-коды, серийный номер, дату или время);
--include добавляет юстировку датчика (смещение, диапазон) и тег, которые принадлежат одному прибору. Его
запись о происхождении называет серийный номер и прошивку прибора, время сохранения и версию программы;
она никогда не записывается в прибор. «profile diff FILE» выводит настройки, в которых прибор отличается от
профиля (ничего, если совпадает). «profile apply FILE» записывает эти настройки в порядке, нужном прибору
(единицы до значений, заданных в них), считывает каждую обратно и выводит, что сделано; --dry-run только
выводит, что было бы записано. Весь профиль проверяется до отправки чего-либо: профиль другого семейства или
модели либо более нового формата отклоняется; настройка, которую прибор не может принять (единица, которой у
него нет, неизвестный ключ), называется и пропускается. Код завершения apply: 0, если после этого действует
каждая настройка профиля, 1, если какая-либо была отклонена, пропущена или не считалась обратно.</translation>
    </message>
    <message>
        <source>save: also adjustment and/or tag (comma-separated)</source>
        <translation>save: также юстировка и/или тег (через запятую)</translation>
    </message>
    <message>
        <source>apply: send nothing, list what would be written</source>
        <translation>apply: ничего не отправлять, вывести, что было бы записано</translation>
    </message>
    <message>
        <source>diff, apply: one JSON array instead of lines of text</source>
        <translation>diff, apply: один массив JSON вместо строк текста</translation>
    </message>
    <message>
        <source>Settings:
</source>
        <translation>Настройки:
</translation>
    </message>
    <message>
        <source>read one setting of the instrument</source>
        <translation>прочитать одну настройку прибора</translation>
    </message>
    <message>
        <source>change one setting of the instrument and show what it holds then</source>
        <translation>изменить одну настройку прибора и показать, что в ней затем хранится</translation>
    </message>
    <message>
        <source>
Values are the display texts of the configuration window (&quot;psi&quot;, &quot;15min&quot;); numbers with a point.</source>
        <translation>
Значения — это тексты окна конфигурации («psi», «15min»); числа с точкой.</translation>
    </message>
    <message>
        <source>--decimal: &quot;%1&quot; is not one character</source>
        <translation>--decimal: «%1» — не один символ</translation>
    </message>
    <message>
        <source>--time-format and --date-format need a pattern</source>
        <translation>--time-format и --date-format требуют шаблона</translation>
    </message>
    <message>
        <source>--encoding: &quot;%1&quot; is none of ansi, utf-8-bom</source>
        <translation>--encoding: «%1» — не ansi и не utf-8-bom</translation>
    </message>
    <message>
        <source>--xlsx names a file (a workbook does not go to standard output)</source>
        <translation>--xlsx задаёт файл (книга Excel не выводится в стандартный вывод)</translation>
    </message>
    <message>
        <source>leave error readings empty (default: the value the instrument stored, mostly 0)</source>
        <translation>оставлять ошибочные значения пустыми (по умолчанию: значение, сохранённое прибором, чаще всего 0)</translation>
    </message>
    <message>
        <source>decimal separator (default: the locale&apos;s)</source>
        <translation>десятичный разделитель (по умолчанию: из локали)</translation>
    </message>
    <message>
        <source>column separator, any text (default &quot;;&quot;)</source>
        <translation>разделитель столбцов, любой текст (по умолчанию «;»)</translation>
    </message>
    <message>
        <source>time pattern (default hh:mm:ss.zzz)</source>
        <translation>шаблон времени (по умолчанию hh:mm:ss.zzz)</translation>
    </message>
    <message>
        <source>date pattern (default: the locale&apos;s)</source>
        <translation>шаблон даты (по умолчанию: из локали)</translation>
    </message>
    <message>
        <source>ansi (the locale&apos;s code page, the default) or utf-8-bom (UTF-8 with byte-order mark)</source>
        <translation>ansi (кодовая страница локали, по умолчанию) или utf-8-bom (UTF-8 с меткой порядка байтов)</translation>
    </message>
    <message>
        <source>time stamps with a date as ISO 8601 with the computer&apos;s offset (2026-03-03T08:00:00.000+01:00)</source>
        <translation>метки времени с датой в ISO 8601 со смещением компьютера (2026-03-03T08:00:00.000+01:00)</translation>
    </message>
    <message>
        <source>the CSV</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Лог %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Лог</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Log name</source>
        <translation>Имя лога</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Записи данных</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Интервал (с)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Measurand</source>
        <translation>Измеряемая величина</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Единица давления</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Пользовательская единица</translation>
    </message>
    <message>
        <source>log %1 does not exist: the instrument holds %2 log(s)</source>
        <translation>лога %1 нет: в приборе логов: %2</translation>
    </message>
    <message>
        <source>Archive id</source>
        <translation>ID в архиве</translation>
    </message>
    <message>
        <source>with --all, --csv and --xlsx name an existing folder (&quot;%1&quot; is none)</source>
        <translation>с --all параметры --csv и --xlsx задают существующую папку («%1» ею не является)</translation>
    </message>
    <message>
        <source>download: missing argument (download N, or --all)</source>
        <translation>download: не хватает аргумента (download N или --all)</translation>
    </message>
    <message>
        <source>--all downloads every log: give no log number</source>
        <translation>--all скачивает все логи: не указывайте номер лога</translation>
    </message>
    <message>
        <source>log number</source>
        <translation>номер лога</translation>
    </message>
    <message>
        <source>download log N: its header, and its values as the CSV export writes them</source>
        <translation>скачать лог N: его заголовок и значения в том виде, в каком их пишет экспорт CSV</translation>
    </message>
    <message>
        <source>The header goes to standard output, the values to the CSV file (--csv FILE; &quot;-&quot; writes only the CSV to
standard output; without --csv it follows the header). The file is the logger page&apos;s CSV export: the same
defaults as its export dialog (decimal separator and date pattern of the locale, &quot;;&quot;, hh:mm:ss.zzz).
It is written in full or not at all. With --all every log goes into a file of its own, &quot;Log N.csv&quot; in
the folder --csv names (default: the current folder).
--xlsx writes the log as a spreadsheet workbook beside (or in place of) the CSV: the times as date-time
cells, the values as numbers with their units in the titles, error readings as empty cells with a note,
and a sheet &quot;Log&quot; with the header, the instrument and the log&apos;s digest; with --all, --xlsx names the
folder of the workbooks &quot;Log N.xlsx&quot;.
Each complete log is stored in the log archive first (see &quot;archive&quot;; --no-archive skips it); an archive
that cannot be written is told on standard error and the download goes on.</source>
        <translation>Заголовок выводится в стандартный вывод, значения — в CSV-файл (--csv FILE; «-» пишет в стандартный вывод
только CSV; без --csv он следует за заголовком). Файл — это экспорт CSV страницы логгера: те же значения по
умолчанию, что и в его диалоге экспорта (десятичный разделитель и шаблон даты из локали, «;», hh:mm:ss.zzz).
Он записывается целиком или не записывается вовсе. С --all каждый лог попадает в отдельный файл «Log N.csv»
в папке, которую задаёт --csv (по умолчанию: текущая папка).
--xlsx записывает лог как книгу Excel рядом с CSV (или вместо него): время — ячейками даты и времени,
значения — числами с единицами в заголовках, ошибочные значения — пустыми ячейками с примечанием, и лист
«Log» с заголовком, прибором и контрольной суммой лога; с --all параметр --xlsx задаёт папку книг
«Log N.xlsx».
Каждый полный лог сначала сохраняется в архиве логов (см. «archive»; --no-archive пропускает это); архив,
в который нельзя записать, сообщается в стандартный поток ошибок, и скачивание продолжается.</translation>
    </message>
    <message>
        <source>write the values to this CSV file</source>
        <translation>записать значения в этот CSV-файл</translation>
    </message>
    <message>
        <source>write the log to this workbook (.xlsx)</source>
        <translation>записать лог в эту книгу Excel (.xlsx)</translation>
    </message>
    <message>
        <source>download every log, one file each</source>
        <translation>скачать все логи, по файлу на каждый</translation>
    </message>
    <message>
        <source>do not store the log in the log archive</source>
        <translation>не сохранять лог в архиве логов</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration (seconds, or a number with s, m or h)</source>
        <translation>%1: «%2» — не длительность (секунды или число с s, m или h)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range</source>
        <translation>%1: «%2» вне допустимого диапазона</translation>
    </message>
    <message>
        <source>--interval: at least %1 s</source>
        <translation>--interval: не менее %1 с</translation>
    </message>
    <message>
        <source>watch records into one file: --csv or --xlsx</source>
        <translation>watch записывает в один файл: --csv или --xlsx</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the recording ends, the readings go on</source>
        <translation>velk-qvt-cli: %1; запись заканчивается, показания продолжаются</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the readings are not stored in the log archive</source>
        <translation>velk-qvt-cli: %1; показания не сохраняются в архиве логов</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; asking again every %2 s</source>
        <translation>velk-qvt-cli: %1; повторный запрос каждые %2 с</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 answers again</source>
        <translation>velk-qvt-cli: %1 снова отвечает</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 values, %2 without answer</source>
        <translation>velk-qvt-cli: значений: %1, без ответа: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as ID %1</source>
        <translation>velk-qvt-cli: сохранено в архиве логов под ID %1</translation>
    </message>
    <message>
        <source>the recording &quot;%1&quot; ended early</source>
        <translation>запись «%1» закончилась досрочно</translation>
    </message>
    <message>
        <source>the readings were not all stored in the log archive</source>
        <translation>не все показания сохранены в архиве логов</translation>
    </message>
    <message>
        <source>give one --family for every --address (or one for all)</source>
        <translation>укажите один --family для каждого --address (или один для всех)</translation>
    </message>
    <message>
        <source>give one --accept-pairing for every --address (or one for all)</source>
        <translation>укажите один --accept-pairing для каждого --address (или один для всех)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>watch of several instruments records into a file, not standard output</source>
        <translation>watch нескольких приборов записывает в файл, а не в стандартный вывод</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 connected on %2%3</source>
        <translation>velk-qvt-cli: %1 подключён через %2%3</translation>
    </message>
    <message>
        <source> (its clock %1 s off)</source>
        <translation> (его часы расходятся на %1 с)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 silent: %2</source>
        <translation>velk-qvt-cli: %1 молчит: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 away (%2); connecting again</source>
        <translation>velk-qvt-cli: %1 пропал (%2); повторное подключение</translation>
    </message>
    <message>
        <source>%1: %2 values, %3 without answer</source>
        <translation>%1: значений: %2, без ответа: %3</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 rows; %2</source>
        <translation>velk-qvt-cli: строк: %1; %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as the set &quot;%1&quot;, ID %2</source>
        <translation>velk-qvt-cli: сохранено в архиве логов как набор «%1», ID %2</translation>
    </message>
    <message>
        <source>show the live values as they come (and record them)</source>
        <translation>показывать текущие значения по мере поступления (и записывать их)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s, at least 0.1 s)</source>
        <translation>время между показаниями (по умолчанию 0.5 с, не менее 0.1 с)</translation>
    </message>
    <message>
        <source>end after this time (default: until Ctrl+C)</source>
        <translation>закончить через это время (по умолчанию: до Ctrl+C)</translation>
    </message>
    <message>
        <source>record the readings as a CSV file (&quot;-&quot;: standard output)</source>
        <translation>записывать показания в CSV-файл («-»: стандартный вывод)</translation>
    </message>
    <message>
        <source>record the readings as a workbook (.xlsx), complete when the run ends</source>
        <translation>записывать показания в книгу Excel (.xlsx), полную по окончании</translation>
    </message>
    <message>
        <source>one JSON object per line instead of text</source>
        <translation>один объект JSON на строку вместо текста</translation>
    </message>
    <message>
        <source>store the readings in the log archive as a recording</source>
        <translation>сохранить показания в архиве логов как запись</translation>
    </message>
    <message>
        <source>register %1: &quot;%2&quot; is no %3</source>
        <translation>register %1: «%2» — не %3</translation>
    </message>
    <message>
        <source>--date: &quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>--date: «%1» — не дата (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Point	Site	Object	Name	Kind	Tag	Charge kg	Added kg	Recovered kg</source>
        <translation>Точка	Объект размещения	Объект	Имя	Вид	Тег	Заправка кг	Добавлено кг	Возвращено кг</translation>
    </message>
    <message>
        <source>measuring point</source>
        <translation>точка измерения</translation>
    </message>
    <message>
        <source>the register holds no measuring point %1</source>
        <translation>в реестре нет точки измерения %1</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Nominal charge</source>
        <translation>Номинальная масса заправки</translation>
    </message>
    <message>
        <source>Rated density</source>
        <translation>Номинальная плотность заполнения</translation>
    </message>
    <message>
        <source>Alarm density</source>
        <translation>Плотность аварийного сигнала</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Возвращено</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Дата аварийного сигнала</translation>
    </message>
    <message>
        <source>not in sight</source>
        <translation>не предвидится</translation>
    </message>
    <message>
        <source>Entry	Date	Kind	kg	Cylinder	Company	Certificate	State</source>
        <translation>Запись	Дата	Вид	кг	Баллон	Компания	Сертификат	Состояние</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>действует</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>удалена</translation>
    </message>
    <message>
        <source>corrected by %1</source>
        <translation>исправлена записью %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>--leaking and --tight: one or the other</source>
        <translation>--leaking и --tight: только одно из двух</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no entry of the archive</source>
        <translation>--%1: «%2» — не запись архива</translation>
    </message>
    <message>
        <source>register entry</source>
        <translation>запись реестра</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>the register holds no current %1 %2</source>
        <translation>в реестре нет действующей записи «%1» %2</translation>
    </message>
    <message>
        <source>register correct-point: the kind of a measuring point is not corrected; delete it and add the point anew</source>
        <translation>register correct-point: вид точки измерения не исправляется; удалите её и добавьте точку заново</translation>
    </message>
    <message>
        <source>the register holds no gas entry %1</source>
        <translation>в реестре нет записи о газе %1</translation>
    </message>
    <message>
        <source>the register holds no leak check %1</source>
        <translation>в реестре нет испытания на герметичность %1</translation>
    </message>
    <message>
        <source>register %1: --kg KG is needed</source>
        <translation>register %1: нужен --kg KG</translation>
    </message>
    <message>
        <source>archive id</source>
        <translation>ID в архиве</translation>
    </message>
    <message>
        <source>log %1: its tag names no single measuring point; give POINT</source>
        <translation>лог %1: его тег не указывает на единственную точку измерения; укажите POINT</translation>
    </message>
    <message>
        <source>register delete hides the entry for good: add --yes to go ahead</source>
        <translation>register delete скрывает запись навсегда: добавьте --yes, чтобы продолжить</translation>
    </message>
    <message>
        <source>register delete: --reason TEXT is needed, the journal records why</source>
        <translation>register delete: нужен --reason TEXT, журнал записывает причину</translation>
    </message>
    <message>
        <source>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]</source>
        <translation>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID или export [OBJECT...]</translation>
    </message>
    <message>
        <source>register export: --pdf FILE and/or --csv FILE (&quot;-&quot;: standard output)</source>
        <translation>register export: --pdf FILE и/или --csv FILE («-»: стандартный вывод)</translation>
    </message>
    <message>
        <source>the register holds no object %1</source>
        <translation>в реестре нет объекта %1</translation>
    </message>
    <message>
        <source>the archive&apos;s journal differs from what it recorded: %1</source>
        <translation>журнал архива расходится с тем, что он записал: %1</translation>
    </message>
    <message>
        <source>the equipment register: sites, objects, measuring points, SF6 gas added and recovered, leak checks, and its record sheet for the authority</source>
        <translation>реестр оборудования: объекты размещения, объекты, точки измерения, добавленный и возвращённый газ SF6, испытания на герметичность и выписка из реестра для надзорного органа</translation>
    </message>
    <message>
        <source>The register lives in the log archive: sites, objects (a switchgear bay, a gas line, a water main section)
and their measuring points (an SF6 compartment with its nominal charge in kg, rated filling and alarm
density in kg/m³; a line with its volume and material). &quot;add-gas&quot; and &quot;recover-gas&quot; record a quantity
of gas (--kg, --date, --cylinder, --company, --certificate), &quot;leak-check&quot; a check (--date, --method,
--leaking, --rate %/year, --density, --protocol ID, --log ID), &quot;assign LOG [POINT]&quot; a log of the archive
to its point (without POINT: the point whose tag the log carries). Nothing is changed in place:
&quot;correct-site SITE&quot;, &quot;correct-object OBJECT&quot;, &quot;correct-point POINT&quot; (the numbers &quot;list&quot; gives),
&quot;correct-gas ENTRY&quot; and &quot;correct-check ENTRY&quot; (the entries&apos; numbers &quot;show&quot; gives) with --reason TEXT
write a new version that names the one it corrects (--name and the options of the entry&apos;s kind; options
not given keep their values), &quot;delete TABLE ID --yes --reason TEXT&quot; hides an entry (tables sites, objects, points,
gas, leak_checks; within five years also --within-retention); the journal records every act. &quot;show&quot;
gives a point&apos;s entries, totals, the leak rate&apos;s trend and the day it would reach its alarm density.
&quot;export [OBJECT...] --pdf FILE --csv FILE&quot; writes the record sheet of the objects named (or of all) with
the journal&apos;s last entry and its SHA-256 at its end. Numbers take &quot;0.2&quot; and &quot;0,2&quot; alike.</source>
        <translation>Реестр хранится в архиве логов: объекты размещения, объекты (ячейка распределительного устройства, газовая
линия, участок водопровода) и их точки измерения (отсек SF6 с номинальной массой заправки в кг, номинальной
плотностью заполнения и плотностью аварийного сигнала в кг/м³; линия с объёмом и материалом). «add-gas» и
«recover-gas» записывают количество газа (--kg, --date, --cylinder, --company, --certificate), «leak-check» —
испытание (--date, --method, --leaking, --rate %/year, --density, --protocol ID, --log ID), «assign LOG
[POINT]» — лог архива к его точке (без POINT: точка, тег которой несёт лог). Ничего не меняется на месте:
«correct-site SITE», «correct-object OBJECT», «correct-point POINT» (номера, которые выдаёт «list»),
«correct-gas ENTRY» и «correct-check ENTRY» (номера записей, которые выдаёт «show») с --reason TEXT пишут
новую версию, называющую исправляемую (--name и параметры вида записи; не указанные параметры сохраняют
значения), «delete TABLE ID --yes --reason TEXT» скрывает запись (таблицы sites, objects, points, gas,
leak_checks; в пределах пяти лет также --within-retention); журнал записывает каждое действие. «show» выдаёт
записи точки, итоги, тренд скорости утечки и день, когда она достигла бы плотности аварийного сигнала.
«export [OBJECT...] --pdf FILE --csv FILE» пишет выписку из реестра для названных объектов (или всех) с
последней записью журнала и её SHA-256 в конце. Числа принимаются как «0.2», так и «0,2».</translation>
    </message>
    <message>
        <source>one JSON value instead of text</source>
        <translation>одно значение JSON вместо текста</translation>
    </message>
    <message>
        <source>correct-site, -object, -point: the new name</source>
        <translation>correct-site, -object, -point: новое имя</translation>
    </message>
    <message>
        <source>add-site: the site&apos;s address</source>
        <translation>add-site: адрес объекта размещения</translation>
    </message>
    <message>
        <source>add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)</source>
        <translation>add-object: bay, gas-line, water-main (bay); add-point: sf6 или line (sf6)</translation>
    </message>
    <message>
        <source>add-point: the tag an instrument carries there</source>
        <translation>add-point: тег, который там носит прибор</translation>
    </message>
    <message>
        <source>add-point: the gas (SF6)</source>
        <translation>add-point: газ (SF6)</translation>
    </message>
    <message>
        <source>add-point: nominal charge</source>
        <translation>add-point: номинальная масса заправки</translation>
    </message>
    <message>
        <source>add-point: rated filling density</source>
        <translation>add-point: номинальная плотность заполнения</translation>
    </message>
    <message>
        <source>add-point: density of the alarm level</source>
        <translation>add-point: плотность уровня аварийного сигнала</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s volume in litres</source>
        <translation>add-point: объём линии в литрах</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s material</source>
        <translation>add-point: материал линии</translation>
    </message>
    <message>
        <source>add-gas, recover-gas, correct-gas: the quantity</source>
        <translation>add-gas, recover-gas, correct-gas: количество</translation>
    </message>
    <message>
        <source>the day of the work, YYYY-MM-DD (today)</source>
        <translation>день работы, YYYY-MM-DD (сегодня)</translation>
    </message>
    <message>
        <source>the gas cylinder</source>
        <translation>газовый баллон</translation>
    </message>
    <message>
        <source>the company that did the work</source>
        <translation>компания, выполнившая работу</translation>
    </message>
    <message>
        <source>the company&apos;s certificate</source>
        <translation>сертификат компании</translation>
    </message>
    <message>
        <source>leak-check: the method</source>
        <translation>leak-check: метод</translation>
    </message>
    <message>
        <source>leak-check: the result was a leak</source>
        <translation>leak-check: результат — утечка</translation>
    </message>
    <message>
        <source>correct-check: the result was tight after all</source>
        <translation>correct-check: результат всё же — герметично</translation>
    </message>
    <message>
        <source>leak-check: leak rate, % of the charge a year</source>
        <translation>leak-check: скорость утечки, % заправки в год</translation>
    </message>
    <message>
        <source>leak-check: density measured at 20 °C</source>
        <translation>leak-check: плотность, измеренная при 20 °C</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s protocol</source>
        <translation>leak-check: протокол архива</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s log</source>
        <translation>leak-check: лог архива</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>примечание</translation>
    </message>
    <message>
        <source>correct-…, delete: why (required)</source>
        <translation>correct-…, delete: причина (обязательно)</translation>
    </message>
    <message>
        <source>delete: really delete (required)</source>
        <translation>delete: действительно удалить (обязательно)</translation>
    </message>
    <message>
        <source>delete: confirm again for an entry less than five years old</source>
        <translation>delete: подтвердить ещё раз для записи моложе пяти лет</translation>
    </message>
    <message>
        <source>export: the record sheet</source>
        <translation>export: выписка из реестра</translation>
    </message>
    <message>
        <source>export: the CSV file (&quot;-&quot;: standard output)</source>
        <translation>export: CSV-файл («-»: стандартный вывод)</translation>
    </message>
    <message>
        <source>export: language of the record sheet</source>
        <translation>export: язык выписки из реестра</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither yyyy-mm-ddThh:mm:ss nor seconds from the log&apos;s start</source>
        <translation>--%1: «%2» — ни yyyy-mm-ddThh:mm:ss, ни секунды от начала лога</translation>
    </message>
    <message>
        <source>--%1: this log counts its time from its start and has no dates; give seconds from the start</source>
        <translation>--%1: этот лог отсчитывает время от своего начала и не имеет дат; укажите секунды от начала</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1% of the start pressure</source>
        <translation>--allowed-drop: не более %1% начального давления</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1 in the log&apos;s unit</source>
        <translation>--allowed-drop: не более %1 в единице лога</translation>
    </message>
    <message>
        <source>--min-duration: at most %1 seconds</source>
        <translation>--min-duration: не более %1 секунд</translation>
    </message>
    <message>
        <source>the archive holds no log with id %1</source>
        <translation>в архиве нет лога с ID %1</translation>
    </message>
    <message>
        <source>is not evaluated</source>
        <translation>не оценивается</translation>
    </message>
    <message>
        <source>report: give the log number of the instrument</source>
        <translation>report: укажите номер лога прибора</translation>
    </message>
    <message>
        <source>report: give an archive ID, or DEVICE and a log number</source>
        <translation>report: укажите ID в архиве или DEVICE и номер лога</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf требует имени файла</translation>
    </message>
    <message>
        <source>--table: the step is seconds, 0 or more</source>
        <translation>--table: шаг в секундах, 0 или больше</translation>
    </message>
    <message>
        <source>--csv needs a file name: the protocol names the file and its SHA-256</source>
        <translation>--csv требует имени файла: протокол называет файл и его SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive id</source>
        <translation>«%1» — не ID в архиве</translation>
    </message>
    <message>
        <source>the protocol lacks what the test program requires: %1</source>
        <translation>в протоколе нет того, что требует программа испытания: %1</translation>
    </message>
    <message>
        <source>Protocol id</source>
        <translation>ID протокола</translation>
    </message>
    <message>
        <source> (the same protocol made before, written again as kept)</source>
        <translation> (тот же протокол, сделанный ранее, записан снова в сохранённом виде)</translation>
    </message>
    <message>
        <source>Replaces protocol</source>
        <translation>Заменяет протокол</translation>
    </message>
    <message>
        <source>CSV SHA-256</source>
        <translation>SHA-256 CSV-файла</translation>
    </message>
    <message>
        <source>evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a test program, as text, JSON or a PDF protocol</source>
        <translation>оценить период испытания лога (испытание давлением, скорость утечки SF6) или судить его по программе испытания, как текст, JSON или протокол испытания в PDF</translation>
    </message>
    <message>
        <source>The log is the archive&apos;s log ID, or with DEVICE log LOG of the instrument (downloaded and archived first).
Without --from and --to the whole log is evaluated. Times are yyyy-mm-ddThh:mm:ss or seconds from the
log&apos;s start. --allowed-drop gives the pressure test its verdict: in the log&apos;s unit, or with &quot;%&quot; in percent
of the start value. A rise larger than its uncertainty is never a pass. The uncertainty joins the scatter,
the step of the logged values and --accuracy (the instrument&apos;s limit of error, ± in the log&apos;s unit). The SF6
leak rate of gauge values is taken on the absolute pressure: gauge plus --ambient (hPa, 1013.25).
The figures and the PDF are in --language, else in the language the program is set to (else the system&apos;s,
else English). The PDF is written in full or not at all. --csv writes the log&apos;s values beside it, as
&quot;download --csv&quot; writes them, and the protocol prints that file&apos;s SHA-256 (what sha256sum prints for it)
and the archive&apos;s entry of the log; it prints no digest that nobody could check.
--program PROGRAM judges the log by a test program (&quot;test list&quot; names them): its inputs with --set
NAME=VALUE, its phases found on the pressure curve (--phase-start N=T moves one), the instrument held
against the program with --range, --resolution and --accuracy; the exit status is the verdict: 0 passed,
3 failed, 4 undetermined. A PDF that lacks a field the program requires is not written (exit status 2).
The PDF of an archived log is kept in the archive with its digest: the same protocol made again is the
file kept then, byte for byte; one that says something else (another period, party or option) is kept as
a new entry that replaces the one before.</source>
        <translation>Лог — это ID лога в архиве или с DEVICE лог LOG прибора (сначала скачанный и заархивированный).
Без --from и --to оценивается весь лог. Время — yyyy-mm-ddThh:mm:ss или секунды от начала лога.
--allowed-drop даёт испытанию давлением заключение: в единице лога или с «%» в процентах от начального
значения. Рост больше его неопределённости никогда не выдержан. Неопределённость объединяет разброс, шаг
записанных значений и --accuracy (предел погрешности прибора, ± в единице лога). Скорость утечки SF6 по
значениям избыточного давления берётся по абсолютному давлению: избыточное плюс --ambient (гПа, 1013.25).
Показатели и PDF — на языке --language, иначе на языке программы (иначе системы, иначе английском). PDF
записывается целиком или не записывается вовсе. --csv записывает рядом значения лога, как их пишет
«download --csv», а протокол печатает SHA-256 этого файла (то, что выдаёт для него sha256sum) и запись лога
в архиве; он не печатает контрольных сумм, которые никто не смог бы проверить.
--program PROGRAM оценивает лог по программе испытания («test list» называет их): её входные параметры через
--set NAME=VALUE, её фазы, найденные на кривой давления (--phase-start N=T сдвигает одну), прибор,
сопоставленный с программой через --range, --resolution и --accuracy; код завершения — заключение:
0 выдержано, 3 не выдержано, 4 не определено. PDF, в котором нет поля, требуемого программой, не
записывается (код завершения 2).
PDF заархивированного лога сохраняется в архиве с контрольной суммой: тот же протокол, сделанный снова, — это
сохранённый тогда файл, байт в байт; протокол, говорящий иное (другой период, сторона или параметр),
сохраняется как новая запись, заменяющая прежнюю.</translation>
    </message>
    <message>
        <source>start of the test period</source>
        <translation>начало периода испытания</translation>
    </message>
    <message>
        <source>end of the test period</source>
        <translation>конец периода испытания</translation>
    </message>
    <message>
        <source>allowed drop: in the log&apos;s unit, or X%</source>
        <translation>допустимое падение: в единице лога или X%</translation>
    </message>
    <message>
        <source>least test duration in seconds</source>
        <translation>наименьшая длительность испытания в секундах</translation>
    </message>
    <message>
        <source>end pressure referred to the start temperature (absolute pressure only)</source>
        <translation>конечное давление, приведённое к начальной температуре (только абсолютное давление)</translation>
    </message>
    <message>
        <source>SF6 leak rate limit, % per year (0.5)</source>
        <translation>предел скорости утечки SF6, % в год (0.5)</translation>
    </message>
    <message>
        <source>the instrument&apos;s accuracy, ± in the log&apos;s unit</source>
        <translation>точность прибора, ± в единице лога</translation>
    </message>
    <message>
        <source>ambient pressure for SF6 gauge values, hPa (1013.25)</source>
        <translation>давление окружающей среды для значений избыточного давления SF6, гПа (1013.25)</translation>
    </message>
    <message>
        <source>language of the figures and the PDF</source>
        <translation>язык показателей и PDF</translation>
    </message>
    <message>
        <source>write the PDF protocol to FILE</source>
        <translation>записать протокол испытания в PDF в FILE</translation>
    </message>
    <message>
        <source>write the log&apos;s values to FILE beside the PDF; the PDF prints its SHA-256</source>
        <translation>записать значения лога в FILE рядом с PDF; PDF печатает его SHA-256</translation>
    </message>
    <message>
        <source>PDF: add the values of the period, one per S seconds</source>
        <translation>PDF: добавить значения периода, по одному на S секунд</translation>
    </message>
    <message>
        <source>the figures as one JSON object</source>
        <translation>показатели одним объектом JSON</translation>
    </message>
    <message>
        <source>end of the phase before</source>
        <translation>конца предыдущей фазы</translation>
    </message>
    <message>
        <source>end of pressurisation</source>
        <translation>конца набора давления</translation>
    </message>
    <message>
        <source>end of the release</source>
        <translation>конца сброса давления</translation>
    </message>
    <message>
        <source>start of the log</source>
        <translation>начала лога</translation>
    </message>
    <message>
        <source> from the highest value</source>
        <translation> от наибольшего значения</translation>
    </message>
    <message>
        <source> % of the start</source>
        <translation> % от начала</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>no drop beyond the resolution</source>
        <translation>нет падения сверх разрешения</translation>
    </message>
    <message>
        <source>drop%1 at most %2%3</source>
        <translation>падение%1 не более %2%3</translation>
    </message>
    <message>
        <source>drop%1 from %2 to %3%4</source>
        <translation>падение%1 от %2 до %3%4</translation>
    </message>
    <message>
        <source>leak rate at most %1 %/year</source>
        <translation>скорость утечки не более %1 %/год</translation>
    </message>
    <message>
        <source>, a rise expected</source>
        <translation>, ожидается рост</translation>
    </message>
    <message>
        <source>ID	Name	Rule book	Origin</source>
        <translation>ID	Имя	Нормативный документ	Происхождение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Нормативный документ</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <source>Test type</source>
        <translation>Вид испытания</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>the log&apos;s</source>
        <translation>единица лога</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Происхождение</translation>
    </message>
    <message>
        <source>, text</source>
        <translation>, текст</translation>
    </message>
    <message>
        <source>, one of </source>
        <translation>, одно из </translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, от %1 до %2</translation>
    </message>
    <message>
        <source>, default %1</source>
        <translation>, по умолчанию %1</translation>
    </message>
    <message>
        <source>, default &quot;%1&quot;</source>
        <translation>, по умолчанию «%1»</translation>
    </message>
    <message>
        <source>, required</source>
        <translation>, обязательно</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Входной параметр</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Испытательное давление</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>не более </translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>не менее </translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Наибольший пропуск</translation>
    </message>
    <message>
        <source>%1 (%2): %3 min from the %4</source>
        <translation>%1 (%2): %3 мин от %4</translation>
    </message>
    <message>
        <source>, where </source>
        <translation>, где </translation>
    </message>
    <message>
        <source>, release </source>
        <translation>, сброс давления </translation>
    </message>
    <message>
        <source>, starting at </source>
        <translation>, начиная с </translation>
    </message>
    <message>
        <source> at least</source>
        <translation> не менее</translation>
    </message>
    <message>
        <source>; criterion: </source>
        <translation>; критерий: </translation>
    </message>
    <message>
        <source>; where %1: %2 min more, then %3</source>
        <translation>; где %1: ещё %2 мин, затем %3</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Фаза %1</translation>
    </message>
    <message>
        <source>Protocol requires</source>
        <translation>Протокол требует</translation>
    </message>
    <message>
        <source>test: list, show PROGRAM, or run PROGRAM with DEVICE</source>
        <translation>test: list, show PROGRAM или run PROGRAM с DEVICE</translation>
    </message>
    <message>
        <source>the test programs by the rule books: list them, show one, run one live</source>
        <translation>программы испытания по нормативным документам: вывести список, показать одну, выполнить одну вживую</translation>
    </message>
    <message>
        <source>A test program is a file (JSON): the rule book&apos;s inputs, phases, criteria, the instrument it needs and
the fields its protocol requires. The shipped ones are replaced and added to by files in a shared folder
(VELKQVT_TEST_PROGRAMS, else the folder set in the program) and in ~/.local/share/velk-qvt/test-programs/,
the user&apos;s own winning. A file that is not a program is left out and told on standard error with its line
and column. &quot;test show PROGRAM --json&quot; writes the program as its file has it, to copy and correct.
&quot;report ... --program PROGRAM&quot; judges a log by one.
&quot;test run PROGRAM DEVICE --set NAME=VALUE ...&quot; runs one live on the instrument, two readings a second:
the inputs and the instrument (its resolution, accuracy and range against the program) are checked first,
an unfit instrument is refused with the reason (exit status 1); the first phase starts where the pressure
has been built up, each phase is judged as it ends and extended where the program says so. A reading
without answer stops the test&apos;s clock until the instrument answers again; a phase whose gap is longer
than the program allows is invalid. The readings and the test (program, inputs, phases, verdict) are
stored in the log archive as a recording when the test ends; Ctrl+C cancels the test, which is stored as
cancelled. Progress goes to standard error; the result as with report (--json: one JSON object), --pdf
writes the protocol (kept in the archive). Exit status: 0 passed, 3 failed, 4 undetermined or cancelled,
1 the instrument or its link failed, 2 wrong usage.</source>
        <translation>Программа испытания — это файл (JSON): входные параметры, фазы и критерии нормативного документа, нужный ей
прибор и поля, которые требует её протокол. Поставляемые заменяются и дополняются файлами из общей папки
(VELKQVT_TEST_PROGRAMS, иначе папка, заданная в программе) и из ~/.local/share/velk-qvt/test-programs/, причём
файлы пользователя главнее. Файл, который не является программой, пропускается, и об этом сообщается в
стандартный поток ошибок с его строкой и столбцом. «test show PROGRAM --json» пишет программу так, как она есть в
файле, чтобы скопировать и исправить. «report ... --program PROGRAM» оценивает лог по одной из них.
«test run PROGRAM DEVICE --set NAME=VALUE ...» выполняет одну вживую на приборе, два показания в секунду:
сначала проверяются входные параметры и прибор (его разрешение, точность и диапазон против программы),
неподходящий прибор отклоняется с указанием причины (код завершения 1); первая фаза начинается там, где давление
набрано, каждая фаза оценивается по её окончании и продлевается, где так велит программа. Показание без ответа
останавливает часы испытания, пока прибор снова не ответит; фаза с пропуском длиннее, чем допускает программа,
недействительна. Показания и испытание (программа, входные параметры, фазы, заключение) сохраняются в архиве
логов как запись по окончании испытания; Ctrl+C отменяет испытание, которое сохраняется как отменённое. Ход
выполнения выводится в стандартный поток ошибок; результат — как у report (--json: один объект JSON), --pdf
записывает протокол (сохраняется в архиве). Код завершения: 0 выдержано, 3 не выдержано, 4 не определено или
отменено, 1 сбой прибора или связи, 2 неверный вызов.</translation>
    </message>
    <message>
        <source>list: one JSON array; show: the program&apos;s file</source>
        <translation>list: один массив JSON; show: файл программы</translation>
    </message>
    <message>
        <source>language of the programs&apos; names</source>
        <translation>язык названий программ</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)</source>
        <translation>--since: «%1» — не дата (YYYY-MM-DD или YYYY-MM-DDThh:mm:ss)</translation>
    </message>
    <message>
        <source>archive entry %1 holds more than the program ever writes (or nothing where it writes something) and is damaged; its texts are shown cut</source>
        <translation>запись архива %1 содержит больше, чем программа когда-либо пишет (или ничего там, где она что-то пишет), и повреждена; её тексты показаны обрезанными</translation>
    </message>
    <message>
        <source>archive %1: missing argument ID (see &quot;archive list&quot;)</source>
        <translation>archive %1: не хватает аргумента ID (см. «archive list»)</translation>
    </message>
    <message>
        <source>archive export: --csv FILE (or &quot;-&quot; for standard output) or --xlsx FILE is needed</source>
        <translation>archive export: нужен --csv FILE (или «-» для стандартного вывода) или --xlsx FILE</translation>
    </message>
    <message>
        <source>archive export: a CSV file holds one log; several go into --xlsx FILE</source>
        <translation>archive export: CSV-файл вмещает один лог; несколько идут в --xlsx FILE</translation>
    </message>
    <message>
        <source>is not written as data</source>
        <translation>не записывается как данные</translation>
    </message>
    <message>
        <source> (digest computed when the archive took the new format on)</source>
        <translation> (контрольная сумма вычислена при переходе архива на новый формат)</translation>
    </message>
    <message>
        <source>the archive&apos;s journal is broken: %1</source>
        <translation>журнал архива нарушен: %1</translation>
    </message>
    <message>
        <source>%1 row(s) of the archive differ from what the journal recorded</source>
        <translation>строк архива, расходящихся с записями журнала: %1</translation>
    </message>
    <message>
        <source>%1 of %2 log(s) differ from their digests or are missing</source>
        <translation>логов из %2, расходящихся с контрольной суммой или отсутствующих: %1</translation>
    </message>
    <message>
        <source>archive delete hides the log from every list for good: add --yes to go ahead</source>
        <translation>archive delete навсегда скрывает лог из всех списков: добавьте --yes, чтобы продолжить</translation>
    </message>
    <message>
        <source>archive delete: --reason TEXT is needed, the journal records why</source>
        <translation>archive delete: нужен --reason TEXT, журнал записывает причину</translation>
    </message>
    <message>
        <source>log %1 was stored less than %2 years ago and is kept for the authority: add --within-retention as well to delete it all the same</source>
        <translation>лог %1 сохранён менее %2 лет назад и хранится для надзорного органа: добавьте также --within-retention, чтобы всё же удалить его</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: невозможно прочитать (%2)</translation>
    </message>
    <message>
        <source>--unit: &quot;%1&quot; is no unit of pressure, SF6 or density the program knows</source>
        <translation>--unit: «%1» — не известная программе единица давления, SF6 или плотности</translation>
    </message>
    <message>
        <source>--model and --serial: at most 100 characters</source>
        <translation>--model и --serial: не более 100 символов</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>before (the same values)</source>
        <translation>ранее (те же значения)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>the downloaded logs and recordings kept in the log archive: list, export as CSV, verify, delete, import a file</source>
        <translation>скачанные логи и записи в архиве логов: вывести список, экспортировать в CSV, проверить, удалить, импортировать файл</translation>
    </message>
    <message>
        <source>list: only logs of this serial number; import: the logger&apos;s serial number</source>
        <translation>list: только логи с этим серийным номером; import: серийный номер логгера</translation>
    </message>
    <message>
        <source>list: only logs downloaded since DATE</source>
        <translation>list: только логи, скачанные с DATE</translation>
    </message>
    <message>
        <source>export: the workbook (.xlsx)</source>
        <translation>export: книга Excel (.xlsx)</translation>
    </message>
    <message>
        <source>delete: why, as the journal records it (required)</source>
        <translation>delete: причина, как её записывает журнал (обязательно)</translation>
    </message>
    <message>
        <source>delete: confirm again for a log stored less than five years ago</source>
        <translation>delete: подтвердить ещё раз для лога, сохранённого менее пяти лет назад</translation>
    </message>
    <message>
        <source>import: the pressure unit (else the header&apos;s)</source>
        <translation>import: единица давления (иначе из заголовка)</translation>
    </message>
    <message>
        <source>import: °C, °F or K (else the header&apos;s, else °C)</source>
        <translation>import: °C, °F или K (иначе из заголовка, иначе °C)</translation>
    </message>
    <message>
        <source>import: the logger&apos;s model (Import)</source>
        <translation>import: модель логгера (Import)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s range and accuracy are not known: %1</source>
        <translation>velk-qvt-cli: диапазон измерений и точность прибора неизвестны: %1</translation>
    </message>
    <message>
        <source>waiting for the pressure: %1</source>
        <translation>ожидание давления: %1</translation>
    </message>
    <message>
        <source>phase %1/%2 %3%4: %5 to go</source>
        <translation>фаза %1/%2 %3%4: осталось %5</translation>
    </message>
    <message>
        <source> (extended %1 times)</source>
        <translation> (продлена раз: %1)</translation>
    </message>
    <message>
        <source> (no answer: the clock stands still)</source>
        <translation> (нет ответа: часы стоят)</translation>
    </message>
    <message>
        <source>%1 gives no pressure: %2</source>
        <translation>%1 не выдаёт давления: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the test&apos;s clock stands still until %2 answers again</source>
        <translation>velk-qvt-cli: %1; часы испытания стоят, пока %2 снова не ответит</translation>
    </message>
    <message>
        <source>%1 changed its unit from %2 to %3 during the test</source>
        <translation>%1 сменил единицу с %2 на %3 во время испытания</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the test was cancelled</source>
        <translation>velk-qvt-cli: испытание отменено</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the stored recording cannot be read back: %1</source>
        <translation>velk-qvt-cli: сохранённую запись не удаётся прочитать обратно: %1</translation>
    </message>
    <message>
        <source>run: an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>run: входной параметр программы (повторить для каждого; «test show PROGRAM» их называет)</translation>
    </message>
    <message>
        <source>run: write the PDF protocol to FILE</source>
        <translation>run: записать протокол испытания в PDF в FILE</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no limit (a number, or a percentage of the span)</source>
        <translation>%1: «%2» — не предел (число или процент диапазона)</translation>
    </message>
    <message>
        <source>the adjustment is write-protected: give its PIN with --pin</source>
        <translation>юстировка защищена от записи: укажите её PIN через --pin</translation>
    </message>
    <message>
        <source>calibrate needs --sequence A|B|C|basic|FILE</source>
        <translation>calibrate требует --sequence A|B|C|basic|FILE</translation>
    </message>
    <message>
        <source>--sequence: &quot;%1&quot; is neither a sequence (%2) nor a file</source>
        <translation>--sequence: «%1» — ни последовательность (%2), ни файл</translation>
    </message>
    <message>
        <source>A, B, C, basic or the id of one in %1</source>
        <translation>A, B, C, basic или ID одной из %1</translation>
    </message>
    <message>
        <source>calibrate needs the reference: --reference DEVICE or --manual</source>
        <translation>calibrate требует эталон: --reference DEVICE или --manual</translation>
    </message>
    <message>
        <source>--manual: give the reference once with --reference-type, --reference-serial, --reference-certificate and --reference-uncertainty (then they are remembered)</source>
        <translation>--manual: укажите эталон один раз через --reference-type, --reference-serial, --reference-certificate и --reference-uncertainty (затем они запоминаются)</translation>
    </message>
    <message>
        <source>--interval: 0.1 to 60 s</source>
        <translation>--interval: от 0.1 до 60 с</translation>
    </message>
    <message>
        <source>--stable-seconds: 0 to 600</source>
        <translation>--stable-seconds: от 0 до 600</translation>
    </message>
    <message>
        <source>%1 %2 tells no range to check (%3 to %4 %5)</source>
        <translation>%1 %2 не сообщает диапазона для проверки (%3 до %4 %5)</translation>
    </message>
    <message>
        <source>the instrument tells no accuracy: give --tolerance</source>
        <translation>прибор не сообщает точность: укажите --tolerance</translation>
    </message>
    <message>
        <source>--tolerance: more than 0</source>
        <translation>--tolerance: больше 0</translation>
    </message>
    <message>
        <source>%1 did not end within a day</source>
        <translation>%1 не закончилось за сутки</translation>
    </message>
    <message>
        <source>reference value in %1: </source>
        <translation>значение эталона в %1: </translation>
    </message>
    <message>
        <source>reference value</source>
        <translation>значение эталона</translation>
    </message>
    <message>
        <source>the readings give no line to adjust by</source>
        <translation>показания не дают прямой для юстировки</translation>
    </message>
    <message>
        <source>Write the adjustment to %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </source>
        <translation>Записать юстировку в %1 %2: смещение %3 -&gt; %4 %5, диапазон %6 -&gt; %7? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>не подтверждено</translation>
    </message>
    <message>
        <source>the adjustment was not written</source>
        <translation>юстировка не записана</translation>
    </message>
    <message>
        <source>written: offset %1 %2, span %3</source>
        <translation>записано: смещение %1 %2, диапазон %3</translation>
    </message>
    <message>
        <source>point [%1]	reference	instrument	error up	error down	% span	hysteresis	repeatability	U (k=2)	verdict</source>
        <translation>точка [%1]	эталон	прибор	отклонение вверх	отклонение вниз	% диапазона	гистерезис	повторяемость	U (k=2)	заключение</translation>
    </message>
    <message>
        <source>tolerance	±%1 %2 (%3)</source>
        <translation>допуск	±%1 %2 (%3)</translation>
    </message>
    <message>
        <source>reason	%1</source>
        <translation>причина	%1</translation>
    </message>
    <message>
        <source>least squares	gain %1, offset %2 %3; would leave at most %4 %3</source>
        <translation>наименьшие квадраты	коэффициент %1, смещение %2 %3; оставит не более %4 %3</translation>
    </message>
    <message>
        <source>the log archive is switched off</source>
        <translation>архив логов отключён</translation>
    </message>
    <message>
        <source>the archive keeps no calibration %1</source>
        <translation>в архиве нет калибровки %1</translation>
    </message>
    <message>
        <source>calibration %1 no longer is what was kept (its record or certificate changed)</source>
        <translation>калибровка %1 уже не та, что была сохранена (изменена её запись данных или сертификат)</translation>
    </message>
    <message>
        <source>calibrations list takes no further word</source>
        <translation>calibrations list не принимает других слов</translation>
    </message>
    <message>
        <source>	drift %1</source>
        <translation>	дрейф %1</translation>
    </message>
    <message>
        <source>%1	%2 %3	%4	%5	%6	as found %7%8	next due %9%10</source>
        <translation>%1	%2 %3	%4	%5	%6	при поступлении %7%8	следующая %9%10</translation>
    </message>
    <message>
        <source>, adjusted</source>
        <translation>, юстирован</translation>
    </message>
    <message>
        <source> (overdue)</source>
        <translation> (просрочена)</translation>
    </message>
    <message>
        <source>calibration %1 wrote no adjustment</source>
        <translation>калибровка %1 не записала юстировку</translation>
    </message>
    <message>
        <source>calibration %1 is of %2 %3, not of %4 %5</source>
        <translation>калибровка %1 относится к %2 %3, а не к %4 %5</translation>
    </message>
    <message>
        <source>the check kept its offset in %1, which is no pressure unit</source>
        <translation>проверка сохранила смещение в %1, что не является единицей давления</translation>
    </message>
    <message>
        <source>Write back the adjustment of %1 %2 before calibration %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </source>
        <translation>Вернуть юстировку %1 %2 до калибровки %3: смещение %4 -&gt; %5 %6, диапазон %7 -&gt; %8? [y/N] </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
    </message>
    <message>
        <source>offset %1 %2, span %3</source>
        <translation>смещение %1 %2, диапазон %3</translation>
    </message>
    <message>
        <source>calibrations: list, history SERIAL, certificate ID FILE or undo ID</source>
        <translation>calibrations: list, history SERIAL, certificate ID FILE или undo ID</translation>
    </message>
    <message>
        <source>check the instrument against a reference (as found, adjust, as left)</source>
        <translation>проверить прибор по эталону (при поступлении, юстировка, после юстировки)</translation>
    </message>
    <message>
        <source>Runs a calibration sequence (--sequence A, B, C of the DKD-R 6-1, basic of the EURAMET cg-17, the id of a
sequence in ~/.local/share/velk-qvt/calibration-sequences/ or a sequence file) over the instrument&apos;s
range: standard error says which pressure to set; each point is read once both values are stable (the
rule is stated) and held for the sequence&apos;s time. The reference is a second instrument (--reference N:
a Tesmo&apos;s port number, vorla:ADDRESS or vorlasf6:ADDRESS), or its values are typed in at each point
(--manual; its type, serial number, certificate and uncertainty given once are remembered). Per point:
error, error in % of the span, hysteresis, repeatability and the expanded uncertainty (k = 2), judged
against the tolerance (the instrument&apos;s accuracy, or --tolerance: a value in its unit or N% of the span)
by simple acceptance or --guard-band. --adjust computes the offset and span that minimise the errors
(least squares), asks before it writes them (--pin for a write-protected adjustment), then runs the check
again as left. The result is kept in the log archive with its readings, the old adjustment among them.
Exit status: 0 passed, 3 failed, 4 undetermined or cancelled, 1 instrument or link, 2 usage.</source>
        <translation>Выполняет последовательность калибровки (--sequence A, B, C по DKD-R 6-1, basic по EURAMET cg-17, ID
последовательности из ~/.local/share/velk-qvt/calibration-sequences/ или файл последовательности) по
диапазону прибора: стандартный поток ошибок сообщает, какое давление задать; каждая точка считывается, как
только оба значения стабильны (правило указывается), и удерживается в течение времени последовательности.
Эталон — второй прибор (--reference N: номер порта Tesmo, vorla:ADDRESS или vorlasf6:ADDRESS), либо его
значения вводятся в каждой точке (--manual; его тип, серийный номер, сертификат и неопределённость, указанные
один раз, запоминаются). Для каждой точки: отклонение, отклонение в % диапазона, гистерезис, повторяемость и
расширенная неопределённость (k = 2), оцениваемые по допуску (точность прибора или --tolerance: значение в
его единице или N% диапазона) простым принятием или с --guard-band. --adjust вычисляет смещение и диапазон,
минимизирующие отклонения (наименьшие квадраты), спрашивает перед записью (--pin для юстировки, защищённой от
записи), затем повторяет проверку после юстировки. Результат сохраняется в архиве логов с показаниями, в том
числе со старой юстировкой.
Код завершения: 0 выдержано, 3 не выдержано, 4 не определено или отменено, 1 прибор или связь, 2 вызов.</translation>
    </message>
    <message>
        <source>the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS</source>
        <translation>эталонный прибор: PORT, vorla:ADDRESS или vorlasf6:ADDRESS</translation>
    </message>
    <message>
        <source>the reference&apos;s values are typed in at each point</source>
        <translation>значения эталона вводятся в каждой точке</translation>
    </message>
    <message>
        <source>A, B, C, basic, a sequence&apos;s id or a file</source>
        <translation>A, B, C, basic, ID последовательности или файл</translation>
    </message>
    <message>
        <source>the largest error allowed: a value, or N% of the span</source>
        <translation>наибольшее допустимое отклонение: значение или N% диапазона</translation>
    </message>
    <message>
        <source>the instrument&apos;s display step (default from its range)</source>
        <translation>шаг индикации прибора (по умолчанию по его диапазону)</translation>
    </message>
    <message>
        <source>decide with a guard band of the uncertainty</source>
        <translation>решать с защитной полосой неопределённости</translation>
    </message>
    <message>
        <source>--manual: the reference&apos;s type</source>
        <translation>--manual: тип эталона</translation>
    </message>
    <message>
        <source>--manual: its serial number</source>
        <translation>--manual: его серийный номер</translation>
    </message>
    <message>
        <source>its calibration certificate</source>
        <translation>его сертификат калибровки</translation>
    </message>
    <message>
        <source>its expanded uncertainty (k = 2): a value, or N% of the span</source>
        <translation>его расширенная неопределённость (k = 2): значение или N% диапазона</translation>
    </message>
    <message>
        <source>how long the values must be stable (default 10)</source>
        <translation>как долго значения должны быть стабильны (по умолчанию 10)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s)</source>
        <translation>время между показаниями (по умолчанию 0.5 с)</translation>
    </message>
    <message>
        <source>offer the adjustment, then check as left</source>
        <translation>предложить юстировку, затем проверить после юстировки</translation>
    </message>
    <message>
        <source>the PIN of a write-protected adjustment</source>
        <translation>PIN юстировки, защищённой от записи</translation>
    </message>
    <message>
        <source>the customer the certificate names</source>
        <translation>заказчик, указанный в сертификате</translation>
    </message>
    <message>
        <source>the company that does the check</source>
        <translation>компания, выполняющая проверку</translation>
    </message>
    <message>
        <source>write the certificate (PDF)</source>
        <translation>записать сертификат (PDF)</translation>
    </message>
    <message>
        <source>days until the next check is due (default 365)</source>
        <translation>дней до следующей проверки (по умолчанию 365)</translation>
    </message>
    <message>
        <source>the certificate&apos;s language (default: the program&apos;s)</source>
        <translation>язык сертификата (по умолчанию: язык программы)</translation>
    </message>
    <message>
        <source>the result as JSON</source>
        <translation>результат в виде JSON</translation>
    </message>
    <message>
        <source>the calibration checks the archive keeps, and when the next are due</source>
        <translation>проверки калибровки, хранящиеся в архиве, и сроки следующих</translation>
    </message>
    <message>
        <source>list: every instrument&apos;s latest check, the next due first (&quot;overdue&quot; past its day). history SERIAL: the
checks of one instrument, oldest first, with the drift of the largest error as found from check to check.
certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and
span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected
adjustment); the journal records it.</source>
        <translation>list: последняя проверка каждого прибора, сначала ближайшая по сроку («просрочена» после её дня). history
SERIAL: проверки одного прибора, сначала самая старая, с дрейфом наибольшего отклонения при поступлении от
проверки к проверке. certificate ID FILE: сертификат в сохранённом виде. undo ID (с DEVICE): возвращает смещение
и диапазон, которые были у прибора до того, как проверка ID его юстировала, после вопроса (--pin для юстировки,
защищённой от записи); журнал это записывает.</translation>
    </message>
    <message>
        <source>undo: the PIN of a write-protected adjustment</source>
        <translation>undo: PIN юстировки, защищённой от записи</translation>
    </message>
    <message>
        <source>list, history: as JSON</source>
        <translation>list, history: в виде JSON</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the calibration checks in the archive cannot be read: %1</source>
        <translation>velk-qvt-cli: проверки калибровки в архиве невозможно прочитать: %1</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s calibration date is not known: %1</source>
        <translation>velk-qvt-cli: дата калибровки прибора неизвестна: %1</translation>
    </message>
    <message>
        <source>One line per reading on standard output: time, pressure and temperature with their units (with --json one
JSON object per line; a reading without answer is {&quot;time&quot;:...,&quot;gap&quot;:true}). A silent instrument is
told once on standard error and asked again until it answers. --csv records the readings as a CSV file in
the export&apos;s conventions (a reading without answer: a line with the time alone), written out each
second; &quot;-&quot; writes it to standard output instead of the lines. Ends after --duration or on Ctrl+C, the
file complete in both cases. --archive stores the readings in the log archive when the run ends, as a log
of its own (a new one after a change of unit; see &quot;archive&quot;). D and S: seconds, or a number with s, m
or h (90, 90s, 1.5m, 2h). --xlsx records into a workbook instead, which is put in place when the run ends
(on Ctrl+C too): the times as date-time cells, the values as numbers, a reading without answer as a row
with the note &quot;no answer&quot;, a change of unit in sheets of its own.
Several instruments at once: --port and --address as often as needed (each --address with a --family, or
one --family for all). Each instrument has its own link and time-outs, so a silent or lost one holds up no
other; a lost one is connected again, and --duration counts from when every one answered or failed its
first attempt. One line per turn with every instrument (&quot;-&quot;: no value), the
program&apos;s clock stamping each value when it arrives; --csv writes one file with the instruments named in
its head and a column group each (the gaps named in its last column), --archive stores a recording per
instrument as one set (see &quot;archive&quot;).</source>
        <translation>По строке на показание в стандартный вывод: время, давление и температура с единицами (с --json — один
объект JSON на строку; показание без ответа — {&quot;time&quot;:...,&quot;gap&quot;:true}). О молчащем приборе один раз сообщается
в стандартный поток ошибок, и его опрашивают снова, пока он не ответит. --csv записывает показания в CSV-файл
по правилам экспорта (показание без ответа — строка только со временем), выводимый каждую секунду; «-» пишет
его в стандартный вывод вместо строк. Заканчивается после --duration или по Ctrl+C, в обоих случаях файл
полный. --archive сохраняет показания в архиве логов по окончании как отдельный лог (новый после смены
единицы; см. «archive»). D и S: секунды или число с s, m или h (90, 90s, 1.5m, 2h). --xlsx вместо этого
записывает в книгу Excel, которая ставится на место по окончании (и по Ctrl+C): время — ячейками даты и
времени, значения — числами, показание без ответа — строкой с примечанием «no answer», смена единицы — на
отдельных листах.
Несколько приборов сразу: --port и --address столько раз, сколько нужно (каждый --address с --family или
один --family для всех). У каждого прибора своя связь и свои тайм-ауты, так что молчащий или пропавший не
задерживает другие; пропавший подключается снова, а --duration отсчитывается с момента, когда каждый ответил
или не смог ответить с первой попытки. По строке на цикл со всеми приборами («-»: нет значения),
часы программы ставят метку каждому значению при его поступлении; --csv пишет один файл с приборами,
названными в заголовке, и группой столбцов для каждого (пропуски названы в последнем столбце), --archive
сохраняет по записи на прибор как один набор (см. «archive»).</translation>
    </message>
    <message>
        <source>ID	Downloaded	Model	Serial	Tag	Log	Name	Start	Duration	Values	Unit	Clock</source>
        <translation>ID	Скачано	Модель	Серийный номер	Тег	Лог	Имя	Начало	Длительность	Значения	Единица	Часы</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Скачано</translation>
    </message>
    <message>
        <source>Recording set</source>
        <translation>Набор записей</translation>
    </message>
    <message>
        <source>Clock offset</source>
        <translation>Расхождение часов</translation>
    </message>
    <message>
        <source> s (the instrument&apos;s clock against the computer&apos;s at the download)</source>
        <translation> s (часы прибора относительно часов компьютера при скачивании)</translation>
    </message>
    <message>
        <source>log %1: %2; its times are written as they were stamped</source>
        <translation>лог %1: %2; его время записывается так, как было проставлено</translation>
    </message>
    <message>
        <source>its clock offset is not known</source>
        <translation>расхождение его часов неизвестно</translation>
    </message>
    <message>
        <source>it has no dates</source>
        <translation>в нём нет дат</translation>
    </message>
    <message>
        <source>archive: list, show ID, export ID..., verify [ID...], delete ID or import FILE</source>
        <translation>archive: list, show ID, export ID..., verify [ID...], delete ID или import FILE</translation>
    </message>
    <message>
        <source>Every complete download is stored in the log archive, and so is a recording of the live values (&quot;watch
--archive&quot;, &quot;Aufzeichnen&quot; in the window), as a log of its own without a log number (&quot;recording&quot; in
the list). &quot;archive list&quot; shows the stored logs, newest first, each with its ID and the clock offset
its instrument had against the computer at the download (&quot;unknown&quot; for a log stored without it);
&quot;archive show ID&quot; shows one log&apos;s entry; &quot;archive export ID
--csv FILE&quot; writes a stored log as the download wrote it (&quot;-&quot;: standard output), &quot;--xlsx FILE&quot; as a
workbook (several IDs: one workbook, the values of each log in sheets &quot;ID N&quot;); &quot;--align&quot; shifts
the times by that clock offset onto the computer&apos;s clock, so that logs of several instruments line up
(a log whose offset is not known is written as it is, and said so); &quot;archive delete ID
--yes --reason TEXT&quot; hides one: it stays stored, and the journal records who hid it and why (a log
stored less than five years ago also needs --within-retention); nothing is ever purged. &quot;archive
verify [ID...]&quot; recomputes the digests of the logs named (or of every log) and names what differs: the
header, the records, or the stored digest itself; without IDs it also walks the archive&apos;s journal, a
hash chain of every act on the archive, and names its first break and every row that differs from
what the journal recorded (exit status 1 then). The archive is the file archive.sqlite in the user&apos;s data folder; VELKQVT_ARCHIVE names another
file, a PostgreSQL database (postgresql://[user@]host[:port]/database, the password from PGPASSWORD or
~/.pgpass) or &quot;off&quot;.
&quot;archive import FILE&quot; stores another logger&apos;s values as a log of origin &quot;imported&quot;, which &quot;report&quot;
judges as a download: this program&apos;s CSV file, or a plain time;pressure[;temperature] file (times as
yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss or seconds from the start; the unit from --unit or the
header line). The file&apos;s name and SHA-256 are kept and shown on every protocol made from it.</source>
        <translation>Каждое полное скачивание сохраняется в архиве логов, как и запись текущих значений («watch --archive»,
«Aufzeichnen» в окне), как отдельный лог без номера («recording» в списке). «archive list» показывает
сохранённые логи, сначала новые, каждый с его ID и расхождением часов его прибора с компьютером при скачивании
(«unknown» для лога, сохранённого без него); «archive show ID» показывает запись одного лога; «archive export ID --csv FILE» пишет сохранённый лог так,
как его записало скачивание («-»: стандартный вывод), «--xlsx FILE» — как книгу Excel (несколько ID: одна
книга, значения каждого лога на листах «ID N»); «--align» сдвигает время на это расхождение к часам
компьютера, чтобы логи нескольких приборов совпадали (лог с неизвестным расхождением пишется как есть,
и об этом сообщается); «archive delete ID --yes --reason TEXT» скрывает лог: он
остаётся сохранённым, а журнал записывает, кто его скрыл и почему (логу, сохранённому менее пяти лет назад,
нужен также --within-retention); ничего никогда не стирается. «archive verify [ID...]» заново вычисляет
контрольные суммы названных логов (или всех) и называет, что расходится: заголовок, записи данных или сама
сохранённая сумма; без ID он также проходит журнал архива — цепочку хешей каждого действия с архивом — и
называет его первый разрыв и каждую строку, расходящуюся с записями журнала (тогда код завершения 1). Архив —
это файл archive.sqlite в папке данных пользователя; VELKQVT_ARCHIVE задаёт другой файл, базу данных
PostgreSQL (postgresql://[user@]host[:port]/database, пароль из PGPASSWORD или ~/.pgpass) или «off».
«archive import FILE» сохраняет значения другого логгера как лог происхождения «imported», который «report»
оценивает как скачанный: CSV-файл этой программы или простой файл time;pressure[;temperature] (время как
yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss или секунды от начала; единица из --unit или строки
заголовка). Имя и SHA-256 файла хранятся и показываются в каждом протоколе, сделанном по нему.</translation>
    </message>
    <message>
        <source>list, show, verify, import: JSON instead of lines of text</source>
        <translation>list, show, verify, import: JSON вместо строк текста</translation>
    </message>
    <message>
        <source>export: times shifted by the instrument&apos;s clock offset onto the computer&apos;s clock</source>
        <translation>export: время, сдвинутое на расхождение часов прибора к часам компьютера</translation>
    </message>
    <message>
        <source>the reference %1 %2</source>
        <translation>эталон %1 %2</translation>
    </message>
    <message>
        <source>the adjustment was not written: %1</source>
        <translation>юстировка не записана: %1</translation>
    </message>
</context>
</TS>
