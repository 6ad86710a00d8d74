<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>--language: &quot;%1&quot; is none of %2</source>
        <translation>--language: „%1“ ist keine von %2</translation>
    </message>
    <message>
        <source>start the simulated instruments first (as velk-qvt --simulate)</source>
        <translation>zuerst die simulierten Geräte starten (wie velk-qvt --simulate)</translation>
    </message>
    <message>
        <source>with --simulate: the simulated instruments&apos; pressure follows the curve in FILE</source>
        <translation>mit --simulate: der Druck der simulierten Geräte folgt der Kurve in FILE</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>language of the messages and the help (default: the program&apos;s)</source>
        <translation>Sprache der Meldungen und der Hilfe (Vorgabe: die des Programms)</translation>
    </message>
    <message>
        <source>Tesmo (HTM4100) on COM port N</source>
        <translation>Tesmo (HTM4100) an COM-Port N</translation>
    </message>
    <message>
        <source>Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address</source>
        <translation>Vorla (HTM4400) oder VorlaSF6 (RXD-700-M) mit dieser Bluetooth-Adresse</translation>
    </message>
    <message>
        <source>family of the Vorla instrument</source>
        <translation>Familie des Vorla-Geräts</translation>
    </message>
    <message>
        <source>confirm the pairing code the instrument shows without asking</source>
        <translation>den Pairing-Code, den das Gerät zeigt, ohne Rückfrage bestätigen</translation>
    </message>
    <message>
        <source>Usage: %1 %2%3%4 [options]

%5
</source>
        <translation>Aufruf: %1 %2%3%4 [Optionen]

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
DEVICE ist --port N (Tesmo) oder --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (Vorla-Familien
über Bluetooth; „scan“ listet sie auf). Ein Vorla-Gerät wird zuerst gepairt: ein klassisches zeigt einen
Code zum Vergleich, der im Terminal erfragt oder vorab mit --accept-pairing NNNNNN bestätigt wird; ein Low-
Energy-Gerät wird beim Verbinden bestätigt, ohne Rückfrage wie im Programm, oder nur, wenn sein Code der
ist, den --accept-pairing nennt.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source>%1: ended by %2; the command was not completed</source>
        <translation>%1: durch %2 beendet; der Befehl wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>%1: missing argument (%1 %2)</source>
        <translation>%1: Argument fehlt (%1 %2)</translation>
    </message>
    <message>
        <source>%1: surplus argument &quot;%2&quot;</source>
        <translation>%1: überzähliges Argument „%2“</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Reads out, sets and downloads the logs of VELK pressure gauges without windows.

Commands:
</source>
        <translation>Aufruf: %1 COMMAND [DEVICE] [ARGUMENTS] [Optionen]

Liest VELK-Druckmessgeräte ohne Fenster aus, stellt sie ein und lädt ihre Logs herunter.

Befehle:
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
DEVICE ist --port N (Tesmo) oder --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
„%1 COMMAND --help“ beschreibt einen Befehl. Exit-Status: 0 erledigt, 1 Gerät, Verbindung oder eine Datei gescheitert, 2 falscher Aufruf,
3 das Urteil eines Prüfprogramms ist „nicht bestanden“, 4 es ist „nicht entschieden“,
128 + N durch Signal N beendet (130 Unterbrechung, 143 Beenden, 129 Auflegen,
141 der Leser der Standardausgabe ist fort).

Optionen:
  --help       diese Hilfe zeigen
  --version    die Version des Programms zeigen
  --language   de|en|es|fr|it|ru|pl: die Sprache der Meldungen und der Hilfe

Umgebung:
  VELKQVT_BLUETOOTH=virtual  das virtuelle Bluetooth-Funkmodul mit simulierten Vorla-Geräten statt BlueZ verwenden
  XDG_RUNTIME_DIR            Links comN in seinem Ordner velk-qvt/ports/ ordnen COM-Nummern seriellen Geräten zu
</translation>
    </message>
    <message>
        <source>no command given (see %1 --help)</source>
        <translation>kein Befehl angegeben (siehe %1 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see %2 --help)</source>
        <translation>unbekannter Befehl „%1“ (siehe %2 --help)</translation>
    </message>
    <message>
        <source>%1: ended by %2 after the command had completed</source>
        <translation>%1: durch %2 beendet, nachdem der Befehl abgeschlossen war</translation>
    </message>
    <message>
        <source>%1: ended by SIGPIPE: standard output has no reader any more</source>
        <translation>%1: durch SIGPIPE beendet: die Standardausgabe hat keinen Leser mehr</translation>
    </message>
    <message>
        <source>the log archive is switched off (VELKQVT_ARCHIVE=off)</source>
        <translation>das Log-Archiv ist ausgeschaltet (VELKQVT_ARCHIVE=off)</translation>
    </message>
    <message>
        <source>entry (a column holds more than the program writes)</source>
        <translation>Eintrag (eine Spalte enthält mehr, als das Programm schreibt)</translation>
    </message>
    <message>
        <source>digest (header and records match their own: the stored digest, or the family or origin it covers, was changed)</source>
        <translation>Prüfsumme (Kopf und Datensätze passen zu ihrer eigenen: die gespeicherte Prüfsumme oder die Familie oder Herkunft, die sie abdeckt, wurde geändert)</translation>
    </message>
    <message>
        <source>log %1 of the archive is damaged and %2: it differs from its digest in %3</source>
        <translation>Log %1 des Archivs ist beschädigt und %2: es weicht in %3 von seiner Prüfsumme ab</translation>
    </message>
    <message>
        <source>not archived: %1</source>
        <translation>nicht archiviert: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>Option --%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>Option --%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option --%1 needs a value (%2)</source>
        <translation>Option --%1 braucht einen Wert (%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: „%2“ ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>not archived: the log archive is switched off</source>
        <translation>nicht archiviert: das Log-Archiv ist ausgeschaltet</translation>
    </message>
    <message>
        <source>kept in the log archive as calibration %1, certificate %2</source>
        <translation>im Log-Archiv abgelegt als Kalibrierung %1, Kalibrierschein %2</translation>
    </message>
    <message>
        <source>certificate %1 written to %2</source>
        <translation>Kalibrierschein %1 nach %2 geschrieben</translation>
    </message>
    <message>
        <source>give either --port (Tesmo) or --address with --family (Vorla), not both</source>
        <translation>entweder --port (Tesmo) oder --address mit --family (Vorla) angeben, nicht beides</translation>
    </message>
    <message>
        <source>--accept-pairing belongs to a Vorla instrument (--address)</source>
        <translation>--accept-pairing gehört zu einem Vorla-Gerät (--address)</translation>
    </message>
    <message>
        <source>a Vorla instrument needs both --address and --family</source>
        <translation>ein Vorla-Gerät braucht --address und --family</translation>
    </message>
    <message>
        <source>--family: &quot;%1&quot; is not one of vorla, vorlasf6</source>
        <translation>--family: „%1“ ist keins von vorla, vorlasf6</translation>
    </message>
    <message>
        <source>--address: &quot;%1&quot; is not a Bluetooth address AA:BB:CC:DD:EE:FF</source>
        <translation>--address: „%1“ ist keine Bluetooth-Adresse AA:BB:CC:DD:EE:FF</translation>
    </message>
    <message>
        <source>--accept-pairing: &quot;%1&quot; is not the six-digit code the instrument shows</source>
        <translation>--accept-pairing: „%1“ ist nicht der sechsstellige Code, den das Gerät zeigt</translation>
    </message>
    <message>
        <source>%1 is a command for a Tesmo (--port)</source>
        <translation>%1 ist ein Befehl für ein Tesmo (--port)</translation>
    </message>
    <message>
        <source>no instrument given: use --port N (Tesmo) or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</source>
        <translation>kein Gerät angegeben: --port N (Tesmo) oder --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 verwenden</translation>
    </message>
    <message>
        <source>%1 is a command for a Vorla instrument (--address, --family)</source>
        <translation>%1 ist ein Befehl für ein Vorla-Gerät (--address, --family)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is a folder</source>
        <translation>„%1“ kann nicht geschrieben werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>--%1: at most %2 characters</source>
        <translation>--%1: höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>PDF: company</source>
        <translation>PDF: Firma</translation>
    </message>
    <message>
        <source>PDF: technician</source>
        <translation>PDF: Prüfer</translation>
    </message>
    <message>
        <source>PDF: customer</source>
        <translation>PDF: Kunde</translation>
    </message>
    <message>
        <source>PDF: site</source>
        <translation>PDF: Standort</translation>
    </message>
    <message>
        <source>PDF: test object</source>
        <translation>PDF: Prüfobjekt</translation>
    </message>
    <message>
        <source>the protocol is not kept in the archive: %1</source>
        <translation>das Protokoll wird nicht im Archiv abgelegt: %1</translation>
    </message>
    <message>
        <source>%1 is a setting of the Vorla families; a Tesmo has none</source>
        <translation>%1 ist eine Einstellung der Vorla-Familien; ein Tesmo hat keine</translation>
    </message>
    <message>
        <source>%1 is a setting of the Tesmo; a Vorla instrument has none</source>
        <translation>%1 ist eine Einstellung des Tesmo; ein Vorla-Gerät hat keine</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer</source>
        <translation>%1 gibt es auf diesem Rechner nicht</translation>
    </message>
    <message>
        <source>%1: the instrument is still sending an earlier transfer (a download that was cut off); waiting until it ends, at most %2 min</source>
        <translation>%1: das Gerät sendet noch eine frühere Übertragung (ein abgebrochener Download); warte auf ihr Ende, höchstens %2 min</translation>
    </message>
    <message>
        <source>%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on</source>
        <translation>%1: die frühere Übertragung endete nach %2 s (%3 Bytes verworfen); es geht weiter</translation>
    </message>
    <message>
        <source>the instrument on %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>das Gerät an %1 ist kein %2 (es antwortet „%3“)</translation>
    </message>
    <message>
        <source>%1: the command cannot be written (command %2)</source>
        <translation>%1: der Befehl kann nicht geschrieben werden (Befehl %2)</translation>
    </message>
    <message>
        <source>%1 (command %2)</source>
        <translation>%1 (Befehl %2)</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 ms (command %3)</source>
        <translation>keine Antwort von %1 innerhalb von %2 ms (Befehl %3)</translation>
    </message>
    <message>
        <source>%1 closed the link after %2 s, before the answer was complete (command %3)</source>
        <translation>%1 hat die Verbindung nach %2 s geschlossen, bevor die Antwort vollständig war (Befehl %3)</translation>
    </message>
    <message>
        <source>answer from %1 too long: more than %2 bytes without an end (command %3)</source>
        <translation>Antwort von %1 zu lang: mehr als %2 Bytes ohne Ende (Befehl %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: it stopped before its end and nothing followed for %2 ms (command %3)</source>
        <translation>fehlerhafte Antwort von %1: sie brach vor ihrem Ende ab und %2 ms lang folgte nichts (Befehl %3)</translation>
    </message>
    <message>
        <source>%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest log takes; nothing was sent (command %3)</source>
        <translation>%1: das Gerät sendete %2 s lang eine frühere Übertragung, länger als sein größtes Log dauert; nichts wurde gesendet (Befehl %3)</translation>
    </message>
    <message>
        <source>instrument refused %1</source>
        <translation>Gerät lehnte %1 ab</translation>
    </message>
    <message>
        <source>%1: %2 (answer to %3)</source>
        <translation>%1: %2 (Antwort auf %3)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: test program left out: %1</source>
        <translation>velk-qvt-cli: Prüfprogramm ausgelassen: %1</translation>
    </message>
    <message>
        <source>no test program &quot;%1&quot; (there are: %2; &quot;test list&quot; shows them)</source>
        <translation>kein Prüfprogramm „%1“ (vorhanden: %2; „test list“ zeigt sie)</translation>
    </message>
    <message>
        <source>judge the log by this test program</source>
        <translation>das Log nach diesem Prüfprogramm beurteilen</translation>
    </message>
    <message>
        <source>an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>eine Eingabe des Programms (für jede wiederholen; „test show PROGRAM“ nennt sie)</translation>
    </message>
    <message>
        <source>phase N (from 1) starts at T instead of where the curve shows it (repeatable)</source>
        <translation>Phase N (ab 1) beginnt bei T statt dort, wo die Kurve sie zeigt (wiederholbar)</translation>
    </message>
    <message>
        <source>the instrument&apos;s range (upper limit), log&apos;s unit</source>
        <translation>Messbereich des Geräts (Obergrenze), Einheit des Logs</translation>
    </message>
    <message>
        <source>the instrument&apos;s resolution, log&apos;s unit (else the step of the values)</source>
        <translation>Auflösung des Geräts, Einheit des Logs (sonst der Schritt der Werte)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no number</source>
        <translation>--%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not NAME=VALUE</source>
        <translation>--%1: „%2“ ist nicht NAME=VALUE</translation>
    </message>
    <message>
        <source>--set: the program %1 has no input &quot;%2&quot; (it has: %3)</source>
        <translation>--set: das Programm %1 hat keine Eingabe „%2“ (es hat: %3)</translation>
    </message>
    <message>
        <source>--%1 belongs to --program</source>
        <translation>--%1 gehört zu --program</translation>
    </message>
    <message>
        <source>--resolution: more than 0</source>
        <translation>--resolution: mehr als 0</translation>
    </message>
    <message>
        <source>--%1 is for a free evaluation; the program sets its own</source>
        <translation>--%1 ist für eine freie Auswertung; das Programm legt seine eigene fest</translation>
    </message>
    <message>
        <source>no Bluetooth adapter is available</source>
        <translation>kein Bluetooth-Adapter verfügbar</translation>
    </message>
    <message>
        <source>%1 is not known to the Bluetooth adapter: switch the instrument&apos;s wireless on, bring it in range and run scan</source>
        <translation>%1 ist dem Bluetooth-Adapter nicht bekannt: den Funk des Geräts einschalten, es in Reichweite bringen und scan ausführen</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, no %3</source>
        <translation>%1 ist „%2“, kein %3</translation>
    </message>
    <message>
        <source>no connection to %1 (is the instrument&apos;s wireless on and the instrument in range?)</source>
        <translation>keine Verbindung zu %1 (ist der Funk des Geräts an und das Gerät in Reichweite?)</translation>
    </message>
    <message>
        <source>the instrument at %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>das Gerät unter %1 ist kein %2 (es antwortet „%3“)</translation>
    </message>
    <message>
        <source>pairing with %1 needs the code the instrument shows confirmed: run on a terminal or give --accept-pairing NNNNNN</source>
        <translation>das Pairing mit %1 braucht den bestätigten Code, den das Gerät zeigt: im Terminal ausführen oder --accept-pairing NNNNNN angeben</translation>
    </message>
    <message>
        <source>pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)</source>
        <translation>Pairing mit %1 abgelehnt: es zeigt den Code %2, nicht %3 (--accept-pairing)</translation>
    </message>
    <message>
        <source>pairing with %1 refused: code %2 not confirmed</source>
        <translation>Pairing mit %1 abgelehnt: Code %2 nicht bestätigt</translation>
    </message>
    <message>
        <source>pairing with %1 declined (by the instrument or the adapter&apos;s agent)</source>
        <translation>Pairing mit %1 abgewiesen (vom Gerät oder vom Agenten des Adapters)</translation>
    </message>
    <message>
        <source>pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless on and the instrument in range?)</source>
        <translation>Pairing mit %1 nach %2 s abgelaufen: das Gerät antwortete nicht (ist sein Funk an und das Gerät in Reichweite?)</translation>
    </message>
    <message>
        <source>pairing with %1 failed</source>
        <translation>Pairing mit %1 gescheitert</translation>
    </message>
    <message>
        <source>the link to %1 dropped (command %2)</source>
        <translation>die Verbindung zu %1 ist abgerissen (Befehl %2)</translation>
    </message>
    <message>
        <source>answer from %1 too long: %2 bytes and no end, more than the answer can have (command %3)</source>
        <translation>Antwort von %1 zu lang: %2 Bytes und kein Ende, mehr als die Antwort haben kann (Befehl %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)</source>
        <translation>fehlerhafte Antwort von %1: %2 Bytes kamen, dann %3 ms lang nichts (Befehl %4)</translation>
    </message>
    <message>
        <source>%1: the transfer stopped after %2 of %3 values (%4)</source>
        <translation>%1: die Übertragung stoppte nach %2 von %3 Werten (%4)</translation>
    </message>
    <message>
        <source>the link dropped</source>
        <translation>die Verbindung ist abgerissen</translation>
    </message>
    <message>
        <source>nothing more came for %1 ms</source>
        <translation>%1 ms lang kam nichts mehr</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output, %1 is incomplete: %2</source>
        <translation>kann nicht in die Standardausgabe schreiben, %1 ist unvollständig: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Date of manufacture</source>
        <translation>Herstelldatum</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>Serial number board</source>
        <translation>Seriennummer Platine</translation>
    </message>
    <message>
        <source>Serial number sensor</source>
        <translation>Seriennummer Sensor</translation>
    </message>
    <message>
        <source>Battery (%)</source>
        <translation>Batterie (%)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <translation>Abschaltautomatik</translation>
    </message>
    <message>
        <source>Display light</source>
        <translation>Displaybeleuchtung</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Firmware version sensor</source>
        <translation>Firmware-Version Sensor</translation>
    </message>
    <message>
        <source>Hardware version sensor</source>
        <translation>Hardware-Version Sensor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Geräte-Tag</translation>
    </message>
    <message>
        <source>Zero button locked</source>
        <translation>Nulltaste gesperrt</translation>
    </message>
    <message>
        <source>Menu button locked</source>
        <translation>Menütaste gesperrt</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Gerät gesperrt</translation>
    </message>
    <message>
        <source>Logger locked</source>
        <translation>Logger gesperrt</translation>
    </message>
    <message>
        <source>Adjustment locked</source>
        <translation>Justage gesperrt</translation>
    </message>
    <message>
        <source>show the instrument&apos;s identification and general settings</source>
        <translation>Kennung und allgemeine Einstellungen des Geräts zeigen</translation>
    </message>
    <message>
        <source>one JSON object instead of lines of text</source>
        <translation>ein JSON-Objekt statt Textzeilen</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Anzahl Logs</translation>
    </message>
    <message>
        <source>Memory used (%)</source>
        <translation>Speicher belegt (%)</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>really delete (required)</source>
        <translation>wirklich löschen (erforderlich)</translation>
    </message>
    <message>
        <source>Deleted logs cannot be brought back; the command runs only with --yes.</source>
        <translation>Gelöschte Logs lassen sich nicht zurückholen; der Befehl läuft nur mit --yes.</translation>
    </message>
    <message>
        <source>%1 deletes logs for good: add --yes to go ahead</source>
        <translation>%1 löscht Logs endgültig: --yes hinzufügen, um fortzufahren</translation>
    </message>
    <message>
        <source>show the number of logs, the memory use and the logger settings</source>
        <translation>Anzahl der Logs, Speicherbelegung und Logger-Einstellungen zeigen</translation>
    </message>
    <message>
        <source>start logging</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>stop logging</source>
        <translation>Aufzeichnung stoppen</translation>
    </message>
    <message>
        <source>delete the last log (needs --yes)</source>
        <translation>das letzte Log löschen (braucht --yes)</translation>
    </message>
    <message>
        <source>delete every log (needs --yes)</source>
        <translation>alle Logs löschen (braucht --yes)</translation>
    </message>
    <message>
        <source>list the serial ports (number, device, friendly name)</source>
        <translation>die seriellen Anschlüsse auflisten (Nummer, Gerät, Anzeigename)</translation>
    </message>
    <message>
        <source>One line per port, tab-separated, as the connection dialog lists them:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</source>
        <translation>Eine Zeile je Anschluss, durch Tabulatoren getrennt, wie der Verbindungsdialog sie listet:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>list the Vorla instruments in Bluetooth range (address, name, type)</source>
        <translation>die Vorla-Geräte in Bluetooth-Reichweite auflisten (Adresse, Name, Typ)</translation>
    </message>
    <message>
        <source>A classic inquiry as the wireless monitor runs it; lists the devices whose name holds the family&apos;s name (HTM4400, RXD700M), one line each, tab-separated.</source>
        <translation>Eine klassische Suche, wie der Wireless-Monitor sie ausführt; listet die Geräte, deren Name den Namen der Familie enthält (HTM4400, RXD700M), je eine Zeile, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>length of the inquiry (default 6)</source>
        <translation>Dauer der Suche (Vorgabe 6)</translation>
    </message>
    <message>
        <source>only this family</source>
        <translation>nur diese Familie</translation>
    </message>
    <message>
        <source>--include: &quot;%1&quot; is not one of adjustment, tag</source>
        <translation>--include: „%1“ ist keins von adjustment, tag</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: geschrieben (%2)</translation>
    </message>
    <message>
        <source>%1: would be written (%2 -&gt; %3)</source>
        <translation>%1: würde geschrieben (%2 -&gt; %3)</translation>
    </message>
    <message>
        <source>%1 of %2 settings of the profile do not hold on the instrument</source>
        <translation>%1 von %2 Einstellungen des Profils gelten nicht auf dem Gerät</translation>
    </message>
    <message>
        <source>profile: save, diff or apply, then FILE</source>
        <translation>profile: save, diff oder apply, dann FILE</translation>
    </message>
    <message>
        <source>--include is for profile save</source>
        <translation>--include gehört zu profile save</translation>
    </message>
    <message>
        <source>--dry-run is for profile apply</source>
        <translation>--dry-run gehört zu profile apply</translation>
    </message>
    <message>
        <source>--json is for profile diff and apply</source>
        <translation>--json gehört zu profile diff und apply</translation>
    </message>
    <message>
        <source>the instrument&apos;s settings saved to a file, compared with it, written from it</source>
        <translation>die Einstellungen des Geräts in eine Datei gesichert, mit ihr verglichen, aus ihr geschrieben</translation>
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
        <translation>„profile save FILE“ liest jede Einstellung des Geräts, die ein Profil enthält (Einheiten, Alarme, Logger,
Abschaltautomatik, Sprache …; nie PINs, Seriennummer, Datum oder Uhrzeit), in die JSON-Datei FILE; --include
nimmt die Sensorjustage (Offset, Spanne) und das Tag hinzu, die zu einem Gerät gehören. Sein Herkunftseintrag
nennt Seriennummer und Firmware des Geräts, die Zeit des Sicherns und die Programmversion; er wird nie geschrieben.
„profile diff FILE“ listet die Einstellungen, in denen das Gerät vom Profil abweicht (nichts, wenn es
passt). „profile apply FILE“ schreibt diese Einstellungen in der Reihenfolge, die das Gerät braucht (Einheiten
vor den Werten, die in ihnen angegeben sind), liest jede zurück und listet, was es tat; --dry-run listet nur,
was es schreiben würde. Das ganze Profil wird geprüft, bevor etwas gesendet wird: ein Profil einer anderen
Familie oder eines anderen Modells oder eines neueren Formats wird abgelehnt; eine Einstellung, die das Gerät
nicht annehmen kann (eine Einheit, die es nicht anbietet, ein unbekannter Schlüssel), wird genannt und
übersprungen. Exit-Status von apply: 0, wenn danach jede Einstellung des Profils gilt, 1, wenn eine
abgelehnt, übersprungen oder nicht zurückgelesen werden konnte.</translation>
    </message>
    <message>
        <source>save: also adjustment and/or tag (comma-separated)</source>
        <translation>save: auch Justage und/oder Tag (durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>apply: send nothing, list what would be written</source>
        <translation>apply: nichts senden, auflisten, was geschrieben würde</translation>
    </message>
    <message>
        <source>diff, apply: one JSON array instead of lines of text</source>
        <translation>diff, apply: ein JSON-Array statt Textzeilen</translation>
    </message>
    <message>
        <source>Settings:
</source>
        <translation>Einstellungen:
</translation>
    </message>
    <message>
        <source>read one setting of the instrument</source>
        <translation>eine Einstellung des Geräts lesen</translation>
    </message>
    <message>
        <source>change one setting of the instrument and show what it holds then</source>
        <translation>eine Einstellung des Geräts ändern und zeigen, was es dann enthält</translation>
    </message>
    <message>
        <source>
Values are the display texts of the configuration window (&quot;psi&quot;, &quot;15min&quot;); numbers with a point.</source>
        <translation>
Werte sind die Anzeigetexte des Konfigurationsfensters („psi“, „15min“); Zahlen mit Punkt.</translation>
    </message>
    <message>
        <source>--decimal: &quot;%1&quot; is not one character</source>
        <translation>--decimal: „%1“ ist nicht ein Zeichen</translation>
    </message>
    <message>
        <source>--time-format and --date-format need a pattern</source>
        <translation>--time-format und --date-format brauchen ein Muster</translation>
    </message>
    <message>
        <source>--encoding: &quot;%1&quot; is none of ansi, utf-8-bom</source>
        <translation>--encoding: „%1“ ist keins von ansi, utf-8-bom</translation>
    </message>
    <message>
        <source>--xlsx names a file (a workbook does not go to standard output)</source>
        <translation>--xlsx nennt eine Datei (eine Arbeitsmappe geht nicht in die Standardausgabe)</translation>
    </message>
    <message>
        <source>leave error readings empty (default: the value the instrument stored, mostly 0)</source>
        <translation>Fehlerwerte leer lassen (Vorgabe: der Wert, den das Gerät gespeichert hat, meist 0)</translation>
    </message>
    <message>
        <source>decimal separator (default: the locale&apos;s)</source>
        <translation>Dezimaltrennzeichen (Vorgabe: das der Locale)</translation>
    </message>
    <message>
        <source>column separator, any text (default &quot;;&quot;)</source>
        <translation>Spaltentrenner, beliebiger Text (Vorgabe „;“)</translation>
    </message>
    <message>
        <source>time pattern (default hh:mm:ss.zzz)</source>
        <translation>Zeitmuster (Vorgabe hh:mm:ss.zzz)</translation>
    </message>
    <message>
        <source>date pattern (default: the locale&apos;s)</source>
        <translation>Datumsmuster (Vorgabe: das der Locale)</translation>
    </message>
    <message>
        <source>ansi (the locale&apos;s code page, the default) or utf-8-bom (UTF-8 with byte-order mark)</source>
        <translation>ansi (die Codepage der Locale, die Vorgabe) oder utf-8-bom (UTF-8 mit Byte-Order-Mark)</translation>
    </message>
    <message>
        <source>time stamps with a date as ISO 8601 with the computer&apos;s offset (2026-03-03T08:00:00.000+01:00)</source>
        <translation>Zeitstempel mit Datum als ISO 8601 mit dem Versatz des Rechners (2026-03-03T08:00:00.000+01:00)</translation>
    </message>
    <message>
        <source>the CSV</source>
        <translation>die CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log Nr. %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log-Nummer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Log name</source>
        <translation>Log-Name</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Intervall (s)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Measurand</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Druckeinheit</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Benutzereinheit</translation>
    </message>
    <message>
        <source>log %1 does not exist: the instrument holds %2 log(s)</source>
        <translation>Log %1 gibt es nicht: das Gerät enthält %2 Log(s)</translation>
    </message>
    <message>
        <source>Archive id</source>
        <translation>Archiv-ID</translation>
    </message>
    <message>
        <source>with --all, --csv and --xlsx name an existing folder (&quot;%1&quot; is none)</source>
        <translation>mit --all nennen --csv und --xlsx einen vorhandenen Ordner („%1“ ist keiner)</translation>
    </message>
    <message>
        <source>download: missing argument (download N, or --all)</source>
        <translation>download: Argument fehlt (download N oder --all)</translation>
    </message>
    <message>
        <source>--all downloads every log: give no log number</source>
        <translation>--all lädt jedes Log herunter: keine Log-Nummer angeben</translation>
    </message>
    <message>
        <source>log number</source>
        <translation>Log-Nummer</translation>
    </message>
    <message>
        <source>download log N: its header, and its values as the CSV export writes them</source>
        <translation>Log N herunterladen: seinen Kopf und seine Werte, wie der CSV-Export sie schreibt</translation>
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
        <translation>Der Kopf geht in die Standardausgabe, die Werte in die CSV-Datei (--csv FILE; „-“ schreibt nur die CSV in die
Standardausgabe; ohne --csv folgt sie dem Kopf). Die Datei ist der CSV-Export der Logger-Seite: dieselben
Vorgaben wie sein Exportdialog (Dezimaltrennzeichen und Datumsmuster der Locale, „;“, hh:mm:ss.zzz).
Sie wird ganz oder gar nicht geschrieben. Mit --all kommt jedes Log in eine eigene Datei, „Log N.csv“ in
dem Ordner, den --csv nennt (Vorgabe: der aktuelle Ordner).
--xlsx schreibt das Log als Arbeitsmappe neben (oder statt) der CSV: die Zeiten als Datum-Zeit-Zellen,
die Werte als Zahlen mit ihren Einheiten in den Titeln, Fehlerwerte als leere Zellen mit Notiz und ein
Blatt „Log“ mit dem Kopf, dem Gerät und der Prüfsumme des Logs; mit --all nennt --xlsx den Ordner der
Arbeitsmappen „Log N.xlsx“.
Jedes vollständige Log wird zuerst im Log-Archiv abgelegt (siehe „archive“; --no-archive überspringt das);
ein Archiv, das nicht geschrieben werden kann, wird in der Standardfehlerausgabe gemeldet, und der Download geht weiter.</translation>
    </message>
    <message>
        <source>write the values to this CSV file</source>
        <translation>die Werte in diese CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>write the log to this workbook (.xlsx)</source>
        <translation>das Log in diese Arbeitsmappe schreiben (.xlsx)</translation>
    </message>
    <message>
        <source>download every log, one file each</source>
        <translation>jedes Log herunterladen, je eine Datei</translation>
    </message>
    <message>
        <source>do not store the log in the log archive</source>
        <translation>das Log nicht im Log-Archiv ablegen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration (seconds, or a number with s, m or h)</source>
        <translation>%1: „%2“ ist keine Dauer (Sekunden oder eine Zahl mit s, m oder h)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range</source>
        <translation>%1: „%2“ liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>--interval: at least %1 s</source>
        <translation>--interval: mindestens %1 s</translation>
    </message>
    <message>
        <source>watch records into one file: --csv or --xlsx</source>
        <translation>watch zeichnet in eine Datei auf: --csv oder --xlsx</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the recording ends, the readings go on</source>
        <translation>velk-qvt-cli: %1; die Aufzeichnung endet, die Messwerte gehen weiter</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the readings are not stored in the log archive</source>
        <translation>velk-qvt-cli: %1; die Messwerte werden nicht im Log-Archiv abgelegt</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; asking again every %2 s</source>
        <translation>velk-qvt-cli: %1; frage alle %2 s erneut</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 answers again</source>
        <translation>velk-qvt-cli: %1 antwortet wieder</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 values, %2 without answer</source>
        <translation>velk-qvt-cli: %1 Werte, %2 ohne Antwort</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as ID %1</source>
        <translation>velk-qvt-cli: im Log-Archiv abgelegt als ID %1</translation>
    </message>
    <message>
        <source>the recording &quot;%1&quot; ended early</source>
        <translation>die Aufzeichnung „%1“ endete vorzeitig</translation>
    </message>
    <message>
        <source>the readings were not all stored in the log archive</source>
        <translation>die Messwerte wurden nicht alle im Log-Archiv abgelegt</translation>
    </message>
    <message>
        <source>give one --family for every --address (or one for all)</source>
        <translation>ein --family für jedes --address angeben (oder eins für alle)</translation>
    </message>
    <message>
        <source>give one --accept-pairing for every --address (or one for all)</source>
        <translation>ein --accept-pairing für jedes --address angeben (oder eins für alle)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>watch of several instruments records into a file, not standard output</source>
        <translation>watch mehrerer Geräte zeichnet in eine Datei auf, nicht in die Standardausgabe</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 connected on %2%3</source>
        <translation>velk-qvt-cli: %1 verbunden über %2%3</translation>
    </message>
    <message>
        <source> (its clock %1 s off)</source>
        <translation> (seine Uhr geht %1 s falsch)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 silent: %2</source>
        <translation>velk-qvt-cli: %1 stumm: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 away (%2); connecting again</source>
        <translation>velk-qvt-cli: %1 weg (%2); verbinde erneut</translation>
    </message>
    <message>
        <source>%1: %2 values, %3 without answer</source>
        <translation>%1: %2 Werte, %3 ohne Antwort</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 rows; %2</source>
        <translation>velk-qvt-cli: %1 Zeilen; %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as the set &quot;%1&quot;, ID %2</source>
        <translation>velk-qvt-cli: im Log-Archiv abgelegt als Satz „%1“, ID %2</translation>
    </message>
    <message>
        <source>show the live values as they come (and record them)</source>
        <translation>die Live-Werte zeigen, wie sie kommen (und aufzeichnen)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s, at least 0.1 s)</source>
        <translation>Zeit zwischen Messwerten (Vorgabe 0.5 s, mindestens 0.1 s)</translation>
    </message>
    <message>
        <source>end after this time (default: until Ctrl+C)</source>
        <translation>nach dieser Zeit enden (Vorgabe: bis Strg+C)</translation>
    </message>
    <message>
        <source>record the readings as a CSV file (&quot;-&quot;: standard output)</source>
        <translation>die Messwerte als CSV-Datei aufzeichnen („-“: Standardausgabe)</translation>
    </message>
    <message>
        <source>record the readings as a workbook (.xlsx), complete when the run ends</source>
        <translation>die Messwerte als Arbeitsmappe aufzeichnen (.xlsx), vollständig am Ende des Laufs</translation>
    </message>
    <message>
        <source>one JSON object per line instead of text</source>
        <translation>ein JSON-Objekt je Zeile statt Text</translation>
    </message>
    <message>
        <source>store the readings in the log archive as a recording</source>
        <translation>die Messwerte als Aufzeichnung im Log-Archiv ablegen</translation>
    </message>
    <message>
        <source>register %1: &quot;%2&quot; is no %3</source>
        <translation>register %1: „%2“ ist kein(e) %3</translation>
    </message>
    <message>
        <source>--date: &quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>--date: „%1“ ist kein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Point	Site	Object	Name	Kind	Tag	Charge kg	Added kg	Recovered kg</source>
        <translation>Messstelle	Standort	Objekt	Name	Art	Tag	Füllmenge kg	Nachgefüllt kg	Zurückgewonnen kg</translation>
    </message>
    <message>
        <source>measuring point</source>
        <translation>Messstelle</translation>
    </message>
    <message>
        <source>the register holds no measuring point %1</source>
        <translation>das Register enthält keine Messstelle %1</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Messstelle</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasart</translation>
    </message>
    <message>
        <source>Nominal charge</source>
        <translation>Nennfüllmenge</translation>
    </message>
    <message>
        <source>Rated density</source>
        <translation>Bemessungsfülldichte</translation>
    </message>
    <message>
        <source>Alarm density</source>
        <translation>Alarmdichte</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Nachgefüllt</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Zurückgewonnen</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Alarmdatum</translation>
    </message>
    <message>
        <source>not in sight</source>
        <translation>nicht absehbar</translation>
    </message>
    <message>
        <source>Entry	Date	Kind	kg	Cylinder	Company	Certificate	State</source>
        <translation>Eintrag	Datum	Art	kg	Flasche	Firma	Zertifikat	Zustand</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>corrected by %1</source>
        <translation>berichtigt durch %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>--leaking and --tight: one or the other</source>
        <translation>--leaking und --tight: nur eins von beiden</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no entry of the archive</source>
        <translation>--%1: „%2“ ist kein Eintrag des Archivs</translation>
    </message>
    <message>
        <source>register entry</source>
        <translation>Registereintrag</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Fassung</translation>
    </message>
    <message>
        <source>the register holds no current %1 %2</source>
        <translation>das Register enthält keine(n) aktuelle(n) %1 %2</translation>
    </message>
    <message>
        <source>register correct-point: the kind of a measuring point is not corrected; delete it and add the point anew</source>
        <translation>register correct-point: die Art einer Messstelle wird nicht berichtigt; sie löschen und neu anlegen</translation>
    </message>
    <message>
        <source>the register holds no gas entry %1</source>
        <translation>das Register enthält keinen Gaseintrag %1</translation>
    </message>
    <message>
        <source>the register holds no leak check %1</source>
        <translation>das Register enthält keine Dichtheitsprüfung %1</translation>
    </message>
    <message>
        <source>register %1: --kg KG is needed</source>
        <translation>register %1: --kg KG wird gebraucht</translation>
    </message>
    <message>
        <source>archive id</source>
        <translation>Archiv-ID</translation>
    </message>
    <message>
        <source>log %1: its tag names no single measuring point; give POINT</source>
        <translation>Log %1: sein Tag nennt keine einzelne Messstelle; POINT angeben</translation>
    </message>
    <message>
        <source>register delete hides the entry for good: add --yes to go ahead</source>
        <translation>register delete verbirgt den Eintrag endgültig: --yes hinzufügen, um fortzufahren</translation>
    </message>
    <message>
        <source>register delete: --reason TEXT is needed, the journal records why</source>
        <translation>register delete: --reason TEXT wird gebraucht, das Journal hält den Grund fest</translation>
    </message>
    <message>
        <source>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]</source>
        <translation>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID oder export [OBJECT...]</translation>
    </message>
    <message>
        <source>register export: --pdf FILE and/or --csv FILE (&quot;-&quot;: standard output)</source>
        <translation>register export: --pdf FILE und/oder --csv FILE („-“: Standardausgabe)</translation>
    </message>
    <message>
        <source>the register holds no object %1</source>
        <translation>das Register enthält kein Objekt %1</translation>
    </message>
    <message>
        <source>the archive&apos;s journal differs from what it recorded: %1</source>
        <translation>das Journal des Archivs weicht von dem ab, was es festhielt: %1</translation>
    </message>
    <message>
        <source>the equipment register: sites, objects, measuring points, SF6 gas added and recovered, leak checks, and its record sheet for the authority</source>
        <translation>das Anlagenregister: Standorte, Objekte, Messstellen, SF6 nachgefüllt und zurückgewonnen, Dichtheitsprüfungen und sein Registerauszug für die Behörde</translation>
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
        <translation>Das Register liegt im Log-Archiv: Standorte, Objekte (ein Schaltfeld, eine Gasleitung, ein Wasserleitungsabschnitt)
und ihre Messstellen (ein SF6-Gasraum mit Nennfüllmenge in kg, Bemessungsfülldichte und Alarmdichte in kg/m³;
eine Leitung mit Volumen und Werkstoff). „add-gas“ und „recover-gas“ halten eine Gasmenge fest (--kg, --date,
--cylinder, --company, --certificate), „leak-check“ eine Prüfung (--date, --method, --leaking, --rate %/year,
--density, --protocol ID, --log ID), „assign LOG [POINT]“ ein Log des Archivs bei seiner Messstelle (ohne
POINT: die Messstelle, deren Tag das Log trägt). Nichts wird an Ort und Stelle geändert: „correct-site SITE“,
„correct-object OBJECT“, „correct-point POINT“ (die Nummern, die „list“ nennt), „correct-gas ENTRY“ und
„correct-check ENTRY“ (die Nummern der Einträge, die „show“ nennt) mit --reason TEXT schreiben eine neue
Fassung, die die berichtigte nennt (--name und die Optionen der Art des Eintrags; nicht angegebene Optionen
behalten ihre Werte), „delete TABLE ID --yes --reason TEXT“ verbirgt einen Eintrag (Tabellen sites, objects,
points, gas, leak_checks; innerhalb von fünf Jahren auch --within-retention); das Journal hält jede Handlung
fest. „show“ nennt die Einträge einer Messstelle, Summen, den Verlauf der Leckrate und den Tag, an dem sie
ihre Alarmdichte erreichen würde. „export [OBJECT...] --pdf FILE --csv FILE“ schreibt den Registerauszug der
genannten Objekte (oder aller) mit dem letzten Eintrag des Journals und seiner SHA-256 am Ende. Zahlen
nehmen „0.2“ und „0,2“ gleichermaßen.</translation>
    </message>
    <message>
        <source>one JSON value instead of text</source>
        <translation>ein JSON-Wert statt Text</translation>
    </message>
    <message>
        <source>correct-site, -object, -point: the new name</source>
        <translation>correct-site, -object, -point: der neue Name</translation>
    </message>
    <message>
        <source>add-site: the site&apos;s address</source>
        <translation>add-site: die Adresse des Standorts</translation>
    </message>
    <message>
        <source>add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)</source>
        <translation>add-object: bay, gas-line, water-main (bay); add-point: sf6 oder line (sf6)</translation>
    </message>
    <message>
        <source>add-point: the tag an instrument carries there</source>
        <translation>add-point: das Tag, das ein Gerät dort trägt</translation>
    </message>
    <message>
        <source>add-point: the gas (SF6)</source>
        <translation>add-point: das Gas (SF6)</translation>
    </message>
    <message>
        <source>add-point: nominal charge</source>
        <translation>add-point: Nennfüllmenge</translation>
    </message>
    <message>
        <source>add-point: rated filling density</source>
        <translation>add-point: Bemessungsfülldichte</translation>
    </message>
    <message>
        <source>add-point: density of the alarm level</source>
        <translation>add-point: Dichte der Alarmstufe</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s volume in litres</source>
        <translation>add-point: das Volumen einer Leitung in Litern</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s material</source>
        <translation>add-point: der Werkstoff einer Leitung</translation>
    </message>
    <message>
        <source>add-gas, recover-gas, correct-gas: the quantity</source>
        <translation>add-gas, recover-gas, correct-gas: die Menge</translation>
    </message>
    <message>
        <source>the day of the work, YYYY-MM-DD (today)</source>
        <translation>der Tag der Arbeit, YYYY-MM-DD (heute)</translation>
    </message>
    <message>
        <source>the gas cylinder</source>
        <translation>die Gasflasche</translation>
    </message>
    <message>
        <source>the company that did the work</source>
        <translation>die Firma, die die Arbeit ausführte</translation>
    </message>
    <message>
        <source>the company&apos;s certificate</source>
        <translation>das Zertifikat der Firma</translation>
    </message>
    <message>
        <source>leak-check: the method</source>
        <translation>leak-check: das Verfahren</translation>
    </message>
    <message>
        <source>leak-check: the result was a leak</source>
        <translation>leak-check: das Ergebnis war ein Leck</translation>
    </message>
    <message>
        <source>correct-check: the result was tight after all</source>
        <translation>correct-check: das Ergebnis war doch dicht</translation>
    </message>
    <message>
        <source>leak-check: leak rate, % of the charge a year</source>
        <translation>leak-check: Leckrate, % der Füllmenge im Jahr</translation>
    </message>
    <message>
        <source>leak-check: density measured at 20 °C</source>
        <translation>leak-check: bei 20 °C gemessene Dichte</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s protocol</source>
        <translation>leak-check: das Protokoll des Archivs</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s log</source>
        <translation>leak-check: das Log des Archivs</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>eine Notiz</translation>
    </message>
    <message>
        <source>correct-…, delete: why (required)</source>
        <translation>correct-…, delete: warum (erforderlich)</translation>
    </message>
    <message>
        <source>delete: really delete (required)</source>
        <translation>delete: wirklich löschen (erforderlich)</translation>
    </message>
    <message>
        <source>delete: confirm again for an entry less than five years old</source>
        <translation>delete: erneut bestätigen für einen Eintrag, der jünger als fünf Jahre ist</translation>
    </message>
    <message>
        <source>export: the record sheet</source>
        <translation>export: der Registerauszug</translation>
    </message>
    <message>
        <source>export: the CSV file (&quot;-&quot;: standard output)</source>
        <translation>export: die CSV-Datei („-“: Standardausgabe)</translation>
    </message>
    <message>
        <source>export: language of the record sheet</source>
        <translation>export: Sprache des Registerauszugs</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither yyyy-mm-ddThh:mm:ss nor seconds from the log&apos;s start</source>
        <translation>--%1: „%2“ ist weder yyyy-mm-ddThh:mm:ss noch Sekunden ab dem Beginn des Logs</translation>
    </message>
    <message>
        <source>--%1: this log counts its time from its start and has no dates; give seconds from the start</source>
        <translation>--%1: dieses Log zählt seine Zeit ab seinem Beginn und hat keine Daten; Sekunden ab dem Beginn angeben</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1% of the start pressure</source>
        <translation>--allowed-drop: höchstens %1% des Anfangsdrucks</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1 in the log&apos;s unit</source>
        <translation>--allowed-drop: höchstens %1 in der Einheit des Logs</translation>
    </message>
    <message>
        <source>--min-duration: at most %1 seconds</source>
        <translation>--min-duration: höchstens %1 Sekunden</translation>
    </message>
    <message>
        <source>the archive holds no log with id %1</source>
        <translation>das Archiv enthält kein Log mit der ID %1</translation>
    </message>
    <message>
        <source>is not evaluated</source>
        <translation>wird nicht ausgewertet</translation>
    </message>
    <message>
        <source>report: give the log number of the instrument</source>
        <translation>report: die Log-Nummer des Geräts angeben</translation>
    </message>
    <message>
        <source>report: give an archive ID, or DEVICE and a log number</source>
        <translation>report: eine Archiv-ID angeben oder DEVICE und eine Log-Nummer</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--table: the step is seconds, 0 or more</source>
        <translation>--table: der Schritt ist in Sekunden, 0 oder mehr</translation>
    </message>
    <message>
        <source>--csv needs a file name: the protocol names the file and its SHA-256</source>
        <translation>--csv braucht einen Dateinamen: das Protokoll nennt die Datei und ihre SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive id</source>
        <translation>„%1“ ist keine Archiv-ID</translation>
    </message>
    <message>
        <source>the protocol lacks what the test program requires: %1</source>
        <translation>dem Protokoll fehlt, was das Prüfprogramm verlangt: %1</translation>
    </message>
    <message>
        <source>Protocol id</source>
        <translation>Protokoll-ID</translation>
    </message>
    <message>
        <source> (the same protocol made before, written again as kept)</source>
        <translation> (dasselbe Protokoll wie zuvor, wie abgelegt erneut geschrieben)</translation>
    </message>
    <message>
        <source>Replaces protocol</source>
        <translation>Ersetzt Protokoll</translation>
    </message>
    <message>
        <source>CSV SHA-256</source>
        <translation>SHA-256 der CSV</translation>
    </message>
    <message>
        <source>evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a test program, as text, JSON or a PDF protocol</source>
        <translation>einen Prüfzeitraum eines Logs auswerten (Druckprüfung, SF6-Leckrate) oder nach einem Prüfprogramm beurteilen, als Text, JSON oder PDF-Prüfprotokoll</translation>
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
        <translation>Das Log ist die Log-ID des Archivs oder mit DEVICE das Log LOG des Geräts (zuerst heruntergeladen und archiviert).
Ohne --from und --to wird das ganze Log ausgewertet. Zeiten sind yyyy-mm-ddThh:mm:ss oder Sekunden ab dem Beginn
des Logs. --allowed-drop gibt der Druckprüfung ihr Urteil: in der Einheit des Logs oder mit „%“ in Prozent des
Anfangswerts. Ein Anstieg, der größer als seine Unsicherheit ist, besteht nie. Die Unsicherheit fasst die Streuung,
den Schritt der geloggten Werte und --accuracy zusammen (die Fehlergrenze des Geräts, ± in der Einheit des Logs).
Die SF6-Leckrate von Relativdruckwerten wird auf dem Absolutdruck ermittelt: Relativdruck plus --ambient (hPa, 1013.25).
Kennwerte und PDF sind in --language, sonst in der Sprache, auf die das Programm eingestellt ist (sonst der des
Systems, sonst Englisch). Das PDF wird ganz oder gar nicht geschrieben. --csv schreibt die Werte des Logs daneben,
wie „download --csv“ sie schreibt, und das Protokoll druckt die SHA-256 dieser Datei (was sha256sum dafür ausgibt)
und den Archiveintrag des Logs; es druckt keine Prüfsumme, die niemand prüfen könnte.
--program PROGRAM beurteilt das Log nach einem Prüfprogramm („test list“ nennt sie): seine Eingaben mit --set
NAME=VALUE, seine Phasen auf der Druckkurve gefunden (--phase-start N=T verschiebt eine), das Gerät mit --range,
--resolution und --accuracy am Programm gemessen; der Exit-Status ist das Urteil: 0 bestanden, 3 nicht bestanden,
4 nicht entschieden. Ein PDF, dem ein Feld fehlt, das das Programm verlangt, wird nicht geschrieben (Exit-Status 2).
Das PDF eines archivierten Logs wird mit seiner Prüfsumme im Archiv abgelegt: dasselbe Protokoll erneut erstellt ist
die damals abgelegte Datei, Byte für Byte; eines, das etwas anderes sagt (anderer Zeitraum, andere Beteiligte oder
Option), wird als neuer Eintrag abgelegt, der den vorigen ersetzt.</translation>
    </message>
    <message>
        <source>start of the test period</source>
        <translation>Beginn des Prüfzeitraums</translation>
    </message>
    <message>
        <source>end of the test period</source>
        <translation>Ende des Prüfzeitraums</translation>
    </message>
    <message>
        <source>allowed drop: in the log&apos;s unit, or X%</source>
        <translation>zulässiger Abfall: in der Einheit des Logs oder X%</translation>
    </message>
    <message>
        <source>least test duration in seconds</source>
        <translation>kürzeste Prüfdauer in Sekunden</translation>
    </message>
    <message>
        <source>end pressure referred to the start temperature (absolute pressure only)</source>
        <translation>Enddruck auf die Anfangstemperatur bezogen (nur Absolutdruck)</translation>
    </message>
    <message>
        <source>SF6 leak rate limit, % per year (0.5)</source>
        <translation>Grenzwert der SF6-Leckrate, % pro Jahr (0.5)</translation>
    </message>
    <message>
        <source>the instrument&apos;s accuracy, ± in the log&apos;s unit</source>
        <translation>Genauigkeit des Geräts, ± in der Einheit des Logs</translation>
    </message>
    <message>
        <source>ambient pressure for SF6 gauge values, hPa (1013.25)</source>
        <translation>Umgebungsdruck für SF6-Relativdruckwerte, hPa (1013.25)</translation>
    </message>
    <message>
        <source>language of the figures and the PDF</source>
        <translation>Sprache der Kennwerte und des PDF</translation>
    </message>
    <message>
        <source>write the PDF protocol to FILE</source>
        <translation>das PDF-Prüfprotokoll nach FILE schreiben</translation>
    </message>
    <message>
        <source>write the log&apos;s values to FILE beside the PDF; the PDF prints its SHA-256</source>
        <translation>die Werte des Logs neben dem PDF nach FILE schreiben; das PDF druckt ihre SHA-256</translation>
    </message>
    <message>
        <source>PDF: add the values of the period, one per S seconds</source>
        <translation>PDF: die Werte des Zeitraums anfügen, einen je S Sekunden</translation>
    </message>
    <message>
        <source>the figures as one JSON object</source>
        <translation>die Kennwerte als ein JSON-Objekt</translation>
    </message>
    <message>
        <source>end of the phase before</source>
        <translation>Ende der vorigen Phase</translation>
    </message>
    <message>
        <source>end of pressurisation</source>
        <translation>Ende des Druckaufbaus</translation>
    </message>
    <message>
        <source>end of the release</source>
        <translation>Ende der Druckabsenkung</translation>
    </message>
    <message>
        <source>start of the log</source>
        <translation>Beginn des Logs</translation>
    </message>
    <message>
        <source> from the highest value</source>
        <translation> vom Höchstwert</translation>
    </message>
    <message>
        <source> % of the start</source>
        <translation> % des Anfangswerts</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>no drop beyond the resolution</source>
        <translation>kein Abfall über die Auflösung hinaus</translation>
    </message>
    <message>
        <source>drop%1 at most %2%3</source>
        <translation>Abfall%1 höchstens %2%3</translation>
    </message>
    <message>
        <source>drop%1 from %2 to %3%4</source>
        <translation>Abfall%1 von %2 bis %3%4</translation>
    </message>
    <message>
        <source>leak rate at most %1 %/year</source>
        <translation>Leckrate höchstens %1 %/Jahr</translation>
    </message>
    <message>
        <source>, a rise expected</source>
        <translation>, ein Anstieg erwartet</translation>
    </message>
    <message>
        <source>ID	Name	Rule book	Origin</source>
        <translation>ID	Name	Regelwerk	Herkunft</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Regelwerk</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Test type</source>
        <translation>Prüfart</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>the log&apos;s</source>
        <translation>die des Logs</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>, text</source>
        <translation>, Text</translation>
    </message>
    <message>
        <source>, one of </source>
        <translation>, eins von </translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, %1 bis %2</translation>
    </message>
    <message>
        <source>, default %1</source>
        <translation>, Vorgabe %1</translation>
    </message>
    <message>
        <source>, default &quot;%1&quot;</source>
        <translation>, Vorgabe „%1“</translation>
    </message>
    <message>
        <source>, required</source>
        <translation>, erforderlich</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Prüfdruck</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>höchstens </translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>mindestens </translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Längste Lücke</translation>
    </message>
    <message>
        <source>%1 (%2): %3 min from the %4</source>
        <translation>%1 (%2): %3 min ab %4</translation>
    </message>
    <message>
        <source>, where </source>
        <translation>, wobei </translation>
    </message>
    <message>
        <source>, release </source>
        <translation>, Absenkung </translation>
    </message>
    <message>
        <source>, starting at </source>
        <translation>, beginnend bei </translation>
    </message>
    <message>
        <source> at least</source>
        <translation> mindestens</translation>
    </message>
    <message>
        <source>; criterion: </source>
        <translation>; Kriterium: </translation>
    </message>
    <message>
        <source>; where %1: %2 min more, then %3</source>
        <translation>; wobei %1: %2 min mehr, dann %3</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Phase Nr. %1</translation>
    </message>
    <message>
        <source>Protocol requires</source>
        <translation>Protokoll verlangt</translation>
    </message>
    <message>
        <source>test: list, show PROGRAM, or run PROGRAM with DEVICE</source>
        <translation>test: list, show PROGRAM oder run PROGRAM mit DEVICE</translation>
    </message>
    <message>
        <source>the test programs by the rule books: list them, show one, run one live</source>
        <translation>die Prüfprogramme nach den Regelwerken: auflisten, eins zeigen, eins live ausführen</translation>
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
        <translation>Ein Prüfprogramm ist eine Datei (JSON): die Eingaben, Phasen und Kriterien des Regelwerks, das Gerät, das es braucht,
und die Felder, die sein Protokoll verlangt. Die mitgelieferten werden durch Dateien in einem gemeinsamen Ordner
(VELKQVT_TEST_PROGRAMS, sonst der im Programm eingestellte Ordner) und in ~/.local/share/velk-qvt/test-programs/
ersetzt und ergänzt, die eigenen des Benutzers gewinnen. Eine Datei, die kein Programm ist, wird ausgelassen und in
der Standardfehlerausgabe mit Zeile und Spalte gemeldet. „test show PROGRAM --json“ schreibt das Programm, wie seine
Datei es hat, zum Kopieren und Berichtigen. „report ... --program PROGRAM“ beurteilt ein Log nach einem.
„test run PROGRAM DEVICE --set NAME=VALUE ...“ führt eins live am Gerät aus, zwei Messwerte pro Sekunde: Eingaben
und Gerät (seine Auflösung, Genauigkeit und sein Messbereich gegen das Programm) werden zuerst geprüft, ein
ungeeignetes Gerät wird mit dem Grund abgelehnt (Exit-Status 1); die erste Phase beginnt, wo der Druck aufgebaut
ist, jede Phase wird an ihrem Ende beurteilt und verlängert, wo das Programm es sagt. Ein Messwert ohne Antwort hält
die Uhr der Prüfung an, bis das Gerät wieder antwortet; eine Phase, deren Lücke länger ist, als das Programm
erlaubt, ist ungültig. Die Messwerte und die Prüfung (Programm, Eingaben, Phasen, Urteil) werden am Ende der
Prüfung als Aufzeichnung im Log-Archiv abgelegt; Strg+C bricht die Prüfung ab, die als abgebrochen abgelegt wird.
Der Fortschritt geht in die Standardfehlerausgabe; das Ergebnis wie bei report (--json: ein JSON-Objekt), --pdf
schreibt das Protokoll (im Archiv abgelegt). Exit-Status: 0 bestanden, 3 nicht bestanden, 4 nicht entschieden oder
abgebrochen, 1 Gerät oder Verbindung gescheitert, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>list: one JSON array; show: the program&apos;s file</source>
        <translation>list: ein JSON-Array; show: die Datei des Programms</translation>
    </message>
    <message>
        <source>language of the programs&apos; names</source>
        <translation>Sprache der Namen der Programme</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)</source>
        <translation>--since: „%1“ ist kein Datum (YYYY-MM-DD oder YYYY-MM-DDThh:mm:ss)</translation>
    </message>
    <message>
        <source>archive entry %1 holds more than the program ever writes (or nothing where it writes something) and is damaged; its texts are shown cut</source>
        <translation>Archiveintrag %1 enthält mehr, als das Programm je schreibt (oder nichts, wo es etwas schreibt), und ist beschädigt; seine Texte werden gekürzt gezeigt</translation>
    </message>
    <message>
        <source>archive %1: missing argument ID (see &quot;archive list&quot;)</source>
        <translation>archive %1: Argument ID fehlt (siehe „archive list“)</translation>
    </message>
    <message>
        <source>archive export: --csv FILE (or &quot;-&quot; for standard output) or --xlsx FILE is needed</source>
        <translation>archive export: --csv FILE (oder „-“ für die Standardausgabe) oder --xlsx FILE wird gebraucht</translation>
    </message>
    <message>
        <source>archive export: a CSV file holds one log; several go into --xlsx FILE</source>
        <translation>archive export: eine CSV-Datei fasst ein Log; mehrere gehen in --xlsx FILE</translation>
    </message>
    <message>
        <source>is not written as data</source>
        <translation>wird nicht als Daten geschrieben</translation>
    </message>
    <message>
        <source> (digest computed when the archive took the new format on)</source>
        <translation> (Prüfsumme berechnet, als das Archiv das neue Format annahm)</translation>
    </message>
    <message>
        <source>the archive&apos;s journal is broken: %1</source>
        <translation>das Journal des Archivs ist gebrochen: %1</translation>
    </message>
    <message>
        <source>%1 row(s) of the archive differ from what the journal recorded</source>
        <translation>%1 Zeile(n) des Archivs weichen von dem ab, was das Journal festhielt</translation>
    </message>
    <message>
        <source>%1 of %2 log(s) differ from their digests or are missing</source>
        <translation>%1 von %2 Log(s) weichen von ihrer Prüfsumme ab oder fehlen</translation>
    </message>
    <message>
        <source>archive delete hides the log from every list for good: add --yes to go ahead</source>
        <translation>archive delete verbirgt das Log endgültig aus jeder Liste: --yes hinzufügen, um fortzufahren</translation>
    </message>
    <message>
        <source>archive delete: --reason TEXT is needed, the journal records why</source>
        <translation>archive delete: --reason TEXT wird gebraucht, das Journal hält den Grund fest</translation>
    </message>
    <message>
        <source>log %1 was stored less than %2 years ago and is kept for the authority: add --within-retention as well to delete it all the same</source>
        <translation>Log %1 wurde vor weniger als %2 Jahren abgelegt und wird für die Behörde aufbewahrt: zusätzlich --within-retention angeben, um es trotzdem zu löschen</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>--unit: &quot;%1&quot; is no unit of pressure, SF6 or density the program knows</source>
        <translation>--unit: „%1“ ist keine Druck-, SF6- oder Dichteeinheit, die das Programm kennt</translation>
    </message>
    <message>
        <source>--model and --serial: at most 100 characters</source>
        <translation>--model und --serial: höchstens 100 Zeichen</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Abgelegt</translation>
    </message>
    <message>
        <source>before (the same values)</source>
        <translation>zuvor (dieselben Werte)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>the downloaded logs and recordings kept in the log archive: list, export as CSV, verify, delete, import a file</source>
        <translation>die heruntergeladenen Logs und Aufzeichnungen im Log-Archiv: auflisten, als CSV exportieren, prüfen, löschen, eine Datei importieren</translation>
    </message>
    <message>
        <source>list: only logs of this serial number; import: the logger&apos;s serial number</source>
        <translation>list: nur Logs dieser Seriennummer; import: die Seriennummer des Loggers</translation>
    </message>
    <message>
        <source>list: only logs downloaded since DATE</source>
        <translation>list: nur seit DATE heruntergeladene Logs</translation>
    </message>
    <message>
        <source>export: the workbook (.xlsx)</source>
        <translation>export: die Arbeitsmappe (.xlsx)</translation>
    </message>
    <message>
        <source>delete: why, as the journal records it (required)</source>
        <translation>delete: warum, wie das Journal es festhält (erforderlich)</translation>
    </message>
    <message>
        <source>delete: confirm again for a log stored less than five years ago</source>
        <translation>delete: erneut bestätigen für ein Log, das vor weniger als fünf Jahren abgelegt wurde</translation>
    </message>
    <message>
        <source>import: the pressure unit (else the header&apos;s)</source>
        <translation>import: die Druckeinheit (sonst die des Kopfes)</translation>
    </message>
    <message>
        <source>import: °C, °F or K (else the header&apos;s, else °C)</source>
        <translation>import: °C, °F oder K (sonst die des Kopfes, sonst °C)</translation>
    </message>
    <message>
        <source>import: the logger&apos;s model (Import)</source>
        <translation>import: das Modell des Loggers (Import)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s range and accuracy are not known: %1</source>
        <translation>velk-qvt-cli: Messbereich und Genauigkeit des Geräts sind nicht bekannt: %1</translation>
    </message>
    <message>
        <source>waiting for the pressure: %1</source>
        <translation>warte auf den Druck: %1</translation>
    </message>
    <message>
        <source>phase %1/%2 %3%4: %5 to go</source>
        <translation>Phase %1/%2 %3%4: noch %5</translation>
    </message>
    <message>
        <source> (extended %1 times)</source>
        <translation> (%1-mal verlängert)</translation>
    </message>
    <message>
        <source> (no answer: the clock stands still)</source>
        <translation> (keine Antwort: die Uhr steht still)</translation>
    </message>
    <message>
        <source>%1 gives no pressure: %2</source>
        <translation>%1 liefert keinen Druck: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the test&apos;s clock stands still until %2 answers again</source>
        <translation>velk-qvt-cli: %1; die Uhr der Prüfung steht still, bis %2 wieder antwortet</translation>
    </message>
    <message>
        <source>%1 changed its unit from %2 to %3 during the test</source>
        <translation>%1 hat während der Prüfung seine Einheit von %2 auf %3 geändert</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the test was cancelled</source>
        <translation>velk-qvt-cli: die Prüfung wurde abgebrochen</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the stored recording cannot be read back: %1</source>
        <translation>velk-qvt-cli: die abgelegte Aufzeichnung kann nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>run: an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>run: eine Eingabe des Programms (für jede wiederholen; „test show PROGRAM“ nennt sie)</translation>
    </message>
    <message>
        <source>run: write the PDF protocol to FILE</source>
        <translation>run: das PDF-Prüfprotokoll nach FILE schreiben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no limit (a number, or a percentage of the span)</source>
        <translation>%1: „%2“ ist keine Grenze (eine Zahl oder ein Prozentsatz der Spanne)</translation>
    </message>
    <message>
        <source>the adjustment is write-protected: give its PIN with --pin</source>
        <translation>die Justage ist schreibgeschützt: ihre PIN mit --pin angeben</translation>
    </message>
    <message>
        <source>calibrate needs --sequence A|B|C|basic|FILE</source>
        <translation>calibrate braucht --sequence A|B|C|basic|FILE</translation>
    </message>
    <message>
        <source>--sequence: &quot;%1&quot; is neither a sequence (%2) nor a file</source>
        <translation>--sequence: „%1“ ist weder eine Sequenz (%2) noch eine Datei</translation>
    </message>
    <message>
        <source>A, B, C, basic or the id of one in %1</source>
        <translation>A, B, C, basic oder die ID einer in %1</translation>
    </message>
    <message>
        <source>calibrate needs the reference: --reference DEVICE or --manual</source>
        <translation>calibrate braucht die Referenz: --reference DEVICE oder --manual</translation>
    </message>
    <message>
        <source>--manual: give the reference once with --reference-type, --reference-serial, --reference-certificate and --reference-uncertainty (then they are remembered)</source>
        <translation>--manual: die Referenz einmal mit --reference-type, --reference-serial, --reference-certificate und --reference-uncertainty angeben (dann werden sie gemerkt)</translation>
    </message>
    <message>
        <source>--interval: 0.1 to 60 s</source>
        <translation>--interval: 0.1 bis 60 s</translation>
    </message>
    <message>
        <source>--stable-seconds: 0 to 600</source>
        <translation>--stable-seconds: 0 bis 600</translation>
    </message>
    <message>
        <source>%1 %2 tells no range to check (%3 to %4 %5)</source>
        <translation>%1 %2 nennt keinen Bereich zum Prüfen (%3 bis %4 %5)</translation>
    </message>
    <message>
        <source>the instrument tells no accuracy: give --tolerance</source>
        <translation>das Gerät nennt keine Genauigkeit: --tolerance angeben</translation>
    </message>
    <message>
        <source>--tolerance: more than 0</source>
        <translation>--tolerance: mehr als 0</translation>
    </message>
    <message>
        <source>%1 did not end within a day</source>
        <translation>%1 endete nicht innerhalb eines Tages</translation>
    </message>
    <message>
        <source>reference value in %1: </source>
        <translation>Referenzwert in %1: </translation>
    </message>
    <message>
        <source>reference value</source>
        <translation>Referenzwert</translation>
    </message>
    <message>
        <source>the readings give no line to adjust by</source>
        <translation>die Ablesungen ergeben keine Gerade zum Justieren</translation>
    </message>
    <message>
        <source>Write the adjustment to %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </source>
        <translation>Justage in %1 %2 schreiben: Offset %3 -&gt; %4 %5, Spanne %6 -&gt; %7? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nicht bestätigt</translation>
    </message>
    <message>
        <source>the adjustment was not written</source>
        <translation>die Justage wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>written: offset %1 %2, span %3</source>
        <translation>geschrieben: Offset %1 %2, Spanne %3</translation>
    </message>
    <message>
        <source>point [%1]	reference	instrument	error up	error down	% span	hysteresis	repeatability	U (k=2)	verdict</source>
        <translation>Prüfpunkt [%1]	Referenz	Prüfling	Abweichung auf	Abweichung ab	% Spanne	Hysterese	Wiederholbarkeit	U (k=2)	Urteil</translation>
    </message>
    <message>
        <source>tolerance	±%1 %2 (%3)</source>
        <translation>Toleranz	±%1 %2 (%3)</translation>
    </message>
    <message>
        <source>reason	%1</source>
        <translation>Grund	%1</translation>
    </message>
    <message>
        <source>least squares	gain %1, offset %2 %3; would leave at most %4 %3</source>
        <translation>kleinste Quadrate	Verstärkung %1, Offset %2 %3; ließe höchstens %4 %3</translation>
    </message>
    <message>
        <source>the log archive is switched off</source>
        <translation>das Log-Archiv ist ausgeschaltet</translation>
    </message>
    <message>
        <source>the archive keeps no calibration %1</source>
        <translation>das Archiv bewahrt keine Kalibrierung %1</translation>
    </message>
    <message>
        <source>calibration %1 no longer is what was kept (its record or certificate changed)</source>
        <translation>Kalibrierung %1 ist nicht mehr, was abgelegt wurde (ihr Datensatz oder Kalibrierschein wurde geändert)</translation>
    </message>
    <message>
        <source>calibrations list takes no further word</source>
        <translation>calibrations list nimmt kein weiteres Wort</translation>
    </message>
    <message>
        <source>	drift %1</source>
        <translation>	Drift %1</translation>
    </message>
    <message>
        <source>%1	%2 %3	%4	%5	%6	as found %7%8	next due %9%10</source>
        <translation>%1	%2 %3	%4	%5	%6	bei Eingang %7%8	fällig %9%10</translation>
    </message>
    <message>
        <source>, adjusted</source>
        <translation>, justiert</translation>
    </message>
    <message>
        <source> (overdue)</source>
        <translation> (überfällig)</translation>
    </message>
    <message>
        <source>calibration %1 wrote no adjustment</source>
        <translation>Kalibrierung %1 schrieb keine Justage</translation>
    </message>
    <message>
        <source>calibration %1 is of %2 %3, not of %4 %5</source>
        <translation>Kalibrierung %1 gehört zu %2 %3, nicht zu %4 %5</translation>
    </message>
    <message>
        <source>the check kept its offset in %1, which is no pressure unit</source>
        <translation>die Prüfung hat ihren Offset in %1 abgelegt, was keine Druckeinheit ist</translation>
    </message>
    <message>
        <source>Write back the adjustment of %1 %2 before calibration %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </source>
        <translation>Die Justage von %1 %2 vor Kalibrierung %3 zurückschreiben: Offset %4 -&gt; %5 %6, Spanne %7 -&gt; %8? [y/N] </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>offset %1 %2, span %3</source>
        <translation>Offset %1 %2, Spanne %3</translation>
    </message>
    <message>
        <source>calibrations: list, history SERIAL, certificate ID FILE or undo ID</source>
        <translation>calibrations: list, history SERIAL, certificate ID FILE oder undo ID</translation>
    </message>
    <message>
        <source>check the instrument against a reference (as found, adjust, as left)</source>
        <translation>das Gerät gegen eine Referenz prüfen (bei Eingang, justieren, nach Justage)</translation>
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
        <translation>Führt eine Kalibriersequenz aus (--sequence A, B, C der DKD-R 6-1, basic der EURAMET cg-17, die ID einer
Sequenz in ~/.local/share/velk-qvt/calibration-sequences/ oder eine Sequenzdatei) über den Messbereich des
Geräts: die Standardfehlerausgabe sagt, welcher Druck einzustellen ist; jeder Prüfpunkt wird gelesen, sobald
beide Werte stabil sind (die Regel wird genannt), und für die Zeit der Sequenz gehalten. Die Referenz ist
ein zweites Gerät (--reference N: die Portnummer eines Tesmo, vorla:ADDRESS oder vorlasf6:ADDRESS), oder ihre
Werte werden an jedem Prüfpunkt eingetippt (--manual; Typ, Seriennummer, Kalibrierschein und Unsicherheit,
einmal angegeben, werden gemerkt). Je Prüfpunkt: Abweichung, Abweichung in % der Spanne, Hysterese,
Wiederholbarkeit und die erweiterte Unsicherheit (k = 2), gegen die Toleranz beurteilt (die Genauigkeit des
Geräts oder --tolerance: ein Wert in seiner Einheit oder N% der Spanne) durch einfache Annahme oder
--guard-band. --adjust berechnet Offset und Spanne, die die Abweichungen minimieren (kleinste Quadrate),
fragt, bevor es sie schreibt (--pin für eine schreibgeschützte Justage), und prüft dann erneut nach
Justage. Das Ergebnis wird mit seinen Ablesungen im Log-Archiv abgelegt, die alte Justage darunter.
Exit-Status: 0 bestanden, 3 nicht bestanden, 4 nicht entschieden oder abgebrochen, 1 Gerät oder Verbindung,
2 Aufruf.</translation>
    </message>
    <message>
        <source>the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS</source>
        <translation>das Referenzgerät: PORT, vorla:ADDRESS oder vorlasf6:ADDRESS</translation>
    </message>
    <message>
        <source>the reference&apos;s values are typed in at each point</source>
        <translation>die Werte der Referenz werden an jedem Prüfpunkt eingetippt</translation>
    </message>
    <message>
        <source>A, B, C, basic, a sequence&apos;s id or a file</source>
        <translation>A, B, C, basic, die ID einer Sequenz oder eine Datei</translation>
    </message>
    <message>
        <source>the largest error allowed: a value, or N% of the span</source>
        <translation>die größte zulässige Abweichung: ein Wert oder N% der Spanne</translation>
    </message>
    <message>
        <source>the instrument&apos;s display step (default from its range)</source>
        <translation>der Anzeigeschritt des Geräts (Vorgabe aus seinem Messbereich)</translation>
    </message>
    <message>
        <source>decide with a guard band of the uncertainty</source>
        <translation>mit einem Schutzband der Unsicherheit entscheiden</translation>
    </message>
    <message>
        <source>--manual: the reference&apos;s type</source>
        <translation>--manual: der Typ der Referenz</translation>
    </message>
    <message>
        <source>--manual: its serial number</source>
        <translation>--manual: ihre Seriennummer</translation>
    </message>
    <message>
        <source>its calibration certificate</source>
        <translation>ihr Kalibrierschein</translation>
    </message>
    <message>
        <source>its expanded uncertainty (k = 2): a value, or N% of the span</source>
        <translation>ihre erweiterte Unsicherheit (k = 2): ein Wert oder N% der Spanne</translation>
    </message>
    <message>
        <source>how long the values must be stable (default 10)</source>
        <translation>wie lange die Werte stabil sein müssen (Vorgabe 10)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s)</source>
        <translation>Zeit zwischen Ablesungen (Vorgabe 0.5 s)</translation>
    </message>
    <message>
        <source>offer the adjustment, then check as left</source>
        <translation>die Justage anbieten, dann nach Justage prüfen</translation>
    </message>
    <message>
        <source>the PIN of a write-protected adjustment</source>
        <translation>die PIN einer schreibgeschützten Justage</translation>
    </message>
    <message>
        <source>the customer the certificate names</source>
        <translation>der Kunde, den der Kalibrierschein nennt</translation>
    </message>
    <message>
        <source>the company that does the check</source>
        <translation>die Firma, die die Prüfung durchführt</translation>
    </message>
    <message>
        <source>write the certificate (PDF)</source>
        <translation>den Kalibrierschein schreiben (PDF)</translation>
    </message>
    <message>
        <source>days until the next check is due (default 365)</source>
        <translation>Tage bis zur nächsten fälligen Prüfung (Vorgabe 365)</translation>
    </message>
    <message>
        <source>the certificate&apos;s language (default: the program&apos;s)</source>
        <translation>die Sprache des Kalibrierscheins (Vorgabe: die des Programms)</translation>
    </message>
    <message>
        <source>the result as JSON</source>
        <translation>das Ergebnis als JSON</translation>
    </message>
    <message>
        <source>the calibration checks the archive keeps, and when the next are due</source>
        <translation>die Kalibrierprüfungen, die das Archiv aufbewahrt, und wann die nächsten fällig sind</translation>
    </message>
    <message>
        <source>list: every instrument&apos;s latest check, the next due first (&quot;overdue&quot; past its day). history SERIAL: the
checks of one instrument, oldest first, with the drift of the largest error as found from check to check.
certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and
span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected
adjustment); the journal records it.</source>
        <translation>list: die letzte Prüfung jedes Geräts, die nächstfällige zuerst („überfällig“ nach ihrem Tag). history SERIAL:
die Prüfungen eines Geräts, die älteste zuerst, mit der Drift der größten Abweichung bei Eingang von Prüfung zu
Prüfung. certificate ID FILE: der Kalibrierschein, wie er abgelegt wurde. undo ID (mit DEVICE): schreibt Offset
und Spanne zurück, die das Gerät hatte, bevor die Prüfung ID es justierte, nach einer Rückfrage (--pin für eine
schreibgeschützte Justage); das Journal hält es fest.</translation>
    </message>
    <message>
        <source>undo: the PIN of a write-protected adjustment</source>
        <translation>undo: die PIN einer schreibgeschützten Justage</translation>
    </message>
    <message>
        <source>list, history: as JSON</source>
        <translation>list, history: als JSON</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the calibration checks in the archive cannot be read: %1</source>
        <translation>velk-qvt-cli: die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s calibration date is not known: %1</source>
        <translation>velk-qvt-cli: das Kalibrierdatum des Geräts ist nicht bekannt: %1</translation>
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
        <translation>Eine Zeile je Messwert in der Standardausgabe: Zeit, Druck und Temperatur mit ihren Einheiten (mit --json ein
JSON-Objekt je Zeile; ein Messwert ohne Antwort ist {&quot;time&quot;:...,&quot;gap&quot;:true}). Ein stummes Gerät wird einmal
in der Standardfehlerausgabe gemeldet und erneut gefragt, bis es antwortet. --csv zeichnet die Messwerte als
CSV-Datei nach den Regeln des Exports auf (ein Messwert ohne Antwort: eine Zeile nur mit der Zeit), jede
Sekunde ausgeschrieben; „-“ schreibt sie statt der Zeilen in die Standardausgabe. Endet nach --duration oder
mit Strg+C, die Datei in beiden Fällen vollständig. --archive legt die Messwerte am Ende im Log-Archiv ab, als
eigenes Log (ein neues nach einem Einheitenwechsel; siehe „archive“). D und S: Sekunden oder eine Zahl mit s,
m oder h (90, 90s, 1.5m, 2h). --xlsx zeichnet stattdessen in eine Arbeitsmappe auf, die am Ende des Laufs an
ihren Platz kommt (auch bei Strg+C): die Zeiten als Datum-Zeit-Zellen, die Werte als Zahlen, ein Messwert ohne
Antwort als Zeile mit der Notiz „no answer“, ein Einheitenwechsel in eigenen Blättern.
Mehrere Geräte zugleich: --port und --address so oft wie nötig (jedes --address mit einem --family, oder ein
--family für alle). Jedes Gerät hat seine eigene Verbindung und Zeitlimits, sodass ein stummes oder verlorenes
kein anderes aufhält; ein verlorenes wird neu verbunden, und --duration zählt ab dem Moment, in dem jedes geantwortet hat oder mit
seinem ersten Versuch gescheitert ist. Eine Zeile je Runde mit jedem Gerät („-“: kein Wert),
die Uhr des Programms stempelt jeden Wert bei seiner Ankunft; --csv schreibt eine Datei mit den Geräten in
ihrem Kopf und je einer Spaltengruppe (die Lücken in ihrer letzten Spalte genannt), --archive legt je Gerät
eine Aufzeichnung als einen Satz ab (siehe „archive“).</translation>
    </message>
    <message>
        <source>ID	Downloaded	Model	Serial	Tag	Log	Name	Start	Duration	Values	Unit	Clock</source>
        <translation>ID	Heruntergeladen	Modell	Seriennummer	Tag	Log	Name	Beginn	Dauer	Werte	Einheit	Uhr</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Recording set</source>
        <translation>Aufzeichnungssatz</translation>
    </message>
    <message>
        <source>Clock offset</source>
        <translation>Uhrabweichung</translation>
    </message>
    <message>
        <source> s (the instrument&apos;s clock against the computer&apos;s at the download)</source>
        <translation> s (die Uhr des Geräts gegen die des Computers beim Download)</translation>
    </message>
    <message>
        <source>log %1: %2; its times are written as they were stamped</source>
        <translation>Log %1: %2; seine Zeiten werden geschrieben, wie sie gestempelt wurden</translation>
    </message>
    <message>
        <source>its clock offset is not known</source>
        <translation>seine Uhrabweichung ist nicht bekannt</translation>
    </message>
    <message>
        <source>it has no dates</source>
        <translation>es hat keine Datumsangaben</translation>
    </message>
    <message>
        <source>archive: list, show ID, export ID..., verify [ID...], delete ID or import FILE</source>
        <translation>archive: list, show ID, export ID..., verify [ID...], delete ID oder import FILE</translation>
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
        <translation>Jeder vollständige Download wird im Log-Archiv abgelegt, ebenso eine Aufzeichnung der Live-Werte („watch
--archive“, „Aufzeichnen“ im Fenster), als eigenes Log ohne Log-Nummer („recording“ in der Liste).
„archive list“ zeigt die abgelegten Logs, die neuesten zuerst, jedes mit seiner ID und der Uhrabweichung, die sein Gerät beim Download gegen den
Computer hatte („unknown“ für ein ohne sie abgelegtes Log); „archive show ID“ zeigt den Eintrag eines Logs; „archive export ID
--csv FILE“ schreibt ein abgelegtes Log, wie der Download es schrieb („-“: Standardausgabe), „--xlsx FILE“
als Arbeitsmappe (mehrere IDs: eine Arbeitsmappe, die Werte jedes Logs in Blättern „ID N“); „--align“ verschiebt die Zeiten um diese
Uhrabweichung auf die Uhr des Computers, sodass Logs mehrerer Geräte übereinanderliegen (ein Log ohne
bekannte Abweichung wird unverändert geschrieben, und das wird gesagt); „archive delete
ID --yes --reason TEXT“ verbirgt eins: es bleibt abgelegt, und das Journal hält fest, wer es verbarg und
warum (ein Log, das vor weniger als fünf Jahren abgelegt wurde, braucht auch --within-retention); nichts wird
je endgültig entfernt. „archive verify [ID...]“ berechnet die Prüfsummen der genannten Logs (oder aller) neu
und nennt, was abweicht: den Kopf, die Datensätze oder die gespeicherte Prüfsumme selbst; ohne IDs geht es
auch das Journal des Archivs durch, eine Hash-Kette jeder Handlung am Archiv, und nennt seinen ersten Bruch
und jede Zeile, die von dem abweicht, was das Journal festhielt (dann Exit-Status 1). Das Archiv ist die
Datei archive.sqlite im Datenordner des Benutzers; VELKQVT_ARCHIVE nennt eine andere Datei, eine
PostgreSQL-Datenbank (postgresql://[user@]host[:port]/database, das Passwort aus PGPASSWORD oder
~/.pgpass) oder „off“.
„archive import FILE“ legt die Werte eines anderen Loggers als Log der Herkunft „imported“ ab, das „report“
wie einen Download beurteilt: die CSV-Datei dieses Programms oder eine einfache Datei time;pressure[;temperature]
(Zeiten als yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss oder Sekunden ab dem Beginn; die Einheit aus
--unit oder der Kopfzeile). Name und SHA-256 der Datei werden aufbewahrt und auf jedem daraus erstellten
Protokoll gezeigt.</translation>
    </message>
    <message>
        <source>list, show, verify, import: JSON instead of lines of text</source>
        <translation>list, show, verify, import: JSON statt Textzeilen</translation>
    </message>
    <message>
        <source>export: times shifted by the instrument&apos;s clock offset onto the computer&apos;s clock</source>
        <translation>export: die Zeiten um die Uhrabweichung des Geräts auf die Uhr des Computers verschoben</translation>
    </message>
    <message>
        <source>the reference %1 %2</source>
        <translation>die Referenz %1 %2</translation>
    </message>
    <message>
        <source>the adjustment was not written: %1</source>
        <translation>die Justage wurde nicht geschrieben: %1</translation>
    </message>
</context>
</TS>
