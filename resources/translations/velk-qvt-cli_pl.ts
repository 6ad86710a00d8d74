<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>--language: &quot;%1&quot; is none of %2</source>
        <translation>--language: „%1” nie jest żadnym z %2</translation>
    </message>
    <message>
        <source>start the simulated instruments first (as velk-qvt --simulate)</source>
        <translation>najpierw uruchomić symulowane przyrządy (jak velk-qvt --simulate)</translation>
    </message>
    <message>
        <source>with --simulate: the simulated instruments&apos; pressure follows the curve in FILE</source>
        <translation>z --simulate: ciśnienie symulowanych przyrządów przebiega według krzywej z FILE</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>pokazać tę pomoc</translation>
    </message>
    <message>
        <source>language of the messages and the help (default: the program&apos;s)</source>
        <translation>język komunikatów i pomocy (domyślnie: język programu)</translation>
    </message>
    <message>
        <source>Tesmo (HTM4100) on COM port N</source>
        <translation>Tesmo (HTM4100) na porcie COM N</translation>
    </message>
    <message>
        <source>Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address</source>
        <translation>Vorla (HTM4400) lub VorlaSF6 (RXD-700-M) o tym adresie Bluetooth</translation>
    </message>
    <message>
        <source>family of the Vorla instrument</source>
        <translation>rodzina przyrządu Vorla</translation>
    </message>
    <message>
        <source>confirm the pairing code the instrument shows without asking</source>
        <translation>potwierdzić bez pytania kod parowania wyświetlany przez przyrząd</translation>
    </message>
    <message>
        <source>Usage: %1 %2%3%4 [options]

%5
</source>
        <translation>Użycie: %1 %2%3%4 [opcje]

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
DEVICE to --port N (Tesmo) lub --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (rodziny Vorla
przez Bluetooth; „scan” je wyświetla). Przyrząd Vorla jest najpierw parowany: klasyczny pokazuje kod do
porównania, o który pyta terminal lub potwierdzony z góry przez --accept-pairing NNNNNN; przyrząd Low
Energy jest potwierdzany przy łączeniu, bez pytania jak w programie, lub tylko gdy jego kod jest tym,
który podaje --accept-pairing.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opcje:
</translation>
    </message>
    <message>
        <source>%1: ended by %2; the command was not completed</source>
        <translation>%1: zakończono przez %2; polecenie nie zostało ukończone</translation>
    </message>
    <message>
        <source>%1: missing argument (%1 %2)</source>
        <translation>%1: brak argumentu (%1 %2)</translation>
    </message>
    <message>
        <source>%1: surplus argument &quot;%2&quot;</source>
        <translation>%1: nadmiarowy argument „%2”</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Reads out, sets and downloads the logs of VELK pressure gauges without windows.

Commands:
</source>
        <translation>Użycie: %1 COMMAND [DEVICE] [ARGUMENTS] [opcje]

Odczytuje i ustawia manometry VELK oraz pobiera ich logi bez okien.

Polecenia:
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
DEVICE to --port N (Tesmo) lub --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
„%1 COMMAND --help” opisuje polecenie. Kod wyjścia: 0 wykonano, 1 błąd przyrządu, jego połączenia lub pliku, 2 błędne użycie,
3 orzeczenie programu próby jest „negatywny”, 4 jest „nierozstrzygnięty”,
128 + N zakończono sygnałem N (130 przerwanie, 143 zakończenie, 129 rozłączenie,
141 odbiorca standardowego wyjścia zniknął).

Opcje:
  --help       pokazać tę pomoc
  --version    pokazać wersję programu
  --language   de|en|es|fr|it|ru|pl: język komunikatów i pomocy

Środowisko:
  VELKQVT_BLUETOOTH=virtual  użyć wirtualnego radia Bluetooth z symulowanymi przyrządami Vorla zamiast BlueZ
  XDG_RUNTIME_DIR            dowiązania comN w jego folderze velk-qvt/ports/ przypisują numery COM urządzeniom szeregowym
</translation>
    </message>
    <message>
        <source>no command given (see %1 --help)</source>
        <translation>nie podano polecenia (zob. %1 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see %2 --help)</source>
        <translation>nieznane polecenie „%1” (zob. %2 --help)</translation>
    </message>
    <message>
        <source>%1: ended by %2 after the command had completed</source>
        <translation>%1: zakończono przez %2 po ukończeniu polecenia</translation>
    </message>
    <message>
        <source>%1: ended by SIGPIPE: standard output has no reader any more</source>
        <translation>%1: zakończono przez SIGPIPE: standardowe wyjście nie ma już odbiorcy</translation>
    </message>
    <message>
        <source>the log archive is switched off (VELKQVT_ARCHIVE=off)</source>
        <translation>archiwum logów jest wyłączone (VELKQVT_ARCHIVE=off)</translation>
    </message>
    <message>
        <source>entry (a column holds more than the program writes)</source>
        <translation>wpis (kolumna zawiera więcej, niż zapisuje program)</translation>
    </message>
    <message>
        <source>digest (header and records match their own: the stored digest, or the family or origin it covers, was changed)</source>
        <translation>suma kontrolna (nagłówek i rekordy zgadzają się z własną: zmieniono zapisaną sumę albo rodzinę lub pochodzenie, które obejmuje)</translation>
    </message>
    <message>
        <source>log %1 of the archive is damaged and %2: it differs from its digest in %3</source>
        <translation>log %1 w archiwum jest uszkodzony i %2: różni się od swojej sumy kontrolnej w %3</translation>
    </message>
    <message>
        <source>not archived: %1</source>
        <translation>nie zarchiwizowano: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>opcja --%1 podana dwukrotnie</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>opcja --%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option --%1 needs a value (%2)</source>
        <translation>opcja --%1 wymaga wartości (%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: „%2” nie jest liczbą całkowitą od %3 do %4</translation>
    </message>
    <message>
        <source>not archived: the log archive is switched off</source>
        <translation>nie zarchiwizowano: archiwum logów jest wyłączone</translation>
    </message>
    <message>
        <source>kept in the log archive as calibration %1, certificate %2</source>
        <translation>zachowano w archiwum logów jako wzorcowanie %1, świadectwo %2</translation>
    </message>
    <message>
        <source>certificate %1 written to %2</source>
        <translation>świadectwo %1 zapisano do %2</translation>
    </message>
    <message>
        <source>give either --port (Tesmo) or --address with --family (Vorla), not both</source>
        <translation>podaj albo --port (Tesmo), albo --address z --family (Vorla), nie oba</translation>
    </message>
    <message>
        <source>--accept-pairing belongs to a Vorla instrument (--address)</source>
        <translation>--accept-pairing dotyczy przyrządu Vorla (--address)</translation>
    </message>
    <message>
        <source>a Vorla instrument needs both --address and --family</source>
        <translation>przyrząd Vorla wymaga zarówno --address, jak i --family</translation>
    </message>
    <message>
        <source>--family: &quot;%1&quot; is not one of vorla, vorlasf6</source>
        <translation>--family: „%1” nie jest ani vorla, ani vorlasf6</translation>
    </message>
    <message>
        <source>--address: &quot;%1&quot; is not a Bluetooth address AA:BB:CC:DD:EE:FF</source>
        <translation>--address: „%1” nie jest adresem Bluetooth AA:BB:CC:DD:EE:FF</translation>
    </message>
    <message>
        <source>--accept-pairing: &quot;%1&quot; is not the six-digit code the instrument shows</source>
        <translation>--accept-pairing: „%1” nie jest sześciocyfrowym kodem wyświetlanym przez przyrząd</translation>
    </message>
    <message>
        <source>%1 is a command for a Tesmo (--port)</source>
        <translation>%1 to polecenie dla Tesmo (--port)</translation>
    </message>
    <message>
        <source>no instrument given: use --port N (Tesmo) or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</source>
        <translation>nie podano przyrządu: użyj --port N (Tesmo) lub --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</translation>
    </message>
    <message>
        <source>%1 is a command for a Vorla instrument (--address, --family)</source>
        <translation>%1 to polecenie dla przyrządu Vorla (--address, --family)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is a folder</source>
        <translation>nie można zapisać „%1”: to jest folder</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>sygnał %1</translation>
    </message>
    <message>
        <source>--%1: at most %2 characters</source>
        <translation>--%1: najwyżej %2 znaków</translation>
    </message>
    <message>
        <source>PDF: company</source>
        <translation>PDF: firma</translation>
    </message>
    <message>
        <source>PDF: technician</source>
        <translation>PDF: technik</translation>
    </message>
    <message>
        <source>PDF: customer</source>
        <translation>PDF: klient</translation>
    </message>
    <message>
        <source>PDF: site</source>
        <translation>PDF: lokalizacja</translation>
    </message>
    <message>
        <source>PDF: test object</source>
        <translation>PDF: obiekt próby</translation>
    </message>
    <message>
        <source>the protocol is not kept in the archive: %1</source>
        <translation>protokół nie jest przechowywany w archiwum: %1</translation>
    </message>
    <message>
        <source>%1 is a setting of the Vorla families; a Tesmo has none</source>
        <translation>%1 to ustawienie rodzin Vorla; Tesmo go nie ma</translation>
    </message>
    <message>
        <source>%1 is a setting of the Tesmo; a Vorla instrument has none</source>
        <translation>%1 to ustawienie Tesmo; przyrząd Vorla go nie ma</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer</source>
        <translation>%1 nie istnieje na tym komputerze</translation>
    </message>
    <message>
        <source>%1: the instrument is still sending an earlier transfer (a download that was cut off); waiting until it ends, at most %2 min</source>
        <translation>%1: przyrząd wciąż wysyła wcześniejszy transfer (przerwane pobieranie); oczekiwanie na jego koniec, najwyżej %2 min</translation>
    </message>
    <message>
        <source>%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on</source>
        <translation>%1: wcześniejszy transfer zakończył się po %2 s (%3 bajtów odrzucono); kontynuacja</translation>
    </message>
    <message>
        <source>the instrument on %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>przyrząd na %1 nie jest %2 (odpowiada „%3”)</translation>
    </message>
    <message>
        <source>%1: the command cannot be written (command %2)</source>
        <translation>%1: nie można zapisać polecenia (polecenie %2)</translation>
    </message>
    <message>
        <source>%1 (command %2)</source>
        <translation>%1 (polecenie %2)</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 ms (command %3)</source>
        <translation>brak odpowiedzi od %1 w ciągu %2 ms (polecenie %3)</translation>
    </message>
    <message>
        <source>%1 closed the link after %2 s, before the answer was complete (command %3)</source>
        <translation>%1 zamknął połączenie po %2 s, zanim odpowiedź była kompletna (polecenie %3)</translation>
    </message>
    <message>
        <source>answer from %1 too long: more than %2 bytes without an end (command %3)</source>
        <translation>odpowiedź od %1 za długa: ponad %2 bajtów bez końca (polecenie %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: it stopped before its end and nothing followed for %2 ms (command %3)</source>
        <translation>błędna odpowiedź od %1: urwała się przed końcem i przez %2 ms nic nie nadeszło (polecenie %3)</translation>
    </message>
    <message>
        <source>%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest log takes; nothing was sent (command %3)</source>
        <translation>%1: przyrząd wysyłał wcześniejszy transfer przez %2 s, dłużej niż trwa jego największy log; nic nie wysłano (polecenie %3)</translation>
    </message>
    <message>
        <source>instrument refused %1</source>
        <translation>przyrząd odrzucił %1</translation>
    </message>
    <message>
        <source>%1: %2 (answer to %3)</source>
        <translation>%1: %2 (odpowiedź na %3)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: test program left out: %1</source>
        <translation>velk-qvt-cli: pominięto program próby: %1</translation>
    </message>
    <message>
        <source>no test program &quot;%1&quot; (there are: %2; &quot;test list&quot; shows them)</source>
        <translation>brak programu próby „%1” (są: %2; „test list” je pokazuje)</translation>
    </message>
    <message>
        <source>judge the log by this test program</source>
        <translation>ocenić log według tego programu próby</translation>
    </message>
    <message>
        <source>an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>wejście programu (powtórzyć dla każdego; „test show PROGRAM” je wymienia)</translation>
    </message>
    <message>
        <source>phase N (from 1) starts at T instead of where the curve shows it (repeatable)</source>
        <translation>faza N (od 1) zaczyna się w T zamiast tam, gdzie pokazuje ją krzywa (powtarzalne)</translation>
    </message>
    <message>
        <source>the instrument&apos;s range (upper limit), log&apos;s unit</source>
        <translation>zakres pomiarowy przyrządu (górna granica), jednostka logu</translation>
    </message>
    <message>
        <source>the instrument&apos;s resolution, log&apos;s unit (else the step of the values)</source>
        <translation>rozdzielczość przyrządu, jednostka logu (w przeciwnym razie krok wartości)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no number</source>
        <translation>--%1: „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not NAME=VALUE</source>
        <translation>--%1: „%2” nie jest NAME=VALUE</translation>
    </message>
    <message>
        <source>--set: the program %1 has no input &quot;%2&quot; (it has: %3)</source>
        <translation>--set: program %1 nie ma wejścia „%2” (ma: %3)</translation>
    </message>
    <message>
        <source>--%1 belongs to --program</source>
        <translation>--%1 należy do --program</translation>
    </message>
    <message>
        <source>--resolution: more than 0</source>
        <translation>--resolution: więcej niż 0</translation>
    </message>
    <message>
        <source>--%1 is for a free evaluation; the program sets its own</source>
        <translation>--%1 służy do wolnej oceny; program ustala własną</translation>
    </message>
    <message>
        <source>no Bluetooth adapter is available</source>
        <translation>brak dostępnego adaptera Bluetooth</translation>
    </message>
    <message>
        <source>%1 is not known to the Bluetooth adapter: switch the instrument&apos;s wireless on, bring it in range and run scan</source>
        <translation>%1 nie jest znany adapterowi Bluetooth: włącz łączność bezprzewodową przyrządu, zbliż go i uruchom scan</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, no %3</source>
        <translation>%1 to „%2”, nie %3</translation>
    </message>
    <message>
        <source>no connection to %1 (is the instrument&apos;s wireless on and the instrument in range?)</source>
        <translation>brak połączenia z %1 (czy łączność bezprzewodowa przyrządu jest włączona, a przyrząd w zasięgu?)</translation>
    </message>
    <message>
        <source>the instrument at %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>przyrząd pod %1 nie jest %2 (odpowiada „%3”)</translation>
    </message>
    <message>
        <source>pairing with %1 needs the code the instrument shows confirmed: run on a terminal or give --accept-pairing NNNNNN</source>
        <translation>parowanie z %1 wymaga potwierdzenia kodu wyświetlanego przez przyrząd: uruchom w terminalu lub podaj --accept-pairing NNNNNN</translation>
    </message>
    <message>
        <source>pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)</source>
        <translation>parowanie z %1 odrzucone: pokazuje kod %2, nie %3 (--accept-pairing)</translation>
    </message>
    <message>
        <source>pairing with %1 refused: code %2 not confirmed</source>
        <translation>parowanie z %1 odrzucone: kod %2 niepotwierdzony</translation>
    </message>
    <message>
        <source>pairing with %1 declined (by the instrument or the adapter&apos;s agent)</source>
        <translation>parowanie z %1 odmówione (przez przyrząd lub agenta adaptera)</translation>
    </message>
    <message>
        <source>pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless on and the instrument in range?)</source>
        <translation>parowanie z %1 przekroczyło czas po %2 s: przyrząd nie odpowiedział (czy jego łączność bezprzewodowa jest włączona, a przyrząd w zasięgu?)</translation>
    </message>
    <message>
        <source>pairing with %1 failed</source>
        <translation>parowanie z %1 nie powiodło się</translation>
    </message>
    <message>
        <source>the link to %1 dropped (command %2)</source>
        <translation>połączenie z %1 zostało zerwane (polecenie %2)</translation>
    </message>
    <message>
        <source>answer from %1 too long: %2 bytes and no end, more than the answer can have (command %3)</source>
        <translation>odpowiedź od %1 za długa: %2 bajtów i brak końca, więcej, niż odpowiedź może mieć (polecenie %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)</source>
        <translation>błędna odpowiedź od %1: nadeszło %2 bajtów, potem nic przez %3 ms (polecenie %4)</translation>
    </message>
    <message>
        <source>%1: the transfer stopped after %2 of %3 values (%4)</source>
        <translation>%1: transfer zatrzymał się po %2 z %3 wartości (%4)</translation>
    </message>
    <message>
        <source>the link dropped</source>
        <translation>połączenie zostało zerwane</translation>
    </message>
    <message>
        <source>nothing more came for %1 ms</source>
        <translation>przez %1 ms nic więcej nie nadeszło</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output, %1 is incomplete: %2</source>
        <translation>nie można pisać na standardowe wyjście, %1 jest niekompletny: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa przyrządu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model przyrządu</translation>
    </message>
    <message>
        <source>Date of manufacture</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Serial number board</source>
        <translation>Numer seryjny płytki</translation>
    </message>
    <message>
        <source>Serial number sensor</source>
        <translation>Numer seryjny czujnika</translation>
    </message>
    <message>
        <source>Battery (%)</source>
        <translation>Bateria (%)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <translation>Automatyczne wyłączanie</translation>
    </message>
    <message>
        <source>Display light</source>
        <translation>Podświetlenie wyświetlacza</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Firmware version sensor</source>
        <translation>Wersja firmware czujnika</translation>
    </message>
    <message>
        <source>Hardware version sensor</source>
        <translation>Wersja sprzętu czujnika</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etykieta przyrządu</translation>
    </message>
    <message>
        <source>Zero button locked</source>
        <translation>Przycisk Zero zablokowany</translation>
    </message>
    <message>
        <source>Menu button locked</source>
        <translation>Przycisk menu zablokowany</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Przyrząd zablokowany</translation>
    </message>
    <message>
        <source>Logger locked</source>
        <translation>Rejestrator zablokowany</translation>
    </message>
    <message>
        <source>Adjustment locked</source>
        <translation>Adiustacja zablokowana</translation>
    </message>
    <message>
        <source>show the instrument&apos;s identification and general settings</source>
        <translation>pokazać identyfikację i ogólne ustawienia przyrządu</translation>
    </message>
    <message>
        <source>one JSON object instead of lines of text</source>
        <translation>jeden obiekt JSON zamiast wierszy tekstu</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Memory used (%)</source>
        <translation>Zajęta pamięć (%)</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>really delete (required)</source>
        <translation>naprawdę usunąć (wymagane)</translation>
    </message>
    <message>
        <source>Deleted logs cannot be brought back; the command runs only with --yes.</source>
        <translation>Usuniętych logów nie można przywrócić; polecenie działa tylko z --yes.</translation>
    </message>
    <message>
        <source>%1 deletes logs for good: add --yes to go ahead</source>
        <translation>%1 usuwa logi na stałe: dodaj --yes, aby kontynuować</translation>
    </message>
    <message>
        <source>show the number of logs, the memory use and the logger settings</source>
        <translation>pokazać liczbę logów, zajętość pamięci i ustawienia rejestratora</translation>
    </message>
    <message>
        <source>start logging</source>
        <translation>rozpocząć zapis</translation>
    </message>
    <message>
        <source>stop logging</source>
        <translation>zatrzymać zapis</translation>
    </message>
    <message>
        <source>delete the last log (needs --yes)</source>
        <translation>usunąć ostatni log (wymaga --yes)</translation>
    </message>
    <message>
        <source>delete every log (needs --yes)</source>
        <translation>usunąć wszystkie logi (wymaga --yes)</translation>
    </message>
    <message>
        <source>list the serial ports (number, device, friendly name)</source>
        <translation>wyświetlić porty szeregowe (numer, urządzenie, przyjazna nazwa)</translation>
    </message>
    <message>
        <source>One line per port, tab-separated, as the connection dialog lists them:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</source>
        <translation>Jeden wiersz na port, rozdzielany tabulatorami, tak jak wyświetla je okno połączenia:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>list the Vorla instruments in Bluetooth range (address, name, type)</source>
        <translation>wyświetlić przyrządy Vorla w zasięgu Bluetooth (adres, nazwa, typ)</translation>
    </message>
    <message>
        <source>A classic inquiry as the wireless monitor runs it; lists the devices whose name holds the family&apos;s name (HTM4400, RXD700M), one line each, tab-separated.</source>
        <translation>Klasyczne wyszukiwanie, jak wykonuje je monitor bezprzewodowy; wyświetla urządzenia, których nazwa zawiera nazwę rodziny (HTM4400, RXD700M), po jednym wierszu, rozdzielane tabulatorami.</translation>
    </message>
    <message>
        <source>length of the inquiry (default 6)</source>
        <translation>czas wyszukiwania (domyślnie 6)</translation>
    </message>
    <message>
        <source>only this family</source>
        <translation>tylko ta rodzina</translation>
    </message>
    <message>
        <source>--include: &quot;%1&quot; is not one of adjustment, tag</source>
        <translation>--include: „%1” nie jest ani adjustment, ani tag</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: zapisano (%2)</translation>
    </message>
    <message>
        <source>%1: would be written (%2 -&gt; %3)</source>
        <translation>%1: zostałoby zapisane (%2 -&gt; %3)</translation>
    </message>
    <message>
        <source>%1 of %2 settings of the profile do not hold on the instrument</source>
        <translation>%1 z %2 ustawień profilu nie obowiązuje na przyrządzie</translation>
    </message>
    <message>
        <source>profile: save, diff or apply, then FILE</source>
        <translation>profile: save, diff lub apply, potem FILE</translation>
    </message>
    <message>
        <source>--include is for profile save</source>
        <translation>--include dotyczy profile save</translation>
    </message>
    <message>
        <source>--dry-run is for profile apply</source>
        <translation>--dry-run dotyczy profile apply</translation>
    </message>
    <message>
        <source>--json is for profile diff and apply</source>
        <translation>--json dotyczy profile diff i apply</translation>
    </message>
    <message>
        <source>the instrument&apos;s settings saved to a file, compared with it, written from it</source>
        <translation>ustawienia przyrządu zapisane do pliku, porównane z nim, wpisane z niego</translation>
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
        <translation>„profile save FILE” odczytuje do pliku JSON FILE każde ustawienie przyrządu, które zawiera profil
(jednostki, alarmy, rejestrator, automatyczne wyłączanie, język …; nigdy PIN-y, numer seryjny, data ani
godzina); --include dodaje adiustację czujnika (przesunięcie, zakres) i etykietę, należące do jednego
przyrządu. Jego rekord pochodzenia podaje numer seryjny i firmware przyrządu, czas zapisu i wersję programu;
nigdy nie jest wpisywany. „profile diff FILE” wyświetla ustawienia, w których przyrząd różni się od profilu
(nic, gdy się zgadza). „profile apply FILE” wpisuje te ustawienia w kolejności wymaganej przez przyrząd
(jednostki przed wartościami w nich podanymi), odczytuje każde z powrotem i wyświetla, co zrobił; --dry-run
tylko wyświetla, co by wpisał. Cały profil jest sprawdzany, zanim cokolwiek zostanie wysłane: profil innej
rodziny lub modelu albo nowszego formatu jest odrzucany; ustawienie, którego przyrząd nie może przyjąć
(jednostka, której nie oferuje, nieznany klucz), jest wymieniane i pomijane. Kod wyjścia apply: 0, gdy potem
obowiązuje każde ustawienie profilu, 1, gdy któreś zostało odrzucone, pominięte lub nie dało się odczytać.</translation>
    </message>
    <message>
        <source>save: also adjustment and/or tag (comma-separated)</source>
        <translation>save: także adiustacja i/lub etykieta (rozdzielone przecinkami)</translation>
    </message>
    <message>
        <source>apply: send nothing, list what would be written</source>
        <translation>apply: nic nie wysyłać, wyświetlić, co zostałoby zapisane</translation>
    </message>
    <message>
        <source>diff, apply: one JSON array instead of lines of text</source>
        <translation>diff, apply: jedna tablica JSON zamiast wierszy tekstu</translation>
    </message>
    <message>
        <source>Settings:
</source>
        <translation>Ustawienia:
</translation>
    </message>
    <message>
        <source>read one setting of the instrument</source>
        <translation>odczytać jedno ustawienie przyrządu</translation>
    </message>
    <message>
        <source>change one setting of the instrument and show what it holds then</source>
        <translation>zmienić jedno ustawienie przyrządu i pokazać, co potem zawiera</translation>
    </message>
    <message>
        <source>
Values are the display texts of the configuration window (&quot;psi&quot;, &quot;15min&quot;); numbers with a point.</source>
        <translation>
Wartości to teksty wyświetlane w oknie konfiguracji („psi”, „15min”); liczby z kropką.</translation>
    </message>
    <message>
        <source>--decimal: &quot;%1&quot; is not one character</source>
        <translation>--decimal: „%1” nie jest jednym znakiem</translation>
    </message>
    <message>
        <source>--time-format and --date-format need a pattern</source>
        <translation>--time-format i --date-format wymagają wzorca</translation>
    </message>
    <message>
        <source>--encoding: &quot;%1&quot; is none of ansi, utf-8-bom</source>
        <translation>--encoding: „%1” nie jest ani ansi, ani utf-8-bom</translation>
    </message>
    <message>
        <source>--xlsx names a file (a workbook does not go to standard output)</source>
        <translation>--xlsx wskazuje plik (skoroszyt nie trafia na standardowe wyjście)</translation>
    </message>
    <message>
        <source>leave error readings empty (default: the value the instrument stored, mostly 0)</source>
        <translation>pozostawić wartości błędne puste (domyślnie: wartość zapisana przez przyrząd, zwykle 0)</translation>
    </message>
    <message>
        <source>decimal separator (default: the locale&apos;s)</source>
        <translation>separator dziesiętny (domyślnie: z ustawień regionalnych)</translation>
    </message>
    <message>
        <source>column separator, any text (default &quot;;&quot;)</source>
        <translation>separator kolumn, dowolny tekst (domyślnie „;”)</translation>
    </message>
    <message>
        <source>time pattern (default hh:mm:ss.zzz)</source>
        <translation>wzorzec czasu (domyślnie hh:mm:ss.zzz)</translation>
    </message>
    <message>
        <source>date pattern (default: the locale&apos;s)</source>
        <translation>wzorzec daty (domyślnie: z ustawień regionalnych)</translation>
    </message>
    <message>
        <source>ansi (the locale&apos;s code page, the default) or utf-8-bom (UTF-8 with byte-order mark)</source>
        <translation>ansi (strona kodowa ustawień regionalnych, domyślnie) lub utf-8-bom (UTF-8 ze znacznikiem kolejności bajtów)</translation>
    </message>
    <message>
        <source>time stamps with a date as ISO 8601 with the computer&apos;s offset (2026-03-03T08:00:00.000+01:00)</source>
        <translation>znaczniki czasu z datą w ISO 8601 z przesunięciem komputera (2026-03-03T08:00:00.000+01:00)</translation>
    </message>
    <message>
        <source>the CSV</source>
        <translation>plik CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log nr %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Numer logu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Log name</source>
        <translation>Nazwa logu</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Interwał (s)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Measurand</source>
        <translation>Wielkość mierzona</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Jednostka ciśnienia</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara przyrządu</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Kod błędu</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Jednostka użytkownika</translation>
    </message>
    <message>
        <source>log %1 does not exist: the instrument holds %2 log(s)</source>
        <translation>log %1 nie istnieje: przyrząd zawiera logów: %2</translation>
    </message>
    <message>
        <source>Archive id</source>
        <translation>ID w archiwum</translation>
    </message>
    <message>
        <source>with --all, --csv and --xlsx name an existing folder (&quot;%1&quot; is none)</source>
        <translation>z --all opcje --csv i --xlsx wskazują istniejący folder („%1” nim nie jest)</translation>
    </message>
    <message>
        <source>download: missing argument (download N, or --all)</source>
        <translation>download: brak argumentu (download N lub --all)</translation>
    </message>
    <message>
        <source>--all downloads every log: give no log number</source>
        <translation>--all pobiera każdy log: nie podawaj numeru logu</translation>
    </message>
    <message>
        <source>log number</source>
        <translation>numer logu</translation>
    </message>
    <message>
        <source>download log N: its header, and its values as the CSV export writes them</source>
        <translation>pobrać log N: jego nagłówek i wartości tak, jak zapisuje je eksport CSV</translation>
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
        <translation>Nagłówek trafia na standardowe wyjście, wartości do pliku CSV (--csv FILE; „-” zapisuje na standardowe
wyjście tylko CSV; bez --csv następuje po nagłówku). Plik to eksport CSV strony rejestratora: te same
ustawienia domyślne co jego okno eksportu (separator dziesiętny i wzorzec daty z ustawień regionalnych, „;”,
hh:mm:ss.zzz). Jest zapisywany w całości albo wcale. Z --all każdy log trafia do własnego pliku „Log N.csv”
w folderze wskazanym przez --csv (domyślnie: bieżący folder).
--xlsx zapisuje log jako skoroszyt obok CSV (lub zamiast niego): czasy jako komórki daty i godziny, wartości
jako liczby z jednostkami w tytułach, wartości błędne jako puste komórki z notatką oraz arkusz „Log” z
nagłówkiem, przyrządem i sumą kontrolną logu; z --all opcja --xlsx wskazuje folder skoroszytów „Log N.xlsx”.
Każdy kompletny log jest najpierw zapisywany w archiwum logów (zob. „archive”; --no-archive to pomija);
archiwum, do którego nie można zapisać, jest zgłaszane na standardowym wyjściu błędów, a pobieranie trwa dalej.</translation>
    </message>
    <message>
        <source>write the values to this CSV file</source>
        <translation>zapisać wartości do tego pliku CSV</translation>
    </message>
    <message>
        <source>write the log to this workbook (.xlsx)</source>
        <translation>zapisać log do tego skoroszytu (.xlsx)</translation>
    </message>
    <message>
        <source>download every log, one file each</source>
        <translation>pobrać każdy log, po jednym pliku</translation>
    </message>
    <message>
        <source>do not store the log in the log archive</source>
        <translation>nie zapisywać logu w archiwum logów</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration (seconds, or a number with s, m or h)</source>
        <translation>%1: „%2” nie jest czasem trwania (sekundy lub liczba z s, m lub h)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range</source>
        <translation>%1: „%2” jest poza zakresem</translation>
    </message>
    <message>
        <source>--interval: at least %1 s</source>
        <translation>--interval: co najmniej %1 s</translation>
    </message>
    <message>
        <source>watch records into one file: --csv or --xlsx</source>
        <translation>watch zapisuje do jednego pliku: --csv lub --xlsx</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the recording ends, the readings go on</source>
        <translation>velk-qvt-cli: %1; zapis się kończy, odczyty trwają dalej</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the readings are not stored in the log archive</source>
        <translation>velk-qvt-cli: %1; odczyty nie są zapisywane w archiwum logów</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; asking again every %2 s</source>
        <translation>velk-qvt-cli: %1; ponowne pytanie co %2 s</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 answers again</source>
        <translation>velk-qvt-cli: %1 znów odpowiada</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 values, %2 without answer</source>
        <translation>velk-qvt-cli: wartości: %1, bez odpowiedzi: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as ID %1</source>
        <translation>velk-qvt-cli: zapisano w archiwum logów jako ID %1</translation>
    </message>
    <message>
        <source>the recording &quot;%1&quot; ended early</source>
        <translation>zapis „%1” zakończył się przedwcześnie</translation>
    </message>
    <message>
        <source>the readings were not all stored in the log archive</source>
        <translation>nie wszystkie odczyty zapisano w archiwum logów</translation>
    </message>
    <message>
        <source>give one --family for every --address (or one for all)</source>
        <translation>podaj jedno --family dla każdego --address (lub jedno dla wszystkich)</translation>
    </message>
    <message>
        <source>give one --accept-pairing for every --address (or one for all)</source>
        <translation>podaj jedno --accept-pairing dla każdego --address (lub jedno dla wszystkich)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>watch of several instruments records into a file, not standard output</source>
        <translation>watch kilku przyrządów zapisuje do pliku, nie na standardowe wyjście</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 connected on %2%3</source>
        <translation>velk-qvt-cli: %1 połączony przez %2%3</translation>
    </message>
    <message>
        <source> (its clock %1 s off)</source>
        <translation> (jego zegar odbiega o %1 s)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 silent: %2</source>
        <translation>velk-qvt-cli: %1 milczy: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 away (%2); connecting again</source>
        <translation>velk-qvt-cli: %1 utracony (%2); ponowne łączenie</translation>
    </message>
    <message>
        <source>%1: %2 values, %3 without answer</source>
        <translation>%1: wartości: %2, bez odpowiedzi: %3</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 rows; %2</source>
        <translation>velk-qvt-cli: wierszy: %1; %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as the set &quot;%1&quot;, ID %2</source>
        <translation>velk-qvt-cli: zapisano w archiwum logów jako zestaw „%1”, ID %2</translation>
    </message>
    <message>
        <source>show the live values as they come (and record them)</source>
        <translation>pokazywać bieżące wartości na bieżąco (i je zapisywać)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s, at least 0.1 s)</source>
        <translation>czas między odczytami (domyślnie 0.5 s, co najmniej 0.1 s)</translation>
    </message>
    <message>
        <source>end after this time (default: until Ctrl+C)</source>
        <translation>zakończyć po tym czasie (domyślnie: do Ctrl+C)</translation>
    </message>
    <message>
        <source>record the readings as a CSV file (&quot;-&quot;: standard output)</source>
        <translation>zapisywać odczyty jako plik CSV („-”: standardowe wyjście)</translation>
    </message>
    <message>
        <source>record the readings as a workbook (.xlsx), complete when the run ends</source>
        <translation>zapisywać odczyty jako skoroszyt (.xlsx), kompletny po zakończeniu</translation>
    </message>
    <message>
        <source>one JSON object per line instead of text</source>
        <translation>jeden obiekt JSON na wiersz zamiast tekstu</translation>
    </message>
    <message>
        <source>store the readings in the log archive as a recording</source>
        <translation>zapisać odczyty w archiwum logów jako zapis</translation>
    </message>
    <message>
        <source>register %1: &quot;%2&quot; is no %3</source>
        <translation>register %1: „%2” to nie %3</translation>
    </message>
    <message>
        <source>--date: &quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>--date: „%1” nie jest datą (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Point	Site	Object	Name	Kind	Tag	Charge kg	Added kg	Recovered kg</source>
        <translation>Punkt	Lokalizacja	Obiekt	Nazwa	Rodzaj	Etykieta	Napełnienie kg	Dodano kg	Odzyskano kg</translation>
    </message>
    <message>
        <source>measuring point</source>
        <translation>punkt pomiarowy</translation>
    </message>
    <message>
        <source>the register holds no measuring point %1</source>
        <translation>rejestr nie zawiera punktu pomiarowego %1</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Nominal charge</source>
        <translation>Nominalna ilość napełnienia</translation>
    </message>
    <message>
        <source>Rated density</source>
        <translation>Znamionowa gęstość napełnienia</translation>
    </message>
    <message>
        <source>Alarm density</source>
        <translation>Gęstość alarmowa</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Odzyskano</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Data alarmu</translation>
    </message>
    <message>
        <source>not in sight</source>
        <translation>nie do przewidzenia</translation>
    </message>
    <message>
        <source>Entry	Date	Kind	kg	Cylinder	Company	Certificate	State</source>
        <translation>Wpis	Data	Rodzaj	kg	Butla	Firma	Certyfikat	Stan</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>ważny</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>usunięty</translation>
    </message>
    <message>
        <source>corrected by %1</source>
        <translation>poprawiony przez %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Wpis</translation>
    </message>
    <message>
        <source>--leaking and --tight: one or the other</source>
        <translation>--leaking i --tight: jedno albo drugie</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no entry of the archive</source>
        <translation>--%1: „%2” nie jest wpisem archiwum</translation>
    </message>
    <message>
        <source>register entry</source>
        <translation>wpis rejestru</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>the register holds no current %1 %2</source>
        <translation>rejestr nie zawiera aktualnego: %1 %2</translation>
    </message>
    <message>
        <source>register correct-point: the kind of a measuring point is not corrected; delete it and add the point anew</source>
        <translation>register correct-point: rodzaju punktu pomiarowego się nie poprawia; usuń go i dodaj punkt na nowo</translation>
    </message>
    <message>
        <source>the register holds no gas entry %1</source>
        <translation>rejestr nie zawiera wpisu gazu %1</translation>
    </message>
    <message>
        <source>the register holds no leak check %1</source>
        <translation>rejestr nie zawiera próby szczelności %1</translation>
    </message>
    <message>
        <source>register %1: --kg KG is needed</source>
        <translation>register %1: wymagane --kg KG</translation>
    </message>
    <message>
        <source>archive id</source>
        <translation>ID w archiwum</translation>
    </message>
    <message>
        <source>log %1: its tag names no single measuring point; give POINT</source>
        <translation>log %1: jego etykieta nie wskazuje jednego punktu pomiarowego; podaj POINT</translation>
    </message>
    <message>
        <source>register delete hides the entry for good: add --yes to go ahead</source>
        <translation>register delete ukrywa wpis na stałe: dodaj --yes, aby kontynuować</translation>
    </message>
    <message>
        <source>register delete: --reason TEXT is needed, the journal records why</source>
        <translation>register delete: wymagane --reason TEXT, dziennik zapisuje powód</translation>
    </message>
    <message>
        <source>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]</source>
        <translation>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID lub export [OBJECT...]</translation>
    </message>
    <message>
        <source>register export: --pdf FILE and/or --csv FILE (&quot;-&quot;: standard output)</source>
        <translation>register export: --pdf FILE i/lub --csv FILE („-”: standardowe wyjście)</translation>
    </message>
    <message>
        <source>the register holds no object %1</source>
        <translation>rejestr nie zawiera obiektu %1</translation>
    </message>
    <message>
        <source>the archive&apos;s journal differs from what it recorded: %1</source>
        <translation>dziennik archiwum różni się od tego, co zapisał: %1</translation>
    </message>
    <message>
        <source>the equipment register: sites, objects, measuring points, SF6 gas added and recovered, leak checks, and its record sheet for the authority</source>
        <translation>rejestr urządzeń: lokalizacje, obiekty, punkty pomiarowe, gaz SF6 dodany i odzyskany, próby szczelności oraz wyciąg z rejestru dla urzędu</translation>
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
        <translation>Rejestr znajduje się w archiwum logów: lokalizacje, obiekty (pole rozdzielni, linia gazowa, odcinek
wodociągu) i ich punkty pomiarowe (przedział SF6 z nominalną ilością napełnienia w kg, znamionową gęstością
napełnienia i gęstością alarmową w kg/m³; linia z objętością i materiałem). „add-gas” i „recover-gas”
rejestrują ilość gazu (--kg, --date, --cylinder, --company, --certificate), „leak-check” próbę (--date,
--method, --leaking, --rate %/year, --density, --protocol ID, --log ID), „assign LOG [POINT]” log archiwum
do jego punktu (bez POINT: punkt, którego etykietę nosi log). Nic nie jest zmieniane w miejscu:
„correct-site SITE”, „correct-object OBJECT”, „correct-point POINT” (numery podawane przez „list”),
„correct-gas ENTRY” i „correct-check ENTRY” (numery wpisów podawane przez „show”) z --reason TEXT zapisują
nową wersję, która wskazuje poprawianą (--name i opcje rodzaju wpisu; niepodane opcje zachowują wartości),
„delete TABLE ID --yes --reason TEXT” ukrywa wpis (tabele sites, objects, points, gas, leak_checks; w ciągu
pięciu lat także --within-retention); dziennik zapisuje każdą czynność. „show” podaje wpisy punktu, sumy,
trend wskaźnika nieszczelności i dzień, w którym osiągnąłby gęstość alarmową. „export [OBJECT...] --pdf FILE
--csv FILE” zapisuje wyciąg z rejestru wymienionych obiektów (lub wszystkich) z ostatnim wpisem dziennika i
jego SHA-256 na końcu. Liczby przyjmują „0.2” i „0,2” jednakowo.</translation>
    </message>
    <message>
        <source>one JSON value instead of text</source>
        <translation>jedna wartość JSON zamiast tekstu</translation>
    </message>
    <message>
        <source>correct-site, -object, -point: the new name</source>
        <translation>correct-site, -object, -point: nowa nazwa</translation>
    </message>
    <message>
        <source>add-site: the site&apos;s address</source>
        <translation>add-site: adres lokalizacji</translation>
    </message>
    <message>
        <source>add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)</source>
        <translation>add-object: bay, gas-line, water-main (bay); add-point: sf6 lub line (sf6)</translation>
    </message>
    <message>
        <source>add-point: the tag an instrument carries there</source>
        <translation>add-point: etykieta, którą nosi tam przyrząd</translation>
    </message>
    <message>
        <source>add-point: the gas (SF6)</source>
        <translation>add-point: gaz (SF6)</translation>
    </message>
    <message>
        <source>add-point: nominal charge</source>
        <translation>add-point: nominalna ilość napełnienia</translation>
    </message>
    <message>
        <source>add-point: rated filling density</source>
        <translation>add-point: znamionowa gęstość napełnienia</translation>
    </message>
    <message>
        <source>add-point: density of the alarm level</source>
        <translation>add-point: gęstość progu alarmowego</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s volume in litres</source>
        <translation>add-point: objętość linii w litrach</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s material</source>
        <translation>add-point: materiał linii</translation>
    </message>
    <message>
        <source>add-gas, recover-gas, correct-gas: the quantity</source>
        <translation>add-gas, recover-gas, correct-gas: ilość</translation>
    </message>
    <message>
        <source>the day of the work, YYYY-MM-DD (today)</source>
        <translation>dzień pracy, YYYY-MM-DD (dziś)</translation>
    </message>
    <message>
        <source>the gas cylinder</source>
        <translation>butla z gazem</translation>
    </message>
    <message>
        <source>the company that did the work</source>
        <translation>firma, która wykonała pracę</translation>
    </message>
    <message>
        <source>the company&apos;s certificate</source>
        <translation>certyfikat firmy</translation>
    </message>
    <message>
        <source>leak-check: the method</source>
        <translation>leak-check: metoda</translation>
    </message>
    <message>
        <source>leak-check: the result was a leak</source>
        <translation>leak-check: wynikiem był wyciek</translation>
    </message>
    <message>
        <source>correct-check: the result was tight after all</source>
        <translation>correct-check: wynik był jednak szczelny</translation>
    </message>
    <message>
        <source>leak-check: leak rate, % of the charge a year</source>
        <translation>leak-check: wskaźnik nieszczelności, % napełnienia rocznie</translation>
    </message>
    <message>
        <source>leak-check: density measured at 20 °C</source>
        <translation>leak-check: gęstość zmierzona w 20 °C</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s protocol</source>
        <translation>leak-check: protokół archiwum</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s log</source>
        <translation>leak-check: log archiwum</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>notatka</translation>
    </message>
    <message>
        <source>correct-…, delete: why (required)</source>
        <translation>correct-…, delete: dlaczego (wymagane)</translation>
    </message>
    <message>
        <source>delete: really delete (required)</source>
        <translation>delete: naprawdę usunąć (wymagane)</translation>
    </message>
    <message>
        <source>delete: confirm again for an entry less than five years old</source>
        <translation>delete: potwierdzić ponownie dla wpisu młodszego niż pięć lat</translation>
    </message>
    <message>
        <source>export: the record sheet</source>
        <translation>export: wyciąg z rejestru</translation>
    </message>
    <message>
        <source>export: the CSV file (&quot;-&quot;: standard output)</source>
        <translation>export: plik CSV („-”: standardowe wyjście)</translation>
    </message>
    <message>
        <source>export: language of the record sheet</source>
        <translation>export: język wyciągu z rejestru</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither yyyy-mm-ddThh:mm:ss nor seconds from the log&apos;s start</source>
        <translation>--%1: „%2” nie jest ani yyyy-mm-ddThh:mm:ss, ani sekundami od początku logu</translation>
    </message>
    <message>
        <source>--%1: this log counts its time from its start and has no dates; give seconds from the start</source>
        <translation>--%1: ten log liczy czas od swojego początku i nie ma dat; podaj sekundy od początku</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1% of the start pressure</source>
        <translation>--allowed-drop: najwyżej %1% ciśnienia początkowego</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1 in the log&apos;s unit</source>
        <translation>--allowed-drop: najwyżej %1 w jednostce logu</translation>
    </message>
    <message>
        <source>--min-duration: at most %1 seconds</source>
        <translation>--min-duration: najwyżej %1 sekund</translation>
    </message>
    <message>
        <source>the archive holds no log with id %1</source>
        <translation>archiwum nie zawiera logu o ID %1</translation>
    </message>
    <message>
        <source>is not evaluated</source>
        <translation>nie jest oceniany</translation>
    </message>
    <message>
        <source>report: give the log number of the instrument</source>
        <translation>report: podaj numer logu przyrządu</translation>
    </message>
    <message>
        <source>report: give an archive ID, or DEVICE and a log number</source>
        <translation>report: podaj ID w archiwum albo DEVICE i numer logu</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--table: the step is seconds, 0 or more</source>
        <translation>--table: krok w sekundach, 0 lub więcej</translation>
    </message>
    <message>
        <source>--csv needs a file name: the protocol names the file and its SHA-256</source>
        <translation>--csv wymaga nazwy pliku: protokół podaje plik i jego SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive id</source>
        <translation>„%1” nie jest ID w archiwum</translation>
    </message>
    <message>
        <source>the protocol lacks what the test program requires: %1</source>
        <translation>w protokole brakuje tego, czego wymaga program próby: %1</translation>
    </message>
    <message>
        <source>Protocol id</source>
        <translation>ID protokołu</translation>
    </message>
    <message>
        <source> (the same protocol made before, written again as kept)</source>
        <translation> (ten sam protokół sporządzony wcześniej, zapisany ponownie tak, jak przechowano)</translation>
    </message>
    <message>
        <source>Replaces protocol</source>
        <translation>Zastępuje protokół</translation>
    </message>
    <message>
        <source>CSV SHA-256</source>
        <translation>SHA-256 pliku CSV</translation>
    </message>
    <message>
        <source>evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a test program, as text, JSON or a PDF protocol</source>
        <translation>ocenić okres próby logu (próba ciśnieniowa, wskaźnik nieszczelności SF6) lub orzec go według programu próby, jako tekst, JSON lub protokół z próby w PDF</translation>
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
        <translation>Log to ID logu w archiwum albo z DEVICE log LOG przyrządu (najpierw pobrany i zarchiwizowany).
Bez --from i --to oceniany jest cały log. Czasy to yyyy-mm-ddThh:mm:ss lub sekundy od początku logu.
--allowed-drop daje próbie ciśnieniowej orzeczenie: w jednostce logu lub z „%” w procentach wartości
początkowej. Wzrost większy niż jego niepewność nigdy nie jest pozytywny. Niepewność łączy rozrzut, krok
zapisanych wartości i --accuracy (granica błędu przyrządu, ± w jednostce logu). Wskaźnik nieszczelności SF6
z wartości nadciśnienia liczony jest na ciśnieniu bezwzględnym: nadciśnienie plus --ambient (hPa, 1013.25).
Wartości i PDF są w --language, w przeciwnym razie w języku programu (inaczej systemu, inaczej po
angielsku). PDF jest zapisywany w całości albo wcale. --csv zapisuje obok wartości logu, tak jak zapisuje
je „download --csv”, a protokół drukuje SHA-256 tego pliku (to, co drukuje dla niego sha256sum) i wpis logu
w archiwum; nie drukuje żadnej sumy, której nikt nie mógłby sprawdzić.
--program PROGRAM orzeka log według programu próby („test list” je wymienia): jego wejścia przez --set
NAME=VALUE, jego fazy znalezione na krzywej ciśnienia (--phase-start N=T przesuwa jedną), przyrząd
zestawiony z programem przez --range, --resolution i --accuracy; kod wyjścia to orzeczenie: 0 pozytywny,
3 negatywny, 4 nierozstrzygnięty. PDF, któremu brakuje pola wymaganego przez program, nie jest zapisywany
(kod wyjścia 2).
PDF zarchiwizowanego logu jest przechowywany w archiwum z sumą kontrolną: ten sam protokół sporządzony
ponownie to plik przechowany wtedy, bajt w bajt; protokół mówiący coś innego (inny okres, strona lub opcja)
jest przechowywany jako nowy wpis, który zastępuje poprzedni.</translation>
    </message>
    <message>
        <source>start of the test period</source>
        <translation>początek okresu próby</translation>
    </message>
    <message>
        <source>end of the test period</source>
        <translation>koniec okresu próby</translation>
    </message>
    <message>
        <source>allowed drop: in the log&apos;s unit, or X%</source>
        <translation>dopuszczalny spadek: w jednostce logu lub X%</translation>
    </message>
    <message>
        <source>least test duration in seconds</source>
        <translation>najkrótszy czas próby w sekundach</translation>
    </message>
    <message>
        <source>end pressure referred to the start temperature (absolute pressure only)</source>
        <translation>ciśnienie końcowe odniesione do temperatury początkowej (tylko ciśnienie bezwzględne)</translation>
    </message>
    <message>
        <source>SF6 leak rate limit, % per year (0.5)</source>
        <translation>granica wskaźnika nieszczelności SF6, % na rok (0.5)</translation>
    </message>
    <message>
        <source>the instrument&apos;s accuracy, ± in the log&apos;s unit</source>
        <translation>dokładność przyrządu, ± w jednostce logu</translation>
    </message>
    <message>
        <source>ambient pressure for SF6 gauge values, hPa (1013.25)</source>
        <translation>ciśnienie otoczenia dla wartości nadciśnienia SF6, hPa (1013.25)</translation>
    </message>
    <message>
        <source>language of the figures and the PDF</source>
        <translation>język wartości i PDF</translation>
    </message>
    <message>
        <source>write the PDF protocol to FILE</source>
        <translation>zapisać protokół z próby w PDF do FILE</translation>
    </message>
    <message>
        <source>write the log&apos;s values to FILE beside the PDF; the PDF prints its SHA-256</source>
        <translation>zapisać wartości logu do FILE obok PDF; PDF drukuje jego SHA-256</translation>
    </message>
    <message>
        <source>PDF: add the values of the period, one per S seconds</source>
        <translation>PDF: dodać wartości okresu, jedną na S sekund</translation>
    </message>
    <message>
        <source>the figures as one JSON object</source>
        <translation>wartości jako jeden obiekt JSON</translation>
    </message>
    <message>
        <source>end of the phase before</source>
        <translation>końca poprzedniej fazy</translation>
    </message>
    <message>
        <source>end of pressurisation</source>
        <translation>końca podnoszenia ciśnienia</translation>
    </message>
    <message>
        <source>end of the release</source>
        <translation>końca obniżania ciśnienia</translation>
    </message>
    <message>
        <source>start of the log</source>
        <translation>początku logu</translation>
    </message>
    <message>
        <source> from the highest value</source>
        <translation> od najwyższej wartości</translation>
    </message>
    <message>
        <source> % of the start</source>
        <translation> % początku</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>no drop beyond the resolution</source>
        <translation>brak spadku ponad rozdzielczość</translation>
    </message>
    <message>
        <source>drop%1 at most %2%3</source>
        <translation>spadek%1 najwyżej %2%3</translation>
    </message>
    <message>
        <source>drop%1 from %2 to %3%4</source>
        <translation>spadek%1 od %2 do %3%4</translation>
    </message>
    <message>
        <source>leak rate at most %1 %/year</source>
        <translation>wskaźnik nieszczelności najwyżej %1 %/rok</translation>
    </message>
    <message>
        <source>, a rise expected</source>
        <translation>, oczekiwany wzrost</translation>
    </message>
    <message>
        <source>ID	Name	Rule book	Origin</source>
        <translation>ID	Nazwa	Przepisy	Pochodzenie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Przepisy</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Wydanie</translation>
    </message>
    <message>
        <source>Test type</source>
        <translation>Rodzaj próby</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>the log&apos;s</source>
        <translation>jednostka logu</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Pochodzenie</translation>
    </message>
    <message>
        <source>, text</source>
        <translation>, tekst</translation>
    </message>
    <message>
        <source>, one of </source>
        <translation>, jedno z </translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, od %1 do %2</translation>
    </message>
    <message>
        <source>, default %1</source>
        <translation>, domyślnie %1</translation>
    </message>
    <message>
        <source>, default &quot;%1&quot;</source>
        <translation>, domyślnie „%1”</translation>
    </message>
    <message>
        <source>, required</source>
        <translation>, wymagane</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Ciśnienie próbne</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>najwyżej </translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>co najmniej </translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Najdłuższa luka</translation>
    </message>
    <message>
        <source>%1 (%2): %3 min from the %4</source>
        <translation>%1 (%2): %3 min od %4</translation>
    </message>
    <message>
        <source>, where </source>
        <translation>, gdzie </translation>
    </message>
    <message>
        <source>, release </source>
        <translation>, obniżenie ciśnienia </translation>
    </message>
    <message>
        <source>, starting at </source>
        <translation>, zaczynając od </translation>
    </message>
    <message>
        <source> at least</source>
        <translation> co najmniej</translation>
    </message>
    <message>
        <source>; criterion: </source>
        <translation>; kryterium: </translation>
    </message>
    <message>
        <source>; where %1: %2 min more, then %3</source>
        <translation>; gdzie %1: %2 min więcej, potem %3</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Faza %1</translation>
    </message>
    <message>
        <source>Protocol requires</source>
        <translation>Protokół wymaga</translation>
    </message>
    <message>
        <source>test: list, show PROGRAM, or run PROGRAM with DEVICE</source>
        <translation>test: list, show PROGRAM lub run PROGRAM z DEVICE</translation>
    </message>
    <message>
        <source>the test programs by the rule books: list them, show one, run one live</source>
        <translation>programy próby według przepisów: wyświetlić listę, pokazać jeden, uruchomić jeden na żywo</translation>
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
        <translation>Program próby to plik (JSON): wejścia, fazy i kryteria przepisów, przyrząd, którego wymaga, i pola, których
wymaga jego protokół. Dostarczone są zastępowane i uzupełniane plikami ze wspólnego folderu
(VELKQVT_TEST_PROGRAMS, w przeciwnym razie folder ustawiony w programie) i z ~/.local/share/velk-qvt/test-programs/,
przy czym wygrywają pliki użytkownika. Plik, który nie jest programem, jest pomijany i zgłaszany na standardowym
wyjściu błędów z wierszem i kolumną. „test show PROGRAM --json” zapisuje program tak, jak ma go plik, do
skopiowania i poprawienia. „report ... --program PROGRAM” orzeka log według jednego z nich.
„test run PROGRAM DEVICE --set NAME=VALUE ...” uruchamia jeden na żywo na przyrządzie, dwa odczyty na sekundę:
najpierw sprawdzane są wejścia i przyrząd (jego rozdzielczość, dokładność i zakres względem programu), nieodpowiedni
przyrząd jest odrzucany z podaniem powodu (kod wyjścia 1); pierwsza faza zaczyna się tam, gdzie ciśnienie zostało
podniesione, każda faza jest orzekana na końcu i przedłużana tam, gdzie mówi tak program. Odczyt bez odpowiedzi
zatrzymuje zegar próby, aż przyrząd znów odpowie; faza z luką dłuższą, niż pozwala program, jest nieważna. Odczyty i
próba (program, wejścia, fazy, orzeczenie) są zapisywane w archiwum logów jako zapis po zakończeniu próby; Ctrl+C
przerywa próbę, która jest zapisywana jako przerwana. Postęp trafia na standardowe wyjście błędów; wynik jak przy
report (--json: jeden obiekt JSON), --pdf zapisuje protokół (przechowywany w archiwum). Kod wyjścia: 0 pozytywny,
3 negatywny, 4 nierozstrzygnięty lub przerwany, 1 błąd przyrządu lub połączenia, 2 błędne użycie.</translation>
    </message>
    <message>
        <source>list: one JSON array; show: the program&apos;s file</source>
        <translation>list: jedna tablica JSON; show: plik programu</translation>
    </message>
    <message>
        <source>language of the programs&apos; names</source>
        <translation>język nazw programów</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)</source>
        <translation>--since: „%1” nie jest datą (YYYY-MM-DD lub YYYY-MM-DDThh:mm:ss)</translation>
    </message>
    <message>
        <source>archive entry %1 holds more than the program ever writes (or nothing where it writes something) and is damaged; its texts are shown cut</source>
        <translation>wpis archiwum %1 zawiera więcej, niż program kiedykolwiek zapisuje (lub nic tam, gdzie coś zapisuje), i jest uszkodzony; jego teksty są pokazane ucięte</translation>
    </message>
    <message>
        <source>archive %1: missing argument ID (see &quot;archive list&quot;)</source>
        <translation>archive %1: brak argumentu ID (zob. „archive list”)</translation>
    </message>
    <message>
        <source>archive export: --csv FILE (or &quot;-&quot; for standard output) or --xlsx FILE is needed</source>
        <translation>archive export: wymagane --csv FILE (lub „-” dla standardowego wyjścia) albo --xlsx FILE</translation>
    </message>
    <message>
        <source>archive export: a CSV file holds one log; several go into --xlsx FILE</source>
        <translation>archive export: plik CSV mieści jeden log; kilka trafia do --xlsx FILE</translation>
    </message>
    <message>
        <source>is not written as data</source>
        <translation>nie jest zapisywany jako dane</translation>
    </message>
    <message>
        <source> (digest computed when the archive took the new format on)</source>
        <translation> (suma kontrolna obliczona, gdy archiwum przyjęło nowy format)</translation>
    </message>
    <message>
        <source>the archive&apos;s journal is broken: %1</source>
        <translation>dziennik archiwum jest przerwany: %1</translation>
    </message>
    <message>
        <source>%1 row(s) of the archive differ from what the journal recorded</source>
        <translation>wierszy archiwum różniących się od zapisów dziennika: %1</translation>
    </message>
    <message>
        <source>%1 of %2 log(s) differ from their digests or are missing</source>
        <translation>logów z %2 różniących się od sumy kontrolnej lub brakujących: %1</translation>
    </message>
    <message>
        <source>archive delete hides the log from every list for good: add --yes to go ahead</source>
        <translation>archive delete na stałe ukrywa log na wszystkich listach: dodaj --yes, aby kontynuować</translation>
    </message>
    <message>
        <source>archive delete: --reason TEXT is needed, the journal records why</source>
        <translation>archive delete: wymagane --reason TEXT, dziennik zapisuje powód</translation>
    </message>
    <message>
        <source>log %1 was stored less than %2 years ago and is kept for the authority: add --within-retention as well to delete it all the same</source>
        <translation>log %1 zapisano mniej niż %2 lat temu i jest przechowywany dla urzędu: dodaj także --within-retention, aby mimo to go usunąć</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: nie można odczytać (%2)</translation>
    </message>
    <message>
        <source>--unit: &quot;%1&quot; is no unit of pressure, SF6 or density the program knows</source>
        <translation>--unit: „%1” nie jest znaną programowi jednostką ciśnienia, SF6 ani gęstości</translation>
    </message>
    <message>
        <source>--model and --serial: at most 100 characters</source>
        <translation>--model i --serial: najwyżej 100 znaków</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>before (the same values)</source>
        <translation>wcześniej (te same wartości)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>the downloaded logs and recordings kept in the log archive: list, export as CSV, verify, delete, import a file</source>
        <translation>pobrane logi i zapisy przechowywane w archiwum logów: wyświetlić, wyeksportować jako CSV, zweryfikować, usunąć, zaimportować plik</translation>
    </message>
    <message>
        <source>list: only logs of this serial number; import: the logger&apos;s serial number</source>
        <translation>list: tylko logi o tym numerze seryjnym; import: numer seryjny rejestratora</translation>
    </message>
    <message>
        <source>list: only logs downloaded since DATE</source>
        <translation>list: tylko logi pobrane od DATE</translation>
    </message>
    <message>
        <source>export: the workbook (.xlsx)</source>
        <translation>export: skoroszyt (.xlsx)</translation>
    </message>
    <message>
        <source>delete: why, as the journal records it (required)</source>
        <translation>delete: dlaczego, tak jak zapisuje to dziennik (wymagane)</translation>
    </message>
    <message>
        <source>delete: confirm again for a log stored less than five years ago</source>
        <translation>delete: potwierdzić ponownie dla logu zapisanego mniej niż pięć lat temu</translation>
    </message>
    <message>
        <source>import: the pressure unit (else the header&apos;s)</source>
        <translation>import: jednostka ciśnienia (w przeciwnym razie z nagłówka)</translation>
    </message>
    <message>
        <source>import: °C, °F or K (else the header&apos;s, else °C)</source>
        <translation>import: °C, °F lub K (w przeciwnym razie z nagłówka, inaczej °C)</translation>
    </message>
    <message>
        <source>import: the logger&apos;s model (Import)</source>
        <translation>import: model rejestratora (Import)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s range and accuracy are not known: %1</source>
        <translation>velk-qvt-cli: zakres pomiarowy i dokładność przyrządu są nieznane: %1</translation>
    </message>
    <message>
        <source>waiting for the pressure: %1</source>
        <translation>oczekiwanie na ciśnienie: %1</translation>
    </message>
    <message>
        <source>phase %1/%2 %3%4: %5 to go</source>
        <translation>faza %1/%2 %3%4: pozostało %5</translation>
    </message>
    <message>
        <source> (extended %1 times)</source>
        <translation> (przedłużona razy: %1)</translation>
    </message>
    <message>
        <source> (no answer: the clock stands still)</source>
        <translation> (brak odpowiedzi: zegar stoi)</translation>
    </message>
    <message>
        <source>%1 gives no pressure: %2</source>
        <translation>%1 nie podaje ciśnienia: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the test&apos;s clock stands still until %2 answers again</source>
        <translation>velk-qvt-cli: %1; zegar próby stoi, aż %2 znów odpowie</translation>
    </message>
    <message>
        <source>%1 changed its unit from %2 to %3 during the test</source>
        <translation>%1 zmienił jednostkę z %2 na %3 w trakcie próby</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the test was cancelled</source>
        <translation>velk-qvt-cli: próbę przerwano</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the stored recording cannot be read back: %1</source>
        <translation>velk-qvt-cli: zapisanego zapisu nie można odczytać z powrotem: %1</translation>
    </message>
    <message>
        <source>run: an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>run: wejście programu (powtórzyć dla każdego; „test show PROGRAM” je wymienia)</translation>
    </message>
    <message>
        <source>run: write the PDF protocol to FILE</source>
        <translation>run: zapisać protokół z próby w PDF do FILE</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no limit (a number, or a percentage of the span)</source>
        <translation>%1: „%2” nie jest granicą (liczba lub procent zakresu)</translation>
    </message>
    <message>
        <source>the adjustment is write-protected: give its PIN with --pin</source>
        <translation>adiustacja jest chroniona przed zapisem: podaj jej PIN przez --pin</translation>
    </message>
    <message>
        <source>calibrate needs --sequence A|B|C|basic|FILE</source>
        <translation>calibrate wymaga --sequence A|B|C|basic|FILE</translation>
    </message>
    <message>
        <source>--sequence: &quot;%1&quot; is neither a sequence (%2) nor a file</source>
        <translation>--sequence: „%1” nie jest ani sekwencją (%2), ani plikiem</translation>
    </message>
    <message>
        <source>A, B, C, basic or the id of one in %1</source>
        <translation>A, B, C, basic lub ID jednej z %1</translation>
    </message>
    <message>
        <source>calibrate needs the reference: --reference DEVICE or --manual</source>
        <translation>calibrate wymaga wzorca: --reference DEVICE lub --manual</translation>
    </message>
    <message>
        <source>--manual: give the reference once with --reference-type, --reference-serial, --reference-certificate and --reference-uncertainty (then they are remembered)</source>
        <translation>--manual: podaj wzorzec raz przez --reference-type, --reference-serial, --reference-certificate i --reference-uncertainty (potem są zapamiętywane)</translation>
    </message>
    <message>
        <source>--interval: 0.1 to 60 s</source>
        <translation>--interval: od 0.1 do 60 s</translation>
    </message>
    <message>
        <source>--stable-seconds: 0 to 600</source>
        <translation>--stable-seconds: od 0 do 600</translation>
    </message>
    <message>
        <source>%1 %2 tells no range to check (%3 to %4 %5)</source>
        <translation>%1 %2 nie podaje zakresu do sprawdzenia (%3 do %4 %5)</translation>
    </message>
    <message>
        <source>the instrument tells no accuracy: give --tolerance</source>
        <translation>przyrząd nie podaje dokładności: podaj --tolerance</translation>
    </message>
    <message>
        <source>--tolerance: more than 0</source>
        <translation>--tolerance: więcej niż 0</translation>
    </message>
    <message>
        <source>%1 did not end within a day</source>
        <translation>%1 nie zakończyło się w ciągu doby</translation>
    </message>
    <message>
        <source>reference value in %1: </source>
        <translation>wartość wzorca w %1: </translation>
    </message>
    <message>
        <source>reference value</source>
        <translation>wartość wzorca</translation>
    </message>
    <message>
        <source>the readings give no line to adjust by</source>
        <translation>odczyty nie dają prostej do adiustacji</translation>
    </message>
    <message>
        <source>Write the adjustment to %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </source>
        <translation>Zapisać adiustację do %1 %2: przesunięcie %3 -&gt; %4 %5, zakres %6 -&gt; %7? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nie potwierdzono</translation>
    </message>
    <message>
        <source>the adjustment was not written</source>
        <translation>adiustacji nie zapisano</translation>
    </message>
    <message>
        <source>written: offset %1 %2, span %3</source>
        <translation>zapisano: przesunięcie %1 %2, zakres %3</translation>
    </message>
    <message>
        <source>point [%1]	reference	instrument	error up	error down	% span	hysteresis	repeatability	U (k=2)	verdict</source>
        <translation>punkt [%1]	wzorzec	przyrząd	odchyłka w górę	odchyłka w dół	% zakresu	histereza	powtarzalność	U (k=2)	orzeczenie</translation>
    </message>
    <message>
        <source>tolerance	±%1 %2 (%3)</source>
        <translation>tolerancja	±%1 %2 (%3)</translation>
    </message>
    <message>
        <source>reason	%1</source>
        <translation>powód	%1</translation>
    </message>
    <message>
        <source>least squares	gain %1, offset %2 %3; would leave at most %4 %3</source>
        <translation>najmniejsze kwadraty	wzmocnienie %1, przesunięcie %2 %3; pozostawiłoby najwyżej %4 %3</translation>
    </message>
    <message>
        <source>the log archive is switched off</source>
        <translation>archiwum logów jest wyłączone</translation>
    </message>
    <message>
        <source>the archive keeps no calibration %1</source>
        <translation>archiwum nie przechowuje wzorcowania %1</translation>
    </message>
    <message>
        <source>calibration %1 no longer is what was kept (its record or certificate changed)</source>
        <translation>wzorcowanie %1 nie jest już tym, co przechowano (zmieniono jego rekord lub świadectwo)</translation>
    </message>
    <message>
        <source>calibrations list takes no further word</source>
        <translation>calibrations list nie przyjmuje dalszych słów</translation>
    </message>
    <message>
        <source>	drift %1</source>
        <translation>	dryft %1</translation>
    </message>
    <message>
        <source>%1	%2 %3	%4	%5	%6	as found %7%8	next due %9%10</source>
        <translation>%1	%2 %3	%4	%5	%6	przy przyjęciu %7%8	następne %9%10</translation>
    </message>
    <message>
        <source>, adjusted</source>
        <translation>, adiustowany</translation>
    </message>
    <message>
        <source> (overdue)</source>
        <translation> (zaległe)</translation>
    </message>
    <message>
        <source>calibration %1 wrote no adjustment</source>
        <translation>wzorcowanie %1 nie zapisało adiustacji</translation>
    </message>
    <message>
        <source>calibration %1 is of %2 %3, not of %4 %5</source>
        <translation>wzorcowanie %1 dotyczy %2 %3, nie %4 %5</translation>
    </message>
    <message>
        <source>the check kept its offset in %1, which is no pressure unit</source>
        <translation>sprawdzenie zapisało przesunięcie w %1, co nie jest jednostką ciśnienia</translation>
    </message>
    <message>
        <source>Write back the adjustment of %1 %2 before calibration %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </source>
        <translation>Przywrócić adiustację %1 %2 sprzed wzorcowania %3: przesunięcie %4 -&gt; %5 %6, zakres %7 -&gt; %8? [y/N] </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nic nie zapisano</translation>
    </message>
    <message>
        <source>offset %1 %2, span %3</source>
        <translation>przesunięcie %1 %2, zakres %3</translation>
    </message>
    <message>
        <source>calibrations: list, history SERIAL, certificate ID FILE or undo ID</source>
        <translation>calibrations: list, history SERIAL, certificate ID FILE lub undo ID</translation>
    </message>
    <message>
        <source>check the instrument against a reference (as found, adjust, as left)</source>
        <translation>sprawdzić przyrząd względem wzorca (przy przyjęciu, adiustacja, po adiustacji)</translation>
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
        <translation>Wykonuje sekwencję wzorcowania (--sequence A, B, C według DKD-R 6-1, basic według EURAMET cg-17, ID
sekwencji z ~/.local/share/velk-qvt/calibration-sequences/ lub plik sekwencji) w zakresie przyrządu:
standardowe wyjście błędów mówi, jakie ciśnienie ustawić; każdy punkt jest odczytywany, gdy obie wartości są
stabilne (reguła jest podawana), i utrzymywany przez czas sekwencji. Wzorzec to drugi przyrząd (--reference N:
numer portu Tesmo, vorla:ADDRESS lub vorlasf6:ADDRESS) albo jego wartości są wpisywane w każdym punkcie
(--manual; jego typ, numer seryjny, świadectwo i niepewność podane raz są zapamiętywane). Na punkt: odchyłka,
odchyłka w % zakresu, histereza, powtarzalność i niepewność rozszerzona (k = 2), orzekane względem tolerancji
(dokładność przyrządu lub --tolerance: wartość w jego jednostce lub N% zakresu) przez prostą akceptację lub
--guard-band. --adjust oblicza przesunięcie i zakres minimalizujące odchyłki (najmniejsze kwadraty), pyta
przed ich zapisaniem (--pin dla adiustacji chronionej przed zapisem), po czym ponownie sprawdza po adiustacji.
Wynik jest przechowywany w archiwum logów wraz z odczytami, w tym ze starą adiustacją.
Kod wyjścia: 0 pozytywny, 3 negatywny, 4 nierozstrzygnięty lub przerwany, 1 przyrząd lub połączenie, 2 użycie.</translation>
    </message>
    <message>
        <source>the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS</source>
        <translation>przyrząd wzorcowy: PORT, vorla:ADDRESS lub vorlasf6:ADDRESS</translation>
    </message>
    <message>
        <source>the reference&apos;s values are typed in at each point</source>
        <translation>wartości wzorca są wpisywane w każdym punkcie</translation>
    </message>
    <message>
        <source>A, B, C, basic, a sequence&apos;s id or a file</source>
        <translation>A, B, C, basic, ID sekwencji lub plik</translation>
    </message>
    <message>
        <source>the largest error allowed: a value, or N% of the span</source>
        <translation>największa dopuszczalna odchyłka: wartość lub N% zakresu</translation>
    </message>
    <message>
        <source>the instrument&apos;s display step (default from its range)</source>
        <translation>krok wskazania przyrządu (domyślnie z jego zakresu)</translation>
    </message>
    <message>
        <source>decide with a guard band of the uncertainty</source>
        <translation>orzekać z pasmem ochronnym niepewności</translation>
    </message>
    <message>
        <source>--manual: the reference&apos;s type</source>
        <translation>--manual: typ wzorca</translation>
    </message>
    <message>
        <source>--manual: its serial number</source>
        <translation>--manual: jego numer seryjny</translation>
    </message>
    <message>
        <source>its calibration certificate</source>
        <translation>jego świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>its expanded uncertainty (k = 2): a value, or N% of the span</source>
        <translation>jego niepewność rozszerzona (k = 2): wartość lub N% zakresu</translation>
    </message>
    <message>
        <source>how long the values must be stable (default 10)</source>
        <translation>jak długo wartości muszą być stabilne (domyślnie 10)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s)</source>
        <translation>czas między odczytami (domyślnie 0.5 s)</translation>
    </message>
    <message>
        <source>offer the adjustment, then check as left</source>
        <translation>zaproponować adiustację, potem sprawdzić po adiustacji</translation>
    </message>
    <message>
        <source>the PIN of a write-protected adjustment</source>
        <translation>PIN adiustacji chronionej przed zapisem</translation>
    </message>
    <message>
        <source>the customer the certificate names</source>
        <translation>klient wymieniony w świadectwie</translation>
    </message>
    <message>
        <source>the company that does the check</source>
        <translation>firma wykonująca sprawdzenie</translation>
    </message>
    <message>
        <source>write the certificate (PDF)</source>
        <translation>zapisać świadectwo (PDF)</translation>
    </message>
    <message>
        <source>days until the next check is due (default 365)</source>
        <translation>dni do następnego sprawdzenia (domyślnie 365)</translation>
    </message>
    <message>
        <source>the certificate&apos;s language (default: the program&apos;s)</source>
        <translation>język świadectwa (domyślnie: język programu)</translation>
    </message>
    <message>
        <source>the result as JSON</source>
        <translation>wynik jako JSON</translation>
    </message>
    <message>
        <source>the calibration checks the archive keeps, and when the next are due</source>
        <translation>sprawdzenia wzorcowania przechowywane w archiwum i terminy następnych</translation>
    </message>
    <message>
        <source>list: every instrument&apos;s latest check, the next due first (&quot;overdue&quot; past its day). history SERIAL: the
checks of one instrument, oldest first, with the drift of the largest error as found from check to check.
certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and
span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected
adjustment); the journal records it.</source>
        <translation>list: ostatnie sprawdzenie każdego przyrządu, najpierw najbliższe terminem („zaległe” po jego dniu). history
SERIAL: sprawdzenia jednego przyrządu, najpierw najstarsze, z dryftem największej odchyłki przy przyjęciu od
sprawdzenia do sprawdzenia. certificate ID FILE: świadectwo tak, jak je przechowano. undo ID (z DEVICE):
przywraca przesunięcie i zakres, które przyrząd miał, zanim sprawdzenie ID go zadiustowało, po pytaniu (--pin
dla adiustacji chronionej przed zapisem); dziennik to zapisuje.</translation>
    </message>
    <message>
        <source>undo: the PIN of a write-protected adjustment</source>
        <translation>undo: PIN adiustacji chronionej przed zapisem</translation>
    </message>
    <message>
        <source>list, history: as JSON</source>
        <translation>list, history: jako JSON</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the calibration checks in the archive cannot be read: %1</source>
        <translation>velk-qvt-cli: nie można odczytać sprawdzeń wzorcowania w archiwum: %1</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s calibration date is not known: %1</source>
        <translation>velk-qvt-cli: data wzorcowania przyrządu jest nieznana: %1</translation>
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
        <translation>Jeden wiersz na odczyt na standardowym wyjściu: czas, ciśnienie i temperatura z jednostkami (z --json jeden
obiekt JSON na wiersz; odczyt bez odpowiedzi to {&quot;time&quot;:...,&quot;gap&quot;:true}). Milczący przyrząd jest zgłaszany raz
na standardowym wyjściu błędów i odpytywany ponownie, aż odpowie. --csv zapisuje odczyty jako plik CSV według
zasad eksportu (odczyt bez odpowiedzi: wiersz z samym czasem), zapisywany co sekundę; „-” zapisuje go na
standardowe wyjście zamiast wierszy. Kończy się po --duration lub po Ctrl+C, w obu przypadkach z kompletnym
plikiem. --archive zapisuje odczyty w archiwum logów po zakończeniu jako osobny log (nowy po zmianie jednostki;
zob. „archive”). D i S: sekundy lub liczba z s, m lub h (90, 90s, 1.5m, 2h). --xlsx zapisuje zamiast tego do
skoroszytu, który trafia na miejsce po zakończeniu (także po Ctrl+C): czasy jako komórki daty i godziny,
wartości jako liczby, odczyt bez odpowiedzi jako wiersz z notatką „no answer”, zmiana jednostki w osobnych
arkuszach.
Kilka przyrządów naraz: --port i --address tyle razy, ile trzeba (każde --address z --family albo jedno
--family dla wszystkich). Każdy przyrząd ma własne połączenie i limity czasu, więc milczący lub utracony nie
wstrzymuje innych; utracony jest łączony ponownie, a --duration liczy się od chwili, gdy każdy odpowiedział lub
zawiódł przy pierwszej próbie. Jeden wiersz na cykl ze wszystkimi przyrządami („-”: brak
wartości), zegar programu oznacza każdą wartość w chwili nadejścia; --csv zapisuje jeden plik z przyrządami
wymienionymi w nagłówku i grupą kolumn dla każdego (luki wymienione w ostatniej kolumnie), --archive zapisuje
jeden zapis na przyrząd jako jeden zestaw (zob. „archive”).</translation>
    </message>
    <message>
        <source>ID	Downloaded	Model	Serial	Tag	Log	Name	Start	Duration	Values	Unit	Clock</source>
        <translation>ID	Pobrano	Model	Numer seryjny	Etykieta	Log	Nazwa	Początek	Czas trwania	Wartości	Jednostka	Zegar</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Recording set</source>
        <translation>Zestaw zapisów</translation>
    </message>
    <message>
        <source>Clock offset</source>
        <translation>Odchyłka zegara</translation>
    </message>
    <message>
        <source> s (the instrument&apos;s clock against the computer&apos;s at the download)</source>
        <translation> s (zegar przyrządu względem zegara komputera przy pobieraniu)</translation>
    </message>
    <message>
        <source>log %1: %2; its times are written as they were stamped</source>
        <translation>log %1: %2; jego czasy są zapisywane tak, jak zostały oznaczone</translation>
    </message>
    <message>
        <source>its clock offset is not known</source>
        <translation>jego odchyłka zegara nie jest znana</translation>
    </message>
    <message>
        <source>it has no dates</source>
        <translation>nie ma dat</translation>
    </message>
    <message>
        <source>archive: list, show ID, export ID..., verify [ID...], delete ID or import FILE</source>
        <translation>archive: list, show ID, export ID..., verify [ID...], delete ID lub import FILE</translation>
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
        <translation>Każde kompletne pobranie jest zapisywane w archiwum logów, podobnie jak zapis bieżących wartości („watch
--archive”, „Aufzeichnen” w oknie), jako osobny log bez numeru („recording” na liście). „archive list”
pokazuje zapisane logi, najnowsze najpierw, każdy z jego ID i odchyłką zegara, jaką jego przyrząd miał względem komputera przy
pobieraniu („unknown” dla logu zapisanego bez niej); „archive show ID” pokazuje wpis jednego logu; „archive export ID --csv FILE” zapisuje log tak,
jak zapisało go pobieranie („-”: standardowe wyjście), „--xlsx FILE” jako skoroszyt (kilka ID: jeden
skoroszyt, wartości każdego logu w arkuszach „ID N”); „--align” przesuwa czasy o tę odchyłkę na zegar
komputera, aby logi kilku przyrządów się pokrywały (log o nieznanej odchyłce jest zapisywany bez zmian,
co jest zgłaszane); „archive delete ID --yes --reason TEXT” ukrywa log:
pozostaje zapisany, a dziennik zapisuje, kto go ukrył i dlaczego (log zapisany mniej niż pięć lat temu
wymaga też --within-retention); nic nigdy nie jest usuwane trwale. „archive verify [ID...]” przelicza sumy
kontrolne wymienionych logów (lub wszystkich) i wskazuje, co się różni: nagłówek, rekordy lub sama zapisana
suma; bez ID przechodzi także dziennik archiwum, łańcuch skrótów każdej czynności na archiwum, i wskazuje jego
pierwsze przerwanie i każdy wiersz różniący się od zapisów dziennika (wtedy kod wyjścia 1). Archiwum to plik
archive.sqlite w folderze danych użytkownika; VELKQVT_ARCHIVE wskazuje inny plik, bazę danych PostgreSQL
(postgresql://[user@]host[:port]/database, hasło z PGPASSWORD lub ~/.pgpass) lub „off”.
„archive import FILE” zapisuje wartości innego rejestratora jako log pochodzenia „imported”, który „report”
orzeka jak pobrany: plik CSV tego programu lub prosty plik time;pressure[;temperature] (czasy jako
yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss lub sekundy od początku; jednostka z --unit lub z wiersza
nagłówka). Nazwa i SHA-256 pliku są przechowywane i pokazywane na każdym protokole sporządzonym na jego podstawie.</translation>
    </message>
    <message>
        <source>list, show, verify, import: JSON instead of lines of text</source>
        <translation>list, show, verify, import: JSON zamiast wierszy tekstu</translation>
    </message>
    <message>
        <source>export: times shifted by the instrument&apos;s clock offset onto the computer&apos;s clock</source>
        <translation>export: czasy przesunięte o odchyłkę zegara przyrządu na zegar komputera</translation>
    </message>
    <message>
        <source>the reference %1 %2</source>
        <translation>wzorzec %1 %2</translation>
    </message>
    <message>
        <source>the adjustment was not written: %1</source>
        <translation>adiustacja nie została zapisana: %1</translation>
    </message>
</context>
</TS>
