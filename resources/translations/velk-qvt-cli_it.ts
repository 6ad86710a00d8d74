<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>--language: &quot;%1&quot; is none of %2</source>
        <translation>--language: &quot;%1&quot; non è nessuna di %2</translation>
    </message>
    <message>
        <source>start the simulated instruments first (as velk-qvt --simulate)</source>
        <translation>avviare prima gli strumenti di misura simulati (come velk-qvt --simulate)</translation>
    </message>
    <message>
        <source>with --simulate: the simulated instruments&apos; pressure follows the curve in FILE</source>
        <translation>con --simulate: la pressione degli strumenti di misura simulati segue la curva in FILE</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrare questo aiuto</translation>
    </message>
    <message>
        <source>language of the messages and the help (default: the program&apos;s)</source>
        <translation>lingua dei messaggi e dell&apos;aiuto (predefinita: quella del programma)</translation>
    </message>
    <message>
        <source>Tesmo (HTM4100) on COM port N</source>
        <translation>Tesmo (HTM4100) sulla porta COM N</translation>
    </message>
    <message>
        <source>Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address</source>
        <translation>Vorla (HTM4400) o VorlaSF6 (RXD-700-M) con questo indirizzo Bluetooth</translation>
    </message>
    <message>
        <source>family of the Vorla instrument</source>
        <translation>famiglia dello strumento di misura Vorla</translation>
    </message>
    <message>
        <source>confirm the pairing code the instrument shows without asking</source>
        <translation>confermare senza chiedere il codice di associazione mostrato dallo strumento di misura</translation>
    </message>
    <message>
        <source>Usage: %1 %2%3%4 [options]

%5
</source>
        <translation>Uso: %1 %2%3%4 [opzioni]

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
DEVICE è --port N (Tesmo) oppure --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (famiglie Vorla,
via Bluetooth; &quot;scan&quot; le elenca). Uno strumento di misura Vorla viene prima associato: uno classico mostra
un codice da confrontare, chiesto nel terminale o confermato in anticipo con --accept-pairing NNNNNN; uno
Low Energy viene confermato alla connessione, senza chiedere come nel programma, o solo se il suo codice è
quello indicato da --accept-pairing.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opzioni:
</translation>
    </message>
    <message>
        <source>%1: ended by %2; the command was not completed</source>
        <translation>%1: terminato da %2; il comando non è stato completato</translation>
    </message>
    <message>
        <source>%1: missing argument (%1 %2)</source>
        <translation>%1: argomento mancante (%1 %2)</translation>
    </message>
    <message>
        <source>%1: surplus argument &quot;%2&quot;</source>
        <translation>%1: argomento in eccesso &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Reads out, sets and downloads the logs of VELK pressure gauges without windows.

Commands:
</source>
        <translation>Uso: %1 COMMAND [DEVICE] [ARGUMENTS] [opzioni]

Legge, imposta e scarica le registrazioni dei manometri VELK senza finestre.

Comandi:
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
DEVICE è --port N (Tesmo) oppure --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
&quot;%1 COMMAND --help&quot; descrive un comando. Stato di uscita: 0 eseguito, 1 errore dello strumento di misura, del suo collegamento o di un file, 2 uso errato,
3 l&apos;esito di un programma di prova è &quot;non superata&quot;, 4 è &quot;indeterminata&quot;,
128 + N terminato dal segnale N (130 interruzione, 143 terminazione, 129 riaggancio,
141 il lettore dell&apos;output standard non c&apos;è più).

Opzioni:
  --help       mostrare questo aiuto
  --version    mostrare la versione del programma
  --language   de|en|es|fr|it|ru|pl: la lingua dei messaggi e dell&apos;aiuto

Ambiente:
  VELKQVT_BLUETOOTH=virtual  usare la radio Bluetooth virtuale con strumenti Vorla simulati al posto di BlueZ
  XDG_RUNTIME_DIR            i collegamenti comN nella sua cartella velk-qvt/ports/ associano i numeri COM ai dispositivi seriali
</translation>
    </message>
    <message>
        <source>no command given (see %1 --help)</source>
        <translation>nessun comando indicato (vedere %1 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see %2 --help)</source>
        <translation>comando sconosciuto &quot;%1&quot; (vedere %2 --help)</translation>
    </message>
    <message>
        <source>%1: ended by %2 after the command had completed</source>
        <translation>%1: terminato da %2 dopo il completamento del comando</translation>
    </message>
    <message>
        <source>%1: ended by SIGPIPE: standard output has no reader any more</source>
        <translation>%1: terminato da SIGPIPE: l&apos;output standard non ha più un lettore</translation>
    </message>
    <message>
        <source>the log archive is switched off (VELKQVT_ARCHIVE=off)</source>
        <translation>l&apos;archivio delle registrazioni è disattivato (VELKQVT_ARCHIVE=off)</translation>
    </message>
    <message>
        <source>entry (a column holds more than the program writes)</source>
        <translation>voce (una colonna contiene più di quanto scrive il programma)</translation>
    </message>
    <message>
        <source>digest (header and records match their own: the stored digest, or the family or origin it covers, was changed)</source>
        <translation>somma di controllo (intestazione e record corrispondono alla propria: è stata modificata la somma salvata, o la famiglia o l&apos;origine che copre)</translation>
    </message>
    <message>
        <source>log %1 of the archive is damaged and %2: it differs from its digest in %3</source>
        <translation>la registrazione %1 dell&apos;archivio è danneggiata e %2: differisce dalla sua somma di controllo in %3</translation>
    </message>
    <message>
        <source>not archived: %1</source>
        <translation>non archiviato: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>opzione --%1 indicata due volte</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>l&apos;opzione --%1 non accetta valori</translation>
    </message>
    <message>
        <source>option --%1 needs a value (%2)</source>
        <translation>l&apos;opzione --%1 richiede un valore (%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: &quot;%2&quot; non è un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>not archived: the log archive is switched off</source>
        <translation>non archiviato: l&apos;archivio delle registrazioni è disattivato</translation>
    </message>
    <message>
        <source>kept in the log archive as calibration %1, certificate %2</source>
        <translation>conservato nell&apos;archivio delle registrazioni come taratura %1, certificato %2</translation>
    </message>
    <message>
        <source>certificate %1 written to %2</source>
        <translation>certificato %1 scritto in %2</translation>
    </message>
    <message>
        <source>give either --port (Tesmo) or --address with --family (Vorla), not both</source>
        <translation>indicare --port (Tesmo) oppure --address con --family (Vorla), non entrambi</translation>
    </message>
    <message>
        <source>--accept-pairing belongs to a Vorla instrument (--address)</source>
        <translation>--accept-pairing riguarda uno strumento di misura Vorla (--address)</translation>
    </message>
    <message>
        <source>a Vorla instrument needs both --address and --family</source>
        <translation>uno strumento di misura Vorla richiede --address e --family</translation>
    </message>
    <message>
        <source>--family: &quot;%1&quot; is not one of vorla, vorlasf6</source>
        <translation>--family: &quot;%1&quot; non è né vorla né vorlasf6</translation>
    </message>
    <message>
        <source>--address: &quot;%1&quot; is not a Bluetooth address AA:BB:CC:DD:EE:FF</source>
        <translation>--address: &quot;%1&quot; non è un indirizzo Bluetooth AA:BB:CC:DD:EE:FF</translation>
    </message>
    <message>
        <source>--accept-pairing: &quot;%1&quot; is not the six-digit code the instrument shows</source>
        <translation>--accept-pairing: &quot;%1&quot; non è il codice a sei cifre mostrato dallo strumento di misura</translation>
    </message>
    <message>
        <source>%1 is a command for a Tesmo (--port)</source>
        <translation>%1 è un comando per un Tesmo (--port)</translation>
    </message>
    <message>
        <source>no instrument given: use --port N (Tesmo) or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</source>
        <translation>nessuno strumento di misura indicato: usare --port N (Tesmo) o --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</translation>
    </message>
    <message>
        <source>%1 is a command for a Vorla instrument (--address, --family)</source>
        <translation>%1 è un comando per uno strumento di misura Vorla (--address, --family)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is a folder</source>
        <translation>impossibile scrivere &quot;%1&quot;: è una cartella</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>segnale %1</translation>
    </message>
    <message>
        <source>--%1: at most %2 characters</source>
        <translation>--%1: al massimo %2 caratteri</translation>
    </message>
    <message>
        <source>PDF: company</source>
        <translation>PDF: azienda</translation>
    </message>
    <message>
        <source>PDF: technician</source>
        <translation>PDF: tecnico</translation>
    </message>
    <message>
        <source>PDF: customer</source>
        <translation>PDF: cliente</translation>
    </message>
    <message>
        <source>PDF: site</source>
        <translation>PDF: sito</translation>
    </message>
    <message>
        <source>PDF: test object</source>
        <translation>PDF: oggetto della prova</translation>
    </message>
    <message>
        <source>the protocol is not kept in the archive: %1</source>
        <translation>il rapporto non viene conservato nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>%1 is a setting of the Vorla families; a Tesmo has none</source>
        <translation>%1 è un&apos;impostazione delle famiglie Vorla; un Tesmo non ne ha</translation>
    </message>
    <message>
        <source>%1 is a setting of the Tesmo; a Vorla instrument has none</source>
        <translation>%1 è un&apos;impostazione del Tesmo; uno strumento di misura Vorla non ne ha</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer</source>
        <translation>%1 non esiste su questo computer</translation>
    </message>
    <message>
        <source>%1: the instrument is still sending an earlier transfer (a download that was cut off); waiting until it ends, at most %2 min</source>
        <translation>%1: lo strumento di misura sta ancora inviando un trasferimento precedente (uno scaricamento interrotto); attesa della fine, al massimo %2 min</translation>
    </message>
    <message>
        <source>%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on</source>
        <translation>%1: il trasferimento precedente è terminato dopo %2 s (%3 byte scartati); si prosegue</translation>
    </message>
    <message>
        <source>the instrument on %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>lo strumento di misura su %1 non è un %2 (risponde &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1: the command cannot be written (command %2)</source>
        <translation>%1: il comando non può essere scritto (comando %2)</translation>
    </message>
    <message>
        <source>%1 (command %2)</source>
        <translation>%1 (comando %2)</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 ms (command %3)</source>
        <translation>nessuna risposta da %1 entro %2 ms (comando %3)</translation>
    </message>
    <message>
        <source>%1 closed the link after %2 s, before the answer was complete (command %3)</source>
        <translation>%1 ha chiuso il collegamento dopo %2 s, prima che la risposta fosse completa (comando %3)</translation>
    </message>
    <message>
        <source>answer from %1 too long: more than %2 bytes without an end (command %3)</source>
        <translation>risposta da %1 troppo lunga: più di %2 byte senza fine (comando %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: it stopped before its end and nothing followed for %2 ms (command %3)</source>
        <translation>risposta malformata da %1: si è interrotta prima della fine e per %2 ms non è seguito nulla (comando %3)</translation>
    </message>
    <message>
        <source>%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest log takes; nothing was sent (command %3)</source>
        <translation>%1: lo strumento di misura ha continuato a inviare un trasferimento precedente per %2 s, più a lungo della sua registrazione più grande; non è stato inviato nulla (comando %3)</translation>
    </message>
    <message>
        <source>instrument refused %1</source>
        <translation>lo strumento di misura ha rifiutato %1</translation>
    </message>
    <message>
        <source>%1: %2 (answer to %3)</source>
        <translation>%1: %2 (risposta a %3)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: test program left out: %1</source>
        <translation>velk-qvt-cli: programma di prova tralasciato: %1</translation>
    </message>
    <message>
        <source>no test program &quot;%1&quot; (there are: %2; &quot;test list&quot; shows them)</source>
        <translation>nessun programma di prova &quot;%1&quot; (ci sono: %2; &quot;test list&quot; li mostra)</translation>
    </message>
    <message>
        <source>judge the log by this test program</source>
        <translation>giudicare la registrazione con questo programma di prova</translation>
    </message>
    <message>
        <source>an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>un ingresso del programma (ripetere per ciascuno; &quot;test show PROGRAM&quot; li elenca)</translation>
    </message>
    <message>
        <source>phase N (from 1) starts at T instead of where the curve shows it (repeatable)</source>
        <translation>la fase N (da 1) inizia a T invece che dove la mostra la curva (ripetibile)</translation>
    </message>
    <message>
        <source>the instrument&apos;s range (upper limit), log&apos;s unit</source>
        <translation>campo di misura dello strumento di misura (limite superiore), unità della registrazione</translation>
    </message>
    <message>
        <source>the instrument&apos;s resolution, log&apos;s unit (else the step of the values)</source>
        <translation>risoluzione dello strumento di misura, unità della registrazione (altrimenti il passo dei valori)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no number</source>
        <translation>--%1: &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not NAME=VALUE</source>
        <translation>--%1: &quot;%2&quot; non è NAME=VALUE</translation>
    </message>
    <message>
        <source>--set: the program %1 has no input &quot;%2&quot; (it has: %3)</source>
        <translation>--set: il programma %1 non ha l&apos;ingresso &quot;%2&quot; (ha: %3)</translation>
    </message>
    <message>
        <source>--%1 belongs to --program</source>
        <translation>--%1 va con --program</translation>
    </message>
    <message>
        <source>--resolution: more than 0</source>
        <translation>--resolution: più di 0</translation>
    </message>
    <message>
        <source>--%1 is for a free evaluation; the program sets its own</source>
        <translation>--%1 è per una valutazione libera; il programma fissa la propria</translation>
    </message>
    <message>
        <source>no Bluetooth adapter is available</source>
        <translation>nessun adattatore Bluetooth disponibile</translation>
    </message>
    <message>
        <source>%1 is not known to the Bluetooth adapter: switch the instrument&apos;s wireless on, bring it in range and run scan</source>
        <translation>%1 non è noto all&apos;adattatore Bluetooth: accendere la connessione senza fili dello strumento di misura, portarlo in portata ed eseguire scan</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, no %3</source>
        <translation>%1 è &quot;%2&quot;, non un %3</translation>
    </message>
    <message>
        <source>no connection to %1 (is the instrument&apos;s wireless on and the instrument in range?)</source>
        <translation>nessuna connessione a %1 (la connessione senza fili dello strumento di misura è accesa e lo strumento è in portata?)</translation>
    </message>
    <message>
        <source>the instrument at %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>lo strumento di misura a %1 non è un %2 (risponde &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>pairing with %1 needs the code the instrument shows confirmed: run on a terminal or give --accept-pairing NNNNNN</source>
        <translation>l&apos;associazione con %1 richiede la conferma del codice mostrato dallo strumento di misura: eseguire in un terminale o indicare --accept-pairing NNNNNN</translation>
    </message>
    <message>
        <source>pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)</source>
        <translation>associazione con %1 rifiutata: mostra il codice %2, non %3 (--accept-pairing)</translation>
    </message>
    <message>
        <source>pairing with %1 refused: code %2 not confirmed</source>
        <translation>associazione con %1 rifiutata: codice %2 non confermato</translation>
    </message>
    <message>
        <source>pairing with %1 declined (by the instrument or the adapter&apos;s agent)</source>
        <translation>associazione con %1 respinta (dallo strumento di misura o dall&apos;agente dell&apos;adattatore)</translation>
    </message>
    <message>
        <source>pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless on and the instrument in range?)</source>
        <translation>associazione con %1 scaduta dopo %2 s: lo strumento di misura non ha risposto (la connessione senza fili è accesa e lo strumento è in portata?)</translation>
    </message>
    <message>
        <source>pairing with %1 failed</source>
        <translation>associazione con %1 non riuscita</translation>
    </message>
    <message>
        <source>the link to %1 dropped (command %2)</source>
        <translation>il collegamento con %1 si è interrotto (comando %2)</translation>
    </message>
    <message>
        <source>answer from %1 too long: %2 bytes and no end, more than the answer can have (command %3)</source>
        <translation>risposta da %1 troppo lunga: %2 byte e nessuna fine, più di quanti la risposta possa averne (comando %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)</source>
        <translation>risposta malformata da %1: sono arrivati %2 byte, poi nulla per %3 ms (comando %4)</translation>
    </message>
    <message>
        <source>%1: the transfer stopped after %2 of %3 values (%4)</source>
        <translation>%1: il trasferimento si è fermato dopo %2 di %3 valori (%4)</translation>
    </message>
    <message>
        <source>the link dropped</source>
        <translation>il collegamento si è interrotto</translation>
    </message>
    <message>
        <source>nothing more came for %1 ms</source>
        <translation>non è arrivato più nulla per %1 ms</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sull&apos;output standard: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output, %1 is incomplete: %2</source>
        <translation>impossibile scrivere sull&apos;output standard, %1 è incompleto: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome dello strumento di misura</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Date of manufacture</source>
        <translation>Data di fabbricazione</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione del firmware</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versione dell&apos;hardware</translation>
    </message>
    <message>
        <source>Serial number board</source>
        <translation>Numero di serie della scheda</translation>
    </message>
    <message>
        <source>Serial number sensor</source>
        <translation>Numero di serie del sensore</translation>
    </message>
    <message>
        <source>Battery (%)</source>
        <translation>Batteria (%)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Display light</source>
        <translation>Illuminazione del display</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Ore di funzionamento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Firmware version sensor</source>
        <translation>Versione del firmware del sensore</translation>
    </message>
    <message>
        <source>Hardware version sensor</source>
        <translation>Versione dell&apos;hardware del sensore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetta dello strumento</translation>
    </message>
    <message>
        <source>Zero button locked</source>
        <translation>Tasto zero bloccato</translation>
    </message>
    <message>
        <source>Menu button locked</source>
        <translation>Tasto menu bloccato</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Strumento di misura bloccato</translation>
    </message>
    <message>
        <source>Logger locked</source>
        <translation>Datalogger bloccato</translation>
    </message>
    <message>
        <source>Adjustment locked</source>
        <translation>Regolazione bloccata</translation>
    </message>
    <message>
        <source>show the instrument&apos;s identification and general settings</source>
        <translation>mostrare l&apos;identificazione e le impostazioni generali dello strumento di misura</translation>
    </message>
    <message>
        <source>one JSON object instead of lines of text</source>
        <translation>un oggetto JSON invece di righe di testo</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Memory used (%)</source>
        <translation>Memoria usata (%)</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>ferma</translation>
    </message>
    <message>
        <source>really delete (required)</source>
        <translation>eliminare davvero (obbligatorio)</translation>
    </message>
    <message>
        <source>Deleted logs cannot be brought back; the command runs only with --yes.</source>
        <translation>Le registrazioni eliminate non si possono recuperare; il comando viene eseguito solo con --yes.</translation>
    </message>
    <message>
        <source>%1 deletes logs for good: add --yes to go ahead</source>
        <translation>%1 elimina le registrazioni definitivamente: aggiungere --yes per procedere</translation>
    </message>
    <message>
        <source>show the number of logs, the memory use and the logger settings</source>
        <translation>mostrare il numero di registrazioni, l&apos;uso della memoria e le impostazioni del datalogger</translation>
    </message>
    <message>
        <source>start logging</source>
        <translation>avviare l&apos;acquisizione</translation>
    </message>
    <message>
        <source>stop logging</source>
        <translation>fermare l&apos;acquisizione</translation>
    </message>
    <message>
        <source>delete the last log (needs --yes)</source>
        <translation>eliminare l&apos;ultima registrazione (richiede --yes)</translation>
    </message>
    <message>
        <source>delete every log (needs --yes)</source>
        <translation>eliminare tutte le registrazioni (richiede --yes)</translation>
    </message>
    <message>
        <source>list the serial ports (number, device, friendly name)</source>
        <translation>elencare le porte seriali (numero, dispositivo, nome descrittivo)</translation>
    </message>
    <message>
        <source>One line per port, tab-separated, as the connection dialog lists them:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</source>
        <translation>Una riga per porta, separata da tabulazioni, come le elenca la finestra di connessione:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>list the Vorla instruments in Bluetooth range (address, name, type)</source>
        <translation>elencare gli strumenti di misura Vorla nel raggio Bluetooth (indirizzo, nome, tipo)</translation>
    </message>
    <message>
        <source>A classic inquiry as the wireless monitor runs it; lists the devices whose name holds the family&apos;s name (HTM4400, RXD700M), one line each, tab-separated.</source>
        <translation>Una ricerca classica come quella del monitor senza fili; elenca i dispositivi il cui nome contiene quello della famiglia (HTM4400, RXD700M), una riga ciascuno, separata da tabulazioni.</translation>
    </message>
    <message>
        <source>length of the inquiry (default 6)</source>
        <translation>durata della ricerca (predefinita 6)</translation>
    </message>
    <message>
        <source>only this family</source>
        <translation>solo questa famiglia</translation>
    </message>
    <message>
        <source>--include: &quot;%1&quot; is not one of adjustment, tag</source>
        <translation>--include: &quot;%1&quot; non è né adjustment né tag</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: scritto (%2)</translation>
    </message>
    <message>
        <source>%1: would be written (%2 -&gt; %3)</source>
        <translation>%1: verrebbe scritto (%2 -&gt; %3)</translation>
    </message>
    <message>
        <source>%1 of %2 settings of the profile do not hold on the instrument</source>
        <translation>%1 di %2 impostazioni del profilo non valgono sullo strumento di misura</translation>
    </message>
    <message>
        <source>profile: save, diff or apply, then FILE</source>
        <translation>profile: save, diff o apply, poi FILE</translation>
    </message>
    <message>
        <source>--include is for profile save</source>
        <translation>--include è per profile save</translation>
    </message>
    <message>
        <source>--dry-run is for profile apply</source>
        <translation>--dry-run è per profile apply</translation>
    </message>
    <message>
        <source>--json is for profile diff and apply</source>
        <translation>--json è per profile diff e apply</translation>
    </message>
    <message>
        <source>the instrument&apos;s settings saved to a file, compared with it, written from it</source>
        <translation>le impostazioni dello strumento di misura salvate in un file, confrontate con esso, scritte da esso</translation>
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
        <translation>&quot;profile save FILE&quot; legge ogni impostazione dello strumento di misura contenuta in un profilo (unità,
allarmi, datalogger, spegnimento automatico, lingua …; mai PIN, numero di serie, data o ora) nel file JSON
FILE; --include aggiunge la regolazione del sensore (Offset, span) e l&apos;etichetta, che appartengono a un solo
strumento. Il suo record di origine indica numero di serie e firmware dello strumento, l&apos;ora del salvataggio
e la versione del programma; non viene mai scritto. &quot;profile diff FILE&quot; elenca le impostazioni in cui lo
strumento differisce dal profilo (niente se corrisponde). &quot;profile apply FILE&quot; scrive queste impostazioni
nell&apos;ordine richiesto dallo strumento (le unità prima dei valori espressi in esse), rilegge ciascuna ed
elenca ciò che ha fatto; --dry-run elenca solo ciò che scriverebbe. L&apos;intero profilo viene controllato
prima di inviare qualcosa: un profilo di un&apos;altra famiglia o modello, o di un formato più recente, viene
rifiutato; un&apos;impostazione che lo strumento non può accettare (un&apos;unità che non offre, una chiave
sconosciuta) viene indicata e saltata. Stato di uscita di apply: 0 se dopo vale ogni impostazione del
profilo, 1 se una è stata rifiutata, saltata o non ha potuto essere riletta.</translation>
    </message>
    <message>
        <source>save: also adjustment and/or tag (comma-separated)</source>
        <translation>save: anche regolazione e/o etichetta (separati da virgole)</translation>
    </message>
    <message>
        <source>apply: send nothing, list what would be written</source>
        <translation>apply: non inviare nulla, elencare ciò che verrebbe scritto</translation>
    </message>
    <message>
        <source>diff, apply: one JSON array instead of lines of text</source>
        <translation>diff, apply: un array JSON invece di righe di testo</translation>
    </message>
    <message>
        <source>Settings:
</source>
        <translation>Impostazioni:
</translation>
    </message>
    <message>
        <source>read one setting of the instrument</source>
        <translation>leggere un&apos;impostazione dello strumento di misura</translation>
    </message>
    <message>
        <source>change one setting of the instrument and show what it holds then</source>
        <translation>modificare un&apos;impostazione dello strumento di misura e mostrare ciò che contiene dopo</translation>
    </message>
    <message>
        <source>
Values are the display texts of the configuration window (&quot;psi&quot;, &quot;15min&quot;); numbers with a point.</source>
        <translation>
I valori sono i testi mostrati dalla finestra di configurazione (&quot;psi&quot;, &quot;15min&quot;); numeri con il punto.</translation>
    </message>
    <message>
        <source>--decimal: &quot;%1&quot; is not one character</source>
        <translation>--decimal: &quot;%1&quot; non è un solo carattere</translation>
    </message>
    <message>
        <source>--time-format and --date-format need a pattern</source>
        <translation>--time-format e --date-format richiedono un modello</translation>
    </message>
    <message>
        <source>--encoding: &quot;%1&quot; is none of ansi, utf-8-bom</source>
        <translation>--encoding: &quot;%1&quot; non è né ansi né utf-8-bom</translation>
    </message>
    <message>
        <source>--xlsx names a file (a workbook does not go to standard output)</source>
        <translation>--xlsx indica un file (una cartella di lavoro non va sull&apos;output standard)</translation>
    </message>
    <message>
        <source>leave error readings empty (default: the value the instrument stored, mostly 0)</source>
        <translation>lasciare vuote le letture errate (predefinito: il valore salvato dallo strumento di misura, per lo più 0)</translation>
    </message>
    <message>
        <source>decimal separator (default: the locale&apos;s)</source>
        <translation>separatore decimale (predefinito: quello delle impostazioni locali)</translation>
    </message>
    <message>
        <source>column separator, any text (default &quot;;&quot;)</source>
        <translation>separatore di colonne, qualsiasi testo (predefinito &quot;;&quot;)</translation>
    </message>
    <message>
        <source>time pattern (default hh:mm:ss.zzz)</source>
        <translation>modello dell&apos;ora (predefinito hh:mm:ss.zzz)</translation>
    </message>
    <message>
        <source>date pattern (default: the locale&apos;s)</source>
        <translation>modello della data (predefinito: quello delle impostazioni locali)</translation>
    </message>
    <message>
        <source>ansi (the locale&apos;s code page, the default) or utf-8-bom (UTF-8 with byte-order mark)</source>
        <translation>ansi (la tabella codici locale, predefinita) o utf-8-bom (UTF-8 con indicatore dell&apos;ordine dei byte)</translation>
    </message>
    <message>
        <source>time stamps with a date as ISO 8601 with the computer&apos;s offset (2026-03-03T08:00:00.000+01:00)</source>
        <translation>marche temporali con data in ISO 8601 con lo scostamento del computer (2026-03-03T08:00:00.000+01:00)</translation>
    </message>
    <message>
        <source>the CSV</source>
        <translation>il CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registrazione %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Log name</source>
        <translation>Nome della registrazione</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Intervallo (s)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Measurand</source>
        <translation>Misurando</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Unità di pressione</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara dello strumento</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Punto zero</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unità utente</translation>
    </message>
    <message>
        <source>log %1 does not exist: the instrument holds %2 log(s)</source>
        <translation>la registrazione %1 non esiste: lo strumento di misura ne contiene %2</translation>
    </message>
    <message>
        <source>Archive id</source>
        <translation>Id di archivio</translation>
    </message>
    <message>
        <source>with --all, --csv and --xlsx name an existing folder (&quot;%1&quot; is none)</source>
        <translation>con --all, --csv e --xlsx indicano una cartella esistente (&quot;%1&quot; non lo è)</translation>
    </message>
    <message>
        <source>download: missing argument (download N, or --all)</source>
        <translation>download: argomento mancante (download N, o --all)</translation>
    </message>
    <message>
        <source>--all downloads every log: give no log number</source>
        <translation>--all scarica ogni registrazione: non indicare un numero di registrazione</translation>
    </message>
    <message>
        <source>log number</source>
        <translation>numero di registrazione</translation>
    </message>
    <message>
        <source>download log N: its header, and its values as the CSV export writes them</source>
        <translation>scaricare la registrazione N: la sua intestazione e i suoi valori come li scrive l&apos;esportazione CSV</translation>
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
        <translation>L&apos;intestazione va sull&apos;output standard, i valori nel file CSV (--csv FILE; &quot;-&quot; scrive solo il CSV
sull&apos;output standard; senza --csv segue l&apos;intestazione). Il file è l&apos;esportazione CSV della pagina del
datalogger: gli stessi valori predefiniti della sua finestra di esportazione (separatore decimale e modello
di data locali, &quot;;&quot;, hh:mm:ss.zzz). Viene scritto per intero o per niente. Con --all ogni registrazione
va in un file proprio, &quot;Log N.csv&quot;, nella cartella indicata da --csv (predefinita: la cartella corrente).
--xlsx scrive la registrazione come cartella di lavoro accanto al CSV (o al suo posto): le ore come celle
data-ora, i valori come numeri con le unità nei titoli, le letture errate come celle vuote con una nota, e
un foglio &quot;Log&quot; con l&apos;intestazione, lo strumento di misura e la somma di controllo della registrazione; con
--all, --xlsx indica la cartella delle cartelle di lavoro &quot;Log N.xlsx&quot;.
Ogni registrazione completa viene prima conservata nell&apos;archivio delle registrazioni (vedere &quot;archive&quot;;
--no-archive la salta); un archivio che non si può scrivere viene segnalato sull&apos;errore standard e lo
scaricamento prosegue.</translation>
    </message>
    <message>
        <source>write the values to this CSV file</source>
        <translation>scrivere i valori in questo file CSV</translation>
    </message>
    <message>
        <source>write the log to this workbook (.xlsx)</source>
        <translation>scrivere la registrazione in questa cartella di lavoro (.xlsx)</translation>
    </message>
    <message>
        <source>download every log, one file each</source>
        <translation>scaricare ogni registrazione, un file ciascuna</translation>
    </message>
    <message>
        <source>do not store the log in the log archive</source>
        <translation>non conservare la registrazione nell&apos;archivio delle registrazioni</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration (seconds, or a number with s, m or h)</source>
        <translation>%1: &quot;%2&quot; non è una durata (secondi, o un numero con s, m o h)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range</source>
        <translation>%1: &quot;%2&quot; è fuori intervallo</translation>
    </message>
    <message>
        <source>--interval: at least %1 s</source>
        <translation>--interval: almeno %1 s</translation>
    </message>
    <message>
        <source>watch records into one file: --csv or --xlsx</source>
        <translation>watch registra in un solo file: --csv o --xlsx</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the recording ends, the readings go on</source>
        <translation>velk-qvt-cli: %1; l&apos;acquisizione termina, le letture proseguono</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the readings are not stored in the log archive</source>
        <translation>velk-qvt-cli: %1; le letture non vengono conservate nell&apos;archivio delle registrazioni</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>output standard</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; asking again every %2 s</source>
        <translation>velk-qvt-cli: %1; nuova richiesta ogni %2 s</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 answers again</source>
        <translation>velk-qvt-cli: %1 risponde di nuovo</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 values, %2 without answer</source>
        <translation>velk-qvt-cli: %1 valori, %2 senza risposta</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as ID %1</source>
        <translation>velk-qvt-cli: conservato nell&apos;archivio delle registrazioni con ID %1</translation>
    </message>
    <message>
        <source>the recording &quot;%1&quot; ended early</source>
        <translation>l&apos;acquisizione &quot;%1&quot; è terminata in anticipo</translation>
    </message>
    <message>
        <source>the readings were not all stored in the log archive</source>
        <translation>non tutte le letture sono state conservate nell&apos;archivio delle registrazioni</translation>
    </message>
    <message>
        <source>give one --family for every --address (or one for all)</source>
        <translation>indicare un --family per ogni --address (o uno per tutti)</translation>
    </message>
    <message>
        <source>give one --accept-pairing for every --address (or one for all)</source>
        <translation>indicare un --accept-pairing per ogni --address (o uno per tutti)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <source>watch of several instruments records into a file, not standard output</source>
        <translation>watch di più strumenti di misura registra in un file, non sull&apos;output standard</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 connected on %2%3</source>
        <translation>velk-qvt-cli: %1 connesso su %2%3</translation>
    </message>
    <message>
        <source> (its clock %1 s off)</source>
        <translation> (il suo orologio sfasato di %1 s)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 silent: %2</source>
        <translation>velk-qvt-cli: %1 muto: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 away (%2); connecting again</source>
        <translation>velk-qvt-cli: %1 perso (%2); nuova connessione</translation>
    </message>
    <message>
        <source>%1: %2 values, %3 without answer</source>
        <translation>%1: %2 valori, %3 senza risposta</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 rows; %2</source>
        <translation>velk-qvt-cli: %1 righe; %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as the set &quot;%1&quot;, ID %2</source>
        <translation>velk-qvt-cli: conservato nell&apos;archivio delle registrazioni come l&apos;insieme &quot;%1&quot;, ID %2</translation>
    </message>
    <message>
        <source>show the live values as they come (and record them)</source>
        <translation>mostrare i valori in tempo reale man mano che arrivano (e registrarli)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s, at least 0.1 s)</source>
        <translation>tempo tra le letture (predefinito 0.5 s, almeno 0.1 s)</translation>
    </message>
    <message>
        <source>end after this time (default: until Ctrl+C)</source>
        <translation>terminare dopo questo tempo (predefinito: fino a Ctrl+C)</translation>
    </message>
    <message>
        <source>record the readings as a CSV file (&quot;-&quot;: standard output)</source>
        <translation>registrare le letture come file CSV (&quot;-&quot;: output standard)</translation>
    </message>
    <message>
        <source>record the readings as a workbook (.xlsx), complete when the run ends</source>
        <translation>registrare le letture come cartella di lavoro (.xlsx), completa alla fine</translation>
    </message>
    <message>
        <source>one JSON object per line instead of text</source>
        <translation>un oggetto JSON per riga invece di testo</translation>
    </message>
    <message>
        <source>store the readings in the log archive as a recording</source>
        <translation>conservare le letture nell&apos;archivio delle registrazioni come acquisizione</translation>
    </message>
    <message>
        <source>register %1: &quot;%2&quot; is no %3</source>
        <translation>register %1: &quot;%2&quot; non è %3</translation>
    </message>
    <message>
        <source>--date: &quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>--date: &quot;%1&quot; non è una data (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Point	Site	Object	Name	Kind	Tag	Charge kg	Added kg	Recovered kg</source>
        <translation>Punto	Sito	Oggetto	Nome	Tipo	Etichetta	Carica kg	Rabboccato kg	Recuperato kg</translation>
    </message>
    <message>
        <source>measuring point</source>
        <translation>punto di misura</translation>
    </message>
    <message>
        <source>the register holds no measuring point %1</source>
        <translation>il registro non contiene il punto di misura %1</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas del punto</translation>
    </message>
    <message>
        <source>Nominal charge</source>
        <translation>Carica nominale</translation>
    </message>
    <message>
        <source>Rated density</source>
        <translation>Densità di riempimento nominale</translation>
    </message>
    <message>
        <source>Alarm density</source>
        <translation>Densità di allarme</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Rabboccato</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Recuperato</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Data di allarme</translation>
    </message>
    <message>
        <source>not in sight</source>
        <translation>non prevedibile</translation>
    </message>
    <message>
        <source>Entry	Date	Kind	kg	Cylinder	Company	Certificate	State</source>
        <translation>Voce	Data	Tipo	kg	Bombola	Azienda	Certificato	Stato</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valida</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminata</translation>
    </message>
    <message>
        <source>corrected by %1</source>
        <translation>corretta da %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>--leaking and --tight: one or the other</source>
        <translation>--leaking e --tight: l&apos;uno o l&apos;altro</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no entry of the archive</source>
        <translation>--%1: &quot;%2&quot; non è una voce dell&apos;archivio</translation>
    </message>
    <message>
        <source>register entry</source>
        <translation>voce del registro</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>the register holds no current %1 %2</source>
        <translation>il registro non contiene %1 %2 valido</translation>
    </message>
    <message>
        <source>register correct-point: the kind of a measuring point is not corrected; delete it and add the point anew</source>
        <translation>register correct-point: il tipo di un punto di misura non si corregge; eliminarlo e aggiungere di nuovo il punto</translation>
    </message>
    <message>
        <source>the register holds no gas entry %1</source>
        <translation>il registro non contiene la voce gas %1</translation>
    </message>
    <message>
        <source>the register holds no leak check %1</source>
        <translation>il registro non contiene la prova di tenuta %1</translation>
    </message>
    <message>
        <source>register %1: --kg KG is needed</source>
        <translation>register %1: serve --kg KG</translation>
    </message>
    <message>
        <source>archive id</source>
        <translation>id di archivio</translation>
    </message>
    <message>
        <source>log %1: its tag names no single measuring point; give POINT</source>
        <translation>registrazione %1: la sua etichetta non indica un solo punto di misura; indicare POINT</translation>
    </message>
    <message>
        <source>register delete hides the entry for good: add --yes to go ahead</source>
        <translation>register delete nasconde la voce definitivamente: aggiungere --yes per procedere</translation>
    </message>
    <message>
        <source>register delete: --reason TEXT is needed, the journal records why</source>
        <translation>register delete: serve --reason TEXT, il giornale registra il motivo</translation>
    </message>
    <message>
        <source>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]</source>
        <translation>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID o export [OBJECT...]</translation>
    </message>
    <message>
        <source>register export: --pdf FILE and/or --csv FILE (&quot;-&quot;: standard output)</source>
        <translation>register export: --pdf FILE e/o --csv FILE (&quot;-&quot;: output standard)</translation>
    </message>
    <message>
        <source>the register holds no object %1</source>
        <translation>il registro non contiene l&apos;oggetto %1</translation>
    </message>
    <message>
        <source>the archive&apos;s journal differs from what it recorded: %1</source>
        <translation>il giornale dell&apos;archivio differisce da quanto ha registrato: %1</translation>
    </message>
    <message>
        <source>the equipment register: sites, objects, measuring points, SF6 gas added and recovered, leak checks, and its record sheet for the authority</source>
        <translation>il registro impianti: siti, oggetti, punti di misura, gas SF6 rabboccato e recuperato, prove di tenuta, e il suo estratto del registro per l&apos;autorità</translation>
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
        <translation>Il registro si trova nell&apos;archivio delle registrazioni: siti, oggetti (uno stallo, una condotta del gas, un
tratto di condotta idrica) e i loro punti di misura (un compartimento gas SF6 con la sua carica nominale in kg,
densità di riempimento nominale e di allarme in kg/m³; una condotta con volume e materiale). &quot;add-gas&quot; e
&quot;recover-gas&quot; registrano una quantità di gas (--kg, --date, --cylinder, --company, --certificate),
&quot;leak-check&quot; una prova (--date, --method, --leaking, --rate %/year, --density, --protocol ID, --log ID),
&quot;assign LOG [POINT]&quot; una registrazione dell&apos;archivio al suo punto (senza POINT: il punto la cui etichetta è
nella registrazione). Nulla viene modificato sul posto: &quot;correct-site SITE&quot;, &quot;correct-object OBJECT&quot;,
&quot;correct-point POINT&quot; (i numeri che dà &quot;list&quot;), &quot;correct-gas ENTRY&quot; e &quot;correct-check ENTRY&quot; (i numeri delle
voci che dà &quot;show&quot;) con --reason TEXT scrivono una nuova versione che indica quella corretta (--name e le
opzioni del tipo di voce; le opzioni non indicate mantengono i valori), &quot;delete TABLE ID --yes --reason TEXT&quot;
nasconde una voce (tabelle sites, objects, points, gas, leak_checks; entro cinque anni anche
--within-retention); il giornale registra ogni atto. &quot;show&quot; dà le voci di un punto, i totali, l&apos;andamento del
tasso di perdita e il giorno in cui raggiungerebbe la densità di allarme. &quot;export [OBJECT...] --pdf FILE --csv
FILE&quot; scrive l&apos;estratto del registro degli oggetti indicati (o di tutti) con l&apos;ultima voce del giornale e il
suo SHA-256 alla fine. I numeri accettano &quot;0.2&quot; e &quot;0,2&quot; allo stesso modo.</translation>
    </message>
    <message>
        <source>one JSON value instead of text</source>
        <translation>un valore JSON invece di testo</translation>
    </message>
    <message>
        <source>correct-site, -object, -point: the new name</source>
        <translation>correct-site, -object, -point: il nuovo nome</translation>
    </message>
    <message>
        <source>add-site: the site&apos;s address</source>
        <translation>add-site: l&apos;indirizzo del sito</translation>
    </message>
    <message>
        <source>add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)</source>
        <translation>add-object: bay, gas-line, water-main (bay); add-point: sf6 o line (sf6)</translation>
    </message>
    <message>
        <source>add-point: the tag an instrument carries there</source>
        <translation>add-point: l&apos;etichetta che uno strumento di misura porta lì</translation>
    </message>
    <message>
        <source>add-point: the gas (SF6)</source>
        <translation>add-point: il gas (SF6)</translation>
    </message>
    <message>
        <source>add-point: nominal charge</source>
        <translation>add-point: carica nominale</translation>
    </message>
    <message>
        <source>add-point: rated filling density</source>
        <translation>add-point: densità di riempimento nominale</translation>
    </message>
    <message>
        <source>add-point: density of the alarm level</source>
        <translation>add-point: densità del livello di allarme</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s volume in litres</source>
        <translation>add-point: il volume di una condotta in litri</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s material</source>
        <translation>add-point: il materiale di una condotta</translation>
    </message>
    <message>
        <source>add-gas, recover-gas, correct-gas: the quantity</source>
        <translation>add-gas, recover-gas, correct-gas: la quantità</translation>
    </message>
    <message>
        <source>the day of the work, YYYY-MM-DD (today)</source>
        <translation>il giorno del lavoro, YYYY-MM-DD (oggi)</translation>
    </message>
    <message>
        <source>the gas cylinder</source>
        <translation>la bombola del gas</translation>
    </message>
    <message>
        <source>the company that did the work</source>
        <translation>l&apos;azienda che ha eseguito il lavoro</translation>
    </message>
    <message>
        <source>the company&apos;s certificate</source>
        <translation>il certificato dell&apos;azienda</translation>
    </message>
    <message>
        <source>leak-check: the method</source>
        <translation>leak-check: il metodo</translation>
    </message>
    <message>
        <source>leak-check: the result was a leak</source>
        <translation>leak-check: il risultato è stato una perdita</translation>
    </message>
    <message>
        <source>correct-check: the result was tight after all</source>
        <translation>correct-check: il risultato era a tenuta, dopotutto</translation>
    </message>
    <message>
        <source>leak-check: leak rate, % of the charge a year</source>
        <translation>leak-check: tasso di perdita, % della carica all&apos;anno</translation>
    </message>
    <message>
        <source>leak-check: density measured at 20 °C</source>
        <translation>leak-check: densità misurata a 20 °C</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s protocol</source>
        <translation>leak-check: il rapporto dell&apos;archivio</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s log</source>
        <translation>leak-check: la registrazione dell&apos;archivio</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>correct-…, delete: why (required)</source>
        <translation>correct-…, delete: perché (obbligatorio)</translation>
    </message>
    <message>
        <source>delete: really delete (required)</source>
        <translation>delete: eliminare davvero (obbligatorio)</translation>
    </message>
    <message>
        <source>delete: confirm again for an entry less than five years old</source>
        <translation>delete: confermare di nuovo per una voce con meno di cinque anni</translation>
    </message>
    <message>
        <source>export: the record sheet</source>
        <translation>export: l&apos;estratto del registro</translation>
    </message>
    <message>
        <source>export: the CSV file (&quot;-&quot;: standard output)</source>
        <translation>export: il file CSV (&quot;-&quot;: output standard)</translation>
    </message>
    <message>
        <source>export: language of the record sheet</source>
        <translation>export: lingua dell&apos;estratto del registro</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither yyyy-mm-ddThh:mm:ss nor seconds from the log&apos;s start</source>
        <translation>--%1: &quot;%2&quot; non è né yyyy-mm-ddThh:mm:ss né secondi dall&apos;inizio della registrazione</translation>
    </message>
    <message>
        <source>--%1: this log counts its time from its start and has no dates; give seconds from the start</source>
        <translation>--%1: questa registrazione conta il tempo dal suo inizio e non ha date; indicare i secondi dall&apos;inizio</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1% of the start pressure</source>
        <translation>--allowed-drop: al massimo il %1% della pressione iniziale</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1 in the log&apos;s unit</source>
        <translation>--allowed-drop: al massimo %1 nell&apos;unità della registrazione</translation>
    </message>
    <message>
        <source>--min-duration: at most %1 seconds</source>
        <translation>--min-duration: al massimo %1 secondi</translation>
    </message>
    <message>
        <source>the archive holds no log with id %1</source>
        <translation>l&apos;archivio non contiene registrazioni con id %1</translation>
    </message>
    <message>
        <source>is not evaluated</source>
        <translation>non viene valutata</translation>
    </message>
    <message>
        <source>report: give the log number of the instrument</source>
        <translation>report: indicare il numero di registrazione dello strumento di misura</translation>
    </message>
    <message>
        <source>report: give an archive ID, or DEVICE and a log number</source>
        <translation>report: indicare un ID di archivio, oppure DEVICE e un numero di registrazione</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf richiede un nome di file</translation>
    </message>
    <message>
        <source>--table: the step is seconds, 0 or more</source>
        <translation>--table: il passo è in secondi, 0 o più</translation>
    </message>
    <message>
        <source>--csv needs a file name: the protocol names the file and its SHA-256</source>
        <translation>--csv richiede un nome di file: il rapporto indica il file e il suo SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive id</source>
        <translation>&quot;%1&quot; non è un id di archivio</translation>
    </message>
    <message>
        <source>the protocol lacks what the test program requires: %1</source>
        <translation>al rapporto manca ciò che il programma di prova richiede: %1</translation>
    </message>
    <message>
        <source>Protocol id</source>
        <translation>Id del rapporto</translation>
    </message>
    <message>
        <source> (the same protocol made before, written again as kept)</source>
        <translation> (lo stesso rapporto fatto prima, riscritto come conservato)</translation>
    </message>
    <message>
        <source>Replaces protocol</source>
        <translation>Sostituisce il rapporto</translation>
    </message>
    <message>
        <source>CSV SHA-256</source>
        <translation>SHA-256 del CSV</translation>
    </message>
    <message>
        <source>evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a test program, as text, JSON or a PDF protocol</source>
        <translation>valutare un periodo di prova di una registrazione (prova di pressione, tasso di perdita SF6) o giudicarlo con un programma di prova, come testo, JSON o rapporto di prova PDF</translation>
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
        <translation>La registrazione è l&apos;ID di registrazione dell&apos;archivio, o con DEVICE la registrazione LOG dello strumento di
misura (prima scaricata e archiviata). Senza --from e --to si valuta l&apos;intera registrazione. Le ore sono
yyyy-mm-ddThh:mm:ss o secondi dall&apos;inizio della registrazione. --allowed-drop dà alla prova di pressione il suo
esito: nell&apos;unità della registrazione, o con &quot;%&quot; in percentuale del valore iniziale. Un aumento maggiore della sua
incertezza non è mai superato. L&apos;incertezza riunisce la dispersione, il passo dei valori registrati e --accuracy
(il limite di errore dello strumento, ± nell&apos;unità della registrazione). Il tasso di perdita SF6 di valori in
pressione relativa si calcola sulla pressione assoluta: relativa più --ambient (hPa, 1013.25).
I valori caratteristici e il PDF sono in --language, altrimenti nella lingua del programma (altrimenti quella del
sistema, altrimenti l&apos;inglese). Il PDF viene scritto per intero o per niente. --csv scrive accanto i valori della
registrazione, come li scrive &quot;download --csv&quot;, e il rapporto stampa lo SHA-256 di quel file (ciò che sha256sum
stampa per esso) e la voce d&apos;archivio della registrazione; non stampa alcuna somma che nessuno potrebbe verificare.
--program PROGRAM giudica la registrazione con un programma di prova (&quot;test list&quot; li elenca): i suoi ingressi con
--set NAME=VALUE, le sue fasi trovate sulla curva di pressione (--phase-start N=T ne sposta una), lo strumento
confrontato con il programma con --range, --resolution e --accuracy; lo stato di uscita è l&apos;esito: 0 superata,
3 non superata, 4 indeterminata. Un PDF a cui manca un campo richiesto dal programma non viene scritto (stato di
uscita 2).
Il PDF di una registrazione archiviata è conservato nell&apos;archivio con la sua somma: lo stesso rapporto rifatto è il
file conservato allora, byte per byte; uno che dice altro (altro periodo, parte od opzione) è conservato come nuova
voce che sostituisce la precedente.</translation>
    </message>
    <message>
        <source>start of the test period</source>
        <translation>inizio del periodo di prova</translation>
    </message>
    <message>
        <source>end of the test period</source>
        <translation>fine del periodo di prova</translation>
    </message>
    <message>
        <source>allowed drop: in the log&apos;s unit, or X%</source>
        <translation>calo ammesso: nell&apos;unità della registrazione, o X%</translation>
    </message>
    <message>
        <source>least test duration in seconds</source>
        <translation>durata minima della prova in secondi</translation>
    </message>
    <message>
        <source>end pressure referred to the start temperature (absolute pressure only)</source>
        <translation>pressione finale riferita alla temperatura iniziale (solo pressione assoluta)</translation>
    </message>
    <message>
        <source>SF6 leak rate limit, % per year (0.5)</source>
        <translation>limite del tasso di perdita SF6, % all&apos;anno (0.5)</translation>
    </message>
    <message>
        <source>the instrument&apos;s accuracy, ± in the log&apos;s unit</source>
        <translation>accuratezza dello strumento di misura, ± nell&apos;unità della registrazione</translation>
    </message>
    <message>
        <source>ambient pressure for SF6 gauge values, hPa (1013.25)</source>
        <translation>pressione ambiente per i valori SF6 in pressione relativa, hPa (1013.25)</translation>
    </message>
    <message>
        <source>language of the figures and the PDF</source>
        <translation>lingua dei valori caratteristici e del PDF</translation>
    </message>
    <message>
        <source>write the PDF protocol to FILE</source>
        <translation>scrivere il rapporto di prova PDF in FILE</translation>
    </message>
    <message>
        <source>write the log&apos;s values to FILE beside the PDF; the PDF prints its SHA-256</source>
        <translation>scrivere i valori della registrazione in FILE accanto al PDF; il PDF ne stampa lo SHA-256</translation>
    </message>
    <message>
        <source>PDF: add the values of the period, one per S seconds</source>
        <translation>PDF: aggiungere i valori del periodo, uno ogni S secondi</translation>
    </message>
    <message>
        <source>the figures as one JSON object</source>
        <translation>i valori caratteristici come un oggetto JSON</translation>
    </message>
    <message>
        <source>end of the phase before</source>
        <translation>fine della fase precedente</translation>
    </message>
    <message>
        <source>end of pressurisation</source>
        <translation>fine della messa in pressione</translation>
    </message>
    <message>
        <source>end of the release</source>
        <translation>fine della riduzione di pressione</translation>
    </message>
    <message>
        <source>start of the log</source>
        <translation>inizio della registrazione</translation>
    </message>
    <message>
        <source> from the highest value</source>
        <translation> dal valore più alto</translation>
    </message>
    <message>
        <source> % of the start</source>
        <translation> % dell&apos;inizio</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>no drop beyond the resolution</source>
        <translation>nessun calo oltre la risoluzione</translation>
    </message>
    <message>
        <source>drop%1 at most %2%3</source>
        <translation>calo%1 al massimo %2%3</translation>
    </message>
    <message>
        <source>drop%1 from %2 to %3%4</source>
        <translation>calo%1 da %2 a %3%4</translation>
    </message>
    <message>
        <source>leak rate at most %1 %/year</source>
        <translation>tasso di perdita al massimo %1 %/anno</translation>
    </message>
    <message>
        <source>, a rise expected</source>
        <translation>, previsto un aumento</translation>
    </message>
    <message>
        <source>ID	Name	Rule book	Origin</source>
        <translation>ID	Nome	Normativa	Origine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Normativa</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <source>Test type</source>
        <translation>Tipo di prova</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>the log&apos;s</source>
        <translation>quella della registrazione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>, text</source>
        <translation>, testo</translation>
    </message>
    <message>
        <source>, one of </source>
        <translation>, uno di </translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, da %1 a %2</translation>
    </message>
    <message>
        <source>, default %1</source>
        <translation>, predefinito %1</translation>
    </message>
    <message>
        <source>, default &quot;%1&quot;</source>
        <translation>, predefinito &quot;%1&quot;</translation>
    </message>
    <message>
        <source>, required</source>
        <translation>, obbligatorio</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Pressione di prova</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>al massimo </translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuratezza</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>almeno </translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Lacuna più lunga</translation>
    </message>
    <message>
        <source>%1 (%2): %3 min from the %4</source>
        <translation>%1 (%2): %3 min dalla %4</translation>
    </message>
    <message>
        <source>, where </source>
        <translation>, dove </translation>
    </message>
    <message>
        <source>, release </source>
        <translation>, riduzione di pressione </translation>
    </message>
    <message>
        <source>, starting at </source>
        <translation>, a partire da </translation>
    </message>
    <message>
        <source> at least</source>
        <translation> almeno</translation>
    </message>
    <message>
        <source>; criterion: </source>
        <translation>; criterio: </translation>
    </message>
    <message>
        <source>; where %1: %2 min more, then %3</source>
        <translation>; dove %1: %2 min in più, poi %3</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Protocol requires</source>
        <translation>Il rapporto richiede</translation>
    </message>
    <message>
        <source>test: list, show PROGRAM, or run PROGRAM with DEVICE</source>
        <translation>test: list, show PROGRAM, o run PROGRAM con DEVICE</translation>
    </message>
    <message>
        <source>the test programs by the rule books: list them, show one, run one live</source>
        <translation>i programmi di prova secondo le normative: elencarli, mostrarne uno, eseguirne uno dal vivo</translation>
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
        <translation>Un programma di prova è un file (JSON): gli ingressi, le fasi e i criteri della normativa, lo strumento di misura
che richiede e i campi richiesti dal suo rapporto. Quelli forniti vengono sostituiti e integrati da file in una
cartella condivisa (VELKQVT_TEST_PROGRAMS, altrimenti la cartella impostata nel programma) e in
~/.local/share/velk-qvt/test-programs/, dove prevalgono quelli dell&apos;utente. Un file che non è un programma viene
tralasciato e segnalato sull&apos;errore standard con riga e colonna. &quot;test show PROGRAM --json&quot; scrive il programma
come lo contiene il suo file, per copiarlo e correggerlo. &quot;report ... --program PROGRAM&quot; giudica una
registrazione con uno di essi.
&quot;test run PROGRAM DEVICE --set NAME=VALUE ...&quot; ne esegue uno dal vivo sullo strumento, due letture al secondo:
prima si controllano gli ingressi e lo strumento (risoluzione, accuratezza e campo rispetto al programma), uno
strumento inadatto viene rifiutato con il motivo (stato di uscita 1); la prima fase inizia dove la pressione è
stata raggiunta, ogni fase viene giudicata alla fine e prolungata dove il programma lo prevede. Una lettura senza
risposta ferma l&apos;orologio della prova finché lo strumento risponde di nuovo; una fase con una lacuna più lunga di
quanto il programma consente non è valida. Le letture e la prova (programma, ingressi, fasi, esito) vengono
conservate nell&apos;archivio delle registrazioni come acquisizione alla fine della prova; Ctrl+C annulla la prova, che
viene conservata come annullata. L&apos;avanzamento va sull&apos;errore standard; il risultato come con report (--json: un
oggetto JSON), --pdf scrive il rapporto (conservato nell&apos;archivio). Stato di uscita: 0 superata, 3 non superata,
4 indeterminata o annullata, 1 errore dello strumento o del collegamento, 2 uso errato.</translation>
    </message>
    <message>
        <source>list: one JSON array; show: the program&apos;s file</source>
        <translation>list: un array JSON; show: il file del programma</translation>
    </message>
    <message>
        <source>language of the programs&apos; names</source>
        <translation>lingua dei nomi dei programmi</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)</source>
        <translation>--since: &quot;%1&quot; non è una data (YYYY-MM-DD o YYYY-MM-DDThh:mm:ss)</translation>
    </message>
    <message>
        <source>archive entry %1 holds more than the program ever writes (or nothing where it writes something) and is damaged; its texts are shown cut</source>
        <translation>la voce d&apos;archivio %1 contiene più di quanto il programma scriva mai (o nulla dove scrive qualcosa) ed è danneggiata; i suoi testi sono mostrati troncati</translation>
    </message>
    <message>
        <source>archive %1: missing argument ID (see &quot;archive list&quot;)</source>
        <translation>archive %1: argomento ID mancante (vedere &quot;archive list&quot;)</translation>
    </message>
    <message>
        <source>archive export: --csv FILE (or &quot;-&quot; for standard output) or --xlsx FILE is needed</source>
        <translation>archive export: serve --csv FILE (o &quot;-&quot; per l&apos;output standard) o --xlsx FILE</translation>
    </message>
    <message>
        <source>archive export: a CSV file holds one log; several go into --xlsx FILE</source>
        <translation>archive export: un file CSV contiene una registrazione; più registrazioni vanno in --xlsx FILE</translation>
    </message>
    <message>
        <source>is not written as data</source>
        <translation>non viene scritta come dati</translation>
    </message>
    <message>
        <source> (digest computed when the archive took the new format on)</source>
        <translation> (somma calcolata quando l&apos;archivio ha adottato il nuovo formato)</translation>
    </message>
    <message>
        <source>the archive&apos;s journal is broken: %1</source>
        <translation>il giornale dell&apos;archivio è interrotto: %1</translation>
    </message>
    <message>
        <source>%1 row(s) of the archive differ from what the journal recorded</source>
        <translation>%1 riga/righe dell&apos;archivio differiscono da quanto registrato dal giornale</translation>
    </message>
    <message>
        <source>%1 of %2 log(s) differ from their digests or are missing</source>
        <translation>%1 di %2 registrazioni differiscono dalla loro somma o mancano</translation>
    </message>
    <message>
        <source>archive delete hides the log from every list for good: add --yes to go ahead</source>
        <translation>archive delete nasconde la registrazione da ogni elenco definitivamente: aggiungere --yes per procedere</translation>
    </message>
    <message>
        <source>archive delete: --reason TEXT is needed, the journal records why</source>
        <translation>archive delete: serve --reason TEXT, il giornale registra il motivo</translation>
    </message>
    <message>
        <source>log %1 was stored less than %2 years ago and is kept for the authority: add --within-retention as well to delete it all the same</source>
        <translation>la registrazione %1 è stata conservata meno di %2 anni fa ed è tenuta per l&apos;autorità: aggiungere anche --within-retention per eliminarla comunque</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: non può essere letto (%2)</translation>
    </message>
    <message>
        <source>--unit: &quot;%1&quot; is no unit of pressure, SF6 or density the program knows</source>
        <translation>--unit: &quot;%1&quot; non è un&apos;unità di pressione, SF6 o densità nota al programma</translation>
    </message>
    <message>
        <source>--model and --serial: at most 100 characters</source>
        <translation>--model e --serial: al massimo 100 caratteri</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Conservato</translation>
    </message>
    <message>
        <source>before (the same values)</source>
        <translation>prima (gli stessi valori)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File importato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>the downloaded logs and recordings kept in the log archive: list, export as CSV, verify, delete, import a file</source>
        <translation>le registrazioni scaricate e le acquisizioni conservate nell&apos;archivio delle registrazioni: elencare, esportare in CSV, verificare, eliminare, importare un file</translation>
    </message>
    <message>
        <source>list: only logs of this serial number; import: the logger&apos;s serial number</source>
        <translation>list: solo le registrazioni di questo numero di serie; import: il numero di serie del datalogger</translation>
    </message>
    <message>
        <source>list: only logs downloaded since DATE</source>
        <translation>list: solo le registrazioni scaricate da DATE</translation>
    </message>
    <message>
        <source>export: the workbook (.xlsx)</source>
        <translation>export: la cartella di lavoro (.xlsx)</translation>
    </message>
    <message>
        <source>delete: why, as the journal records it (required)</source>
        <translation>delete: perché, come lo registra il giornale (obbligatorio)</translation>
    </message>
    <message>
        <source>delete: confirm again for a log stored less than five years ago</source>
        <translation>delete: confermare di nuovo per una registrazione conservata meno di cinque anni fa</translation>
    </message>
    <message>
        <source>import: the pressure unit (else the header&apos;s)</source>
        <translation>import: l&apos;unità di pressione (altrimenti quella dell&apos;intestazione)</translation>
    </message>
    <message>
        <source>import: °C, °F or K (else the header&apos;s, else °C)</source>
        <translation>import: °C, °F o K (altrimenti quella dell&apos;intestazione, altrimenti °C)</translation>
    </message>
    <message>
        <source>import: the logger&apos;s model (Import)</source>
        <translation>import: il modello del datalogger (Import)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s range and accuracy are not known: %1</source>
        <translation>velk-qvt-cli: campo di misura e accuratezza dello strumento non sono noti: %1</translation>
    </message>
    <message>
        <source>waiting for the pressure: %1</source>
        <translation>in attesa della pressione: %1</translation>
    </message>
    <message>
        <source>phase %1/%2 %3%4: %5 to go</source>
        <translation>fase %1/%2 %3%4: mancano %5</translation>
    </message>
    <message>
        <source> (extended %1 times)</source>
        <translation> (prolungata %1 volte)</translation>
    </message>
    <message>
        <source> (no answer: the clock stands still)</source>
        <translation> (nessuna risposta: l&apos;orologio è fermo)</translation>
    </message>
    <message>
        <source>%1 gives no pressure: %2</source>
        <translation>%1 non fornisce pressione: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the test&apos;s clock stands still until %2 answers again</source>
        <translation>velk-qvt-cli: %1; l&apos;orologio della prova è fermo finché %2 risponde di nuovo</translation>
    </message>
    <message>
        <source>%1 changed its unit from %2 to %3 during the test</source>
        <translation>%1 ha cambiato la sua unità da %2 a %3 durante la prova</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the test was cancelled</source>
        <translation>velk-qvt-cli: la prova è stata annullata</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the stored recording cannot be read back: %1</source>
        <translation>velk-qvt-cli: l&apos;acquisizione conservata non può essere riletta: %1</translation>
    </message>
    <message>
        <source>run: an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>run: un ingresso del programma (ripetere per ciascuno; &quot;test show PROGRAM&quot; li elenca)</translation>
    </message>
    <message>
        <source>run: write the PDF protocol to FILE</source>
        <translation>run: scrivere il rapporto di prova PDF in FILE</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no limit (a number, or a percentage of the span)</source>
        <translation>%1: &quot;%2&quot; non è un limite (un numero, o una percentuale dello span)</translation>
    </message>
    <message>
        <source>the adjustment is write-protected: give its PIN with --pin</source>
        <translation>la regolazione è protetta da scrittura: indicarne il PIN con --pin</translation>
    </message>
    <message>
        <source>calibrate needs --sequence A|B|C|basic|FILE</source>
        <translation>calibrate richiede --sequence A|B|C|basic|FILE</translation>
    </message>
    <message>
        <source>--sequence: &quot;%1&quot; is neither a sequence (%2) nor a file</source>
        <translation>--sequence: &quot;%1&quot; non è né una sequenza (%2) né un file</translation>
    </message>
    <message>
        <source>A, B, C, basic or the id of one in %1</source>
        <translation>A, B, C, basic o l&apos;id di una in %1</translation>
    </message>
    <message>
        <source>calibrate needs the reference: --reference DEVICE or --manual</source>
        <translation>calibrate richiede il riferimento: --reference DEVICE o --manual</translation>
    </message>
    <message>
        <source>--manual: give the reference once with --reference-type, --reference-serial, --reference-certificate and --reference-uncertainty (then they are remembered)</source>
        <translation>--manual: indicare il riferimento una volta con --reference-type, --reference-serial, --reference-certificate e --reference-uncertainty (poi vengono ricordati)</translation>
    </message>
    <message>
        <source>--interval: 0.1 to 60 s</source>
        <translation>--interval: da 0.1 a 60 s</translation>
    </message>
    <message>
        <source>--stable-seconds: 0 to 600</source>
        <translation>--stable-seconds: da 0 a 600</translation>
    </message>
    <message>
        <source>%1 %2 tells no range to check (%3 to %4 %5)</source>
        <translation>%1 %2 non indica alcun intervallo da verificare (%3 a %4 %5)</translation>
    </message>
    <message>
        <source>the instrument tells no accuracy: give --tolerance</source>
        <translation>lo strumento di misura non indica un&apos;accuratezza: indicare --tolerance</translation>
    </message>
    <message>
        <source>--tolerance: more than 0</source>
        <translation>--tolerance: più di 0</translation>
    </message>
    <message>
        <source>%1 did not end within a day</source>
        <translation>%1 non è terminato entro un giorno</translation>
    </message>
    <message>
        <source>reference value in %1: </source>
        <translation>valore di riferimento in %1: </translation>
    </message>
    <message>
        <source>reference value</source>
        <translation>valore di riferimento</translation>
    </message>
    <message>
        <source>the readings give no line to adjust by</source>
        <translation>le letture non danno una retta con cui regolare</translation>
    </message>
    <message>
        <source>Write the adjustment to %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </source>
        <translation>Scrivere la regolazione in %1 %2: Offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>non confermato</translation>
    </message>
    <message>
        <source>the adjustment was not written</source>
        <translation>la regolazione non è stata scritta</translation>
    </message>
    <message>
        <source>written: offset %1 %2, span %3</source>
        <translation>scritto: Offset %1 %2, span %3</translation>
    </message>
    <message>
        <source>point [%1]	reference	instrument	error up	error down	% span	hysteresis	repeatability	U (k=2)	verdict</source>
        <translation>punto [%1]	riferimento	strumento in prova	scostamento salita	scostamento discesa	% span	isteresi	ripetibilità	U (k=2)	esito</translation>
    </message>
    <message>
        <source>tolerance	±%1 %2 (%3)</source>
        <translation>tolleranza	±%1 %2 (%3)</translation>
    </message>
    <message>
        <source>reason	%1</source>
        <translation>motivo	%1</translation>
    </message>
    <message>
        <source>least squares	gain %1, offset %2 %3; would leave at most %4 %3</source>
        <translation>minimi quadrati	guadagno %1, Offset %2 %3; lascerebbe al massimo %4 %3</translation>
    </message>
    <message>
        <source>the log archive is switched off</source>
        <translation>l&apos;archivio delle registrazioni è disattivato</translation>
    </message>
    <message>
        <source>the archive keeps no calibration %1</source>
        <translation>l&apos;archivio non conserva la taratura %1</translation>
    </message>
    <message>
        <source>calibration %1 no longer is what was kept (its record or certificate changed)</source>
        <translation>la taratura %1 non è più quella conservata (il suo record o il certificato sono cambiati)</translation>
    </message>
    <message>
        <source>calibrations list takes no further word</source>
        <translation>calibrations list non accetta altre parole</translation>
    </message>
    <message>
        <source>	drift %1</source>
        <translation>	deriva %1</translation>
    </message>
    <message>
        <source>%1	%2 %3	%4	%5	%6	as found %7%8	next due %9%10</source>
        <translation>%1	%2 %3	%4	%5	%6	all&apos;arrivo %7%8	prossima %9%10</translation>
    </message>
    <message>
        <source>, adjusted</source>
        <translation>, regolato</translation>
    </message>
    <message>
        <source> (overdue)</source>
        <translation> (scaduta)</translation>
    </message>
    <message>
        <source>calibration %1 wrote no adjustment</source>
        <translation>la taratura %1 non ha scritto alcuna regolazione</translation>
    </message>
    <message>
        <source>calibration %1 is of %2 %3, not of %4 %5</source>
        <translation>la taratura %1 è di %2 %3, non di %4 %5</translation>
    </message>
    <message>
        <source>the check kept its offset in %1, which is no pressure unit</source>
        <translation>la verifica ha conservato il suo Offset in %1, che non è un&apos;unità di pressione</translation>
    </message>
    <message>
        <source>Write back the adjustment of %1 %2 before calibration %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </source>
        <translation>Riscrivere la regolazione di %1 %2 precedente alla taratura %3: Offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>non è stato scritto nulla</translation>
    </message>
    <message>
        <source>offset %1 %2, span %3</source>
        <translation>Offset %1 %2, span %3 attuali</translation>
    </message>
    <message>
        <source>calibrations: list, history SERIAL, certificate ID FILE or undo ID</source>
        <translation>calibrations: list, history SERIAL, certificate ID FILE o undo ID</translation>
    </message>
    <message>
        <source>check the instrument against a reference (as found, adjust, as left)</source>
        <translation>verificare lo strumento di misura rispetto a un riferimento (all&apos;arrivo, regolazione, dopo la regolazione)</translation>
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
        <translation>Esegue una sequenza di taratura (--sequence A, B, C della DKD-R 6-1, basic dell&apos;EURAMET cg-17, l&apos;id di una
sequenza in ~/.local/share/velk-qvt/calibration-sequences/ o un file di sequenza) sul campo di misura dello
strumento: l&apos;errore standard dice quale pressione impostare; ogni punto viene letto non appena entrambi i
valori sono stabili (la regola è indicata) e mantenuto per il tempo della sequenza. Il riferimento è un
secondo strumento di misura (--reference N: il numero di porta di un Tesmo, vorla:ADDRESS o
vorlasf6:ADDRESS), oppure i suoi valori vengono digitati a ogni punto (--manual; tipo, numero di serie,
certificato e incertezza indicati una volta vengono ricordati). Per punto: scostamento, scostamento in %
dello span, isteresi, ripetibilità e incertezza estesa (k = 2), giudicati rispetto alla tolleranza
(l&apos;accuratezza dello strumento, o --tolerance: un valore nella sua unità o N% dello span) per accettazione
semplice o --guard-band. --adjust calcola l&apos;Offset e lo span che minimizzano gli scostamenti (minimi
quadrati), chiede prima di scriverli (--pin per una regolazione protetta da scrittura), poi ripete la verifica
dopo la regolazione. Il risultato è conservato nell&apos;archivio delle registrazioni con le sue letture, tra cui
la vecchia regolazione.
Stato di uscita: 0 superata, 3 non superata, 4 indeterminata o annullata, 1 strumento o collegamento, 2 uso.</translation>
    </message>
    <message>
        <source>the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS</source>
        <translation>lo strumento di riferimento: PORT, vorla:ADDRESS o vorlasf6:ADDRESS</translation>
    </message>
    <message>
        <source>the reference&apos;s values are typed in at each point</source>
        <translation>i valori del riferimento vengono digitati a ogni punto</translation>
    </message>
    <message>
        <source>A, B, C, basic, a sequence&apos;s id or a file</source>
        <translation>A, B, C, basic, l&apos;id di una sequenza o un file</translation>
    </message>
    <message>
        <source>the largest error allowed: a value, or N% of the span</source>
        <translation>lo scostamento massimo ammesso: un valore, o N% dello span</translation>
    </message>
    <message>
        <source>the instrument&apos;s display step (default from its range)</source>
        <translation>il passo di visualizzazione dello strumento di misura (predefinito dal suo campo)</translation>
    </message>
    <message>
        <source>decide with a guard band of the uncertainty</source>
        <translation>decidere con una banda di guardia dell&apos;incertezza</translation>
    </message>
    <message>
        <source>--manual: the reference&apos;s type</source>
        <translation>--manual: il tipo del riferimento</translation>
    </message>
    <message>
        <source>--manual: its serial number</source>
        <translation>--manual: il suo numero di serie</translation>
    </message>
    <message>
        <source>its calibration certificate</source>
        <translation>il suo certificato di taratura</translation>
    </message>
    <message>
        <source>its expanded uncertainty (k = 2): a value, or N% of the span</source>
        <translation>la sua incertezza estesa (k = 2): un valore, o N% dello span</translation>
    </message>
    <message>
        <source>how long the values must be stable (default 10)</source>
        <translation>per quanto tempo i valori devono essere stabili (predefinito 10)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s)</source>
        <translation>tempo tra le letture (predefinito 0.5 s)</translation>
    </message>
    <message>
        <source>offer the adjustment, then check as left</source>
        <translation>proporre la regolazione, poi verificare dopo la regolazione</translation>
    </message>
    <message>
        <source>the PIN of a write-protected adjustment</source>
        <translation>il PIN di una regolazione protetta da scrittura</translation>
    </message>
    <message>
        <source>the customer the certificate names</source>
        <translation>il cliente indicato nel certificato</translation>
    </message>
    <message>
        <source>the company that does the check</source>
        <translation>l&apos;azienda che esegue la verifica</translation>
    </message>
    <message>
        <source>write the certificate (PDF)</source>
        <translation>scrivere il certificato (PDF)</translation>
    </message>
    <message>
        <source>days until the next check is due (default 365)</source>
        <translation>giorni fino alla prossima verifica (predefinito 365)</translation>
    </message>
    <message>
        <source>the certificate&apos;s language (default: the program&apos;s)</source>
        <translation>la lingua del certificato (predefinita: quella del programma)</translation>
    </message>
    <message>
        <source>the result as JSON</source>
        <translation>il risultato come JSON</translation>
    </message>
    <message>
        <source>the calibration checks the archive keeps, and when the next are due</source>
        <translation>le verifiche di taratura conservate nell&apos;archivio, e quando scadono le prossime</translation>
    </message>
    <message>
        <source>list: every instrument&apos;s latest check, the next due first (&quot;overdue&quot; past its day). history SERIAL: the
checks of one instrument, oldest first, with the drift of the largest error as found from check to check.
certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and
span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected
adjustment); the journal records it.</source>
        <translation>list: l&apos;ultima verifica di ogni strumento di misura, prima la prossima in scadenza (&quot;scaduta&quot; dopo il suo
giorno). history SERIAL: le verifiche di uno strumento, prima la più vecchia, con la deriva dello scostamento
massimo all&apos;arrivo da una verifica all&apos;altra. certificate ID FILE: il certificato come è stato conservato. undo
ID (con DEVICE): riscrive l&apos;Offset e lo span che lo strumento aveva prima che la verifica ID lo regolasse, dopo
una domanda (--pin per una regolazione protetta da scrittura); il giornale lo registra.</translation>
    </message>
    <message>
        <source>undo: the PIN of a write-protected adjustment</source>
        <translation>undo: il PIN di una regolazione protetta da scrittura</translation>
    </message>
    <message>
        <source>list, history: as JSON</source>
        <translation>list, history: come JSON</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the calibration checks in the archive cannot be read: %1</source>
        <translation>velk-qvt-cli: le verifiche di taratura nell&apos;archivio non possono essere lette: %1</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s calibration date is not known: %1</source>
        <translation>velk-qvt-cli: la data di taratura dello strumento di misura non è nota: %1</translation>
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
        <translation>Una riga per lettura sull&apos;output standard: ora, pressione e temperatura con le loro unità (con --json un
oggetto JSON per riga; una lettura senza risposta è {&quot;time&quot;:...,&quot;gap&quot;:true}). Uno strumento di misura muto
viene segnalato una volta sull&apos;errore standard e interrogato di nuovo finché risponde. --csv registra le
letture in un file CSV secondo le convenzioni dell&apos;esportazione (una lettura senza risposta: una riga con la
sola ora), scritto ogni secondo; &quot;-&quot; lo scrive sull&apos;output standard al posto delle righe. Termina dopo
--duration o con Ctrl+C, con il file completo in entrambi i casi. --archive conserva le letture
nell&apos;archivio delle registrazioni alla fine, come registrazione propria (una nuova dopo un cambio di unità;
vedere &quot;archive&quot;). D e S: secondi, o un numero con s, m o h (90, 90s, 1.5m, 2h). --xlsx registra invece in
una cartella di lavoro, messa al suo posto alla fine (anche con Ctrl+C): le ore come celle data-ora, i
valori come numeri, una lettura senza risposta come riga con la nota &quot;no answer&quot;, un cambio di unità in
fogli propri.
Più strumenti insieme: --port e --address quante volte serve (ogni --address con un --family, o un --family
per tutti). Ogni strumento ha il proprio collegamento e i propri timeout, così uno muto o perso non trattiene
gli altri; uno perso viene ricollegato, e --duration conta da quando ognuno ha risposto o è fallito al
primo tentativo. Una riga per giro con ogni strumento (&quot;-&quot;: nessun valore), con
l&apos;orologio del programma che marca ogni valore al suo arrivo; --csv scrive un file con gli strumenti nominati
nell&apos;intestazione e un gruppo di colonne ciascuno (le lacune indicate nell&apos;ultima colonna), --archive
conserva un&apos;acquisizione per strumento come un insieme (vedere &quot;archive&quot;).</translation>
    </message>
    <message>
        <source>ID	Downloaded	Model	Serial	Tag	Log	Name	Start	Duration	Values	Unit	Clock</source>
        <translation>ID	Scaricato	Modello	Numero di serie	Etichetta	Registrazione	Nome	Inizio	Durata	Valori	Unità	Orologio</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Recording set</source>
        <translation>Insieme di acquisizioni</translation>
    </message>
    <message>
        <source>Clock offset</source>
        <translation>Scarto dell&apos;orologio</translation>
    </message>
    <message>
        <source> s (the instrument&apos;s clock against the computer&apos;s at the download)</source>
        <translation> s (l&apos;orologio dello strumento rispetto a quello del computer allo scaricamento)</translation>
    </message>
    <message>
        <source>log %1: %2; its times are written as they were stamped</source>
        <translation>registrazione %1: %2; i suoi orari vengono scritti come sono stati marcati</translation>
    </message>
    <message>
        <source>its clock offset is not known</source>
        <translation>il suo scarto dell&apos;orologio non è noto</translation>
    </message>
    <message>
        <source>it has no dates</source>
        <translation>non ha date</translation>
    </message>
    <message>
        <source>archive: list, show ID, export ID..., verify [ID...], delete ID or import FILE</source>
        <translation>archive: list, show ID, export ID..., verify [ID...], delete ID o import FILE</translation>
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
        <translation>Ogni scaricamento completo viene conservato nell&apos;archivio delle registrazioni, così come un&apos;acquisizione dei
valori in tempo reale (&quot;watch --archive&quot;, &quot;Aufzeichnen&quot; nella finestra), come registrazione propria senza numero
(&quot;recording&quot; nell&apos;elenco). &quot;archive list&quot; mostra le registrazioni conservate, le più recenti per prime,
ciascuna con il suo ID e lo scarto dell&apos;orologio che il suo strumento aveva rispetto al computer
allo scaricamento (&quot;unknown&quot; per una registrazione conservata senza); &quot;archive show ID&quot; mostra la voce di
una registrazione; &quot;archive export ID --csv FILE&quot; scrive una registrazione conservata come l&apos;ha scritta
lo scaricamento (&quot;-&quot;: output standard), &quot;--xlsx FILE&quot; come cartella di lavoro (più ID: una cartella, i valori
di ogni registrazione in fogli &quot;ID N&quot;); &quot;--align&quot; sposta gli orari di quello scarto sull&apos;orologio
del computer, così le registrazioni di più strumenti coincidono (una registrazione di cui lo scarto non è
noto viene scritta com&apos;è, e lo si dice); &quot;archive delete ID --yes --reason TEXT&quot; ne nasconde una: resta
conservata e il giornale registra chi l&apos;ha nascosta e perché (una registrazione conservata meno di cinque anni
fa richiede anche --within-retention); nulla viene mai cancellato del tutto. &quot;archive verify [ID...]&quot; ricalcola
le somme delle registrazioni indicate (o di tutte) e indica ciò che differisce: l&apos;intestazione, i record o la
somma salvata stessa; senza ID percorre anche il giornale dell&apos;archivio, una catena di hash di ogni atto
sull&apos;archivio, e ne indica la prima interruzione e ogni riga che differisce da quanto registrato dal giornale
(stato di uscita 1 in tal caso). L&apos;archivio è il file archive.sqlite nella cartella dati dell&apos;utente;
VELKQVT_ARCHIVE indica un altro file, un database PostgreSQL (postgresql://[user@]host[:port]/database, la
password da PGPASSWORD o ~/.pgpass) oppure &quot;off&quot;.
&quot;archive import FILE&quot; conserva i valori di un altro datalogger come registrazione di origine &quot;imported&quot;, che
&quot;report&quot; giudica come uno scaricamento: il file CSV di questo programma, o un semplice file
time;pressure[;temperature] (ore come yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss o secondi
dall&apos;inizio; l&apos;unità da --unit o dalla riga di intestazione). Il nome e lo SHA-256 del file vengono
conservati e mostrati su ogni rapporto fatto a partire da esso.</translation>
    </message>
    <message>
        <source>list, show, verify, import: JSON instead of lines of text</source>
        <translation>list, show, verify, import: JSON invece di righe di testo</translation>
    </message>
    <message>
        <source>export: times shifted by the instrument&apos;s clock offset onto the computer&apos;s clock</source>
        <translation>export: gli orari spostati dello scarto dell&apos;orologio dello strumento sull&apos;orologio del computer</translation>
    </message>
    <message>
        <source>the reference %1 %2</source>
        <translation>il riferimento %1 %2</translation>
    </message>
    <message>
        <source>the adjustment was not written: %1</source>
        <translation>la regolazione non è stata scritta: %1</translation>
    </message>
</context>
</TS>
