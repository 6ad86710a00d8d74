<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>--language: &quot;%1&quot; is none of %2</source>
        <translation>--language: «%1» no es ninguno de %2</translation>
    </message>
    <message>
        <source>start the simulated instruments first (as velk-qvt --simulate)</source>
        <translation>iniciar primero los instrumentos simulados (como velk-qvt --simulate)</translation>
    </message>
    <message>
        <source>with --simulate: the simulated instruments&apos; pressure follows the curve in FILE</source>
        <translation>con --simulate: la presión de los instrumentos simulados sigue la curva de FILE</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>language of the messages and the help (default: the program&apos;s)</source>
        <translation>idioma de los mensajes y de la ayuda (por defecto: el del programa)</translation>
    </message>
    <message>
        <source>Tesmo (HTM4100) on COM port N</source>
        <translation>Tesmo (HTM4100) en el puerto COM N</translation>
    </message>
    <message>
        <source>Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address</source>
        <translation>Vorla (HTM4400) o VorlaSF6 (RXD-700-M) con esta dirección Bluetooth</translation>
    </message>
    <message>
        <source>family of the Vorla instrument</source>
        <translation>familia del instrumento Vorla</translation>
    </message>
    <message>
        <source>confirm the pairing code the instrument shows without asking</source>
        <translation>confirmar sin preguntar el código de emparejamiento que muestra el instrumento</translation>
    </message>
    <message>
        <source>Usage: %1 %2%3%4 [options]

%5
</source>
        <translation>Uso: %1 %2%3%4 [opciones]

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
DEVICE es --port N (Tesmo) o --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (familias Vorla,
por Bluetooth; «scan» las lista). Un instrumento Vorla se empareja primero: uno clásico muestra un código
que comparar, preguntado en el terminal o confirmado de antemano con --accept-pairing NNNNNN; uno Low
Energy se confirma al conectar, sin preguntar como en el programa, o solo si su código es el que indica
--accept-pairing.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opciones:
</translation>
    </message>
    <message>
        <source>%1: ended by %2; the command was not completed</source>
        <translation>%1: terminado por %2; la orden no se completó</translation>
    </message>
    <message>
        <source>%1: missing argument (%1 %2)</source>
        <translation>%1: falta un argumento (%1 %2)</translation>
    </message>
    <message>
        <source>%1: surplus argument &quot;%2&quot;</source>
        <translation>%1: argumento sobrante «%2»</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Reads out, sets and downloads the logs of VELK pressure gauges without windows.

Commands:
</source>
        <translation>Uso: %1 COMMAND [DEVICE] [ARGUMENTS] [opciones]

Lee, configura y descarga los registros de los manómetros digitales VELK sin ventanas.

Órdenes:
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
DEVICE es --port N (Tesmo) o --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
«%1 COMMAND --help» describe una orden. Estado de salida: 0 hecho, 1 falló el instrumento, su enlace o un fichero, 2 uso incorrecto,
3 el veredicto de un programa de prueba es «NO SUPERADA», 4 es «NO DECIDIDA»,
128 + N terminado por la señal N (130 interrupción, 143 terminación, 129 colgado,
141 el lector de la salida estándar ya no está).

Opciones:
  --help       mostrar esta ayuda
  --version    mostrar la versión del programa
  --language   de|en|es|fr|it|ru|pl: el idioma de los mensajes y de la ayuda

Entorno:
  VELKQVT_BLUETOOTH=virtual  usar la radio Bluetooth virtual con instrumentos Vorla simulados en lugar de BlueZ
  XDG_RUNTIME_DIR            los enlaces comN de su carpeta velk-qvt/ports/ asignan números COM a dispositivos serie
</translation>
    </message>
    <message>
        <source>no command given (see %1 --help)</source>
        <translation>no se ha indicado ninguna orden (véase %1 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see %2 --help)</source>
        <translation>orden desconocida «%1» (véase %2 --help)</translation>
    </message>
    <message>
        <source>%1: ended by %2 after the command had completed</source>
        <translation>%1: terminado por %2 después de completarse la orden</translation>
    </message>
    <message>
        <source>%1: ended by SIGPIPE: standard output has no reader any more</source>
        <translation>%1: terminado por SIGPIPE: la salida estándar ya no tiene lector</translation>
    </message>
    <message>
        <source>the log archive is switched off (VELKQVT_ARCHIVE=off)</source>
        <translation>el archivo de registros está desactivado (VELKQVT_ARCHIVE=off)</translation>
    </message>
    <message>
        <source>entry (a column holds more than the program writes)</source>
        <translation>entrada (una columna contiene más de lo que escribe el programa)</translation>
    </message>
    <message>
        <source>digest (header and records match their own: the stored digest, or the family or origin it covers, was changed)</source>
        <translation>suma de verificación (la cabecera y los registros coinciden con la suya: se cambió la suma guardada, o la familia u origen que cubre)</translation>
    </message>
    <message>
        <source>log %1 of the archive is damaged and %2: it differs from its digest in %3</source>
        <translation>el registro %1 del archivo está dañado y %2: difiere de su suma de verificación en %3</translation>
    </message>
    <message>
        <source>not archived: %1</source>
        <translation>no archivado: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>opción --%1 indicada dos veces</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>la opción --%1 no admite valor</translation>
    </message>
    <message>
        <source>option --%1 needs a value (%2)</source>
        <translation>la opción --%1 necesita un valor (%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: «%2» no es un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>not archived: the log archive is switched off</source>
        <translation>no archivado: el archivo de registros está desactivado</translation>
    </message>
    <message>
        <source>kept in the log archive as calibration %1, certificate %2</source>
        <translation>guardado en el archivo de registros como calibración %1, certificado %2</translation>
    </message>
    <message>
        <source>certificate %1 written to %2</source>
        <translation>certificado %1 escrito en %2</translation>
    </message>
    <message>
        <source>give either --port (Tesmo) or --address with --family (Vorla), not both</source>
        <translation>indique --port (Tesmo) o --address con --family (Vorla), no ambos</translation>
    </message>
    <message>
        <source>--accept-pairing belongs to a Vorla instrument (--address)</source>
        <translation>--accept-pairing corresponde a un instrumento Vorla (--address)</translation>
    </message>
    <message>
        <source>a Vorla instrument needs both --address and --family</source>
        <translation>un instrumento Vorla necesita --address y --family</translation>
    </message>
    <message>
        <source>--family: &quot;%1&quot; is not one of vorla, vorlasf6</source>
        <translation>--family: «%1» no es vorla ni vorlasf6</translation>
    </message>
    <message>
        <source>--address: &quot;%1&quot; is not a Bluetooth address AA:BB:CC:DD:EE:FF</source>
        <translation>--address: «%1» no es una dirección Bluetooth AA:BB:CC:DD:EE:FF</translation>
    </message>
    <message>
        <source>--accept-pairing: &quot;%1&quot; is not the six-digit code the instrument shows</source>
        <translation>--accept-pairing: «%1» no es el código de seis cifras que muestra el instrumento</translation>
    </message>
    <message>
        <source>%1 is a command for a Tesmo (--port)</source>
        <translation>%1 es una orden para un Tesmo (--port)</translation>
    </message>
    <message>
        <source>no instrument given: use --port N (Tesmo) or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</source>
        <translation>no se ha indicado instrumento: use --port N (Tesmo) o --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</translation>
    </message>
    <message>
        <source>%1 is a command for a Vorla instrument (--address, --family)</source>
        <translation>%1 es una orden para un instrumento Vorla (--address, --family)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is a folder</source>
        <translation>no se puede escribir «%1»: es una carpeta</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>--%1: at most %2 characters</source>
        <translation>--%1: como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>PDF: company</source>
        <translation>PDF: empresa</translation>
    </message>
    <message>
        <source>PDF: technician</source>
        <translation>PDF: técnico</translation>
    </message>
    <message>
        <source>PDF: customer</source>
        <translation>PDF: cliente</translation>
    </message>
    <message>
        <source>PDF: site</source>
        <translation>PDF: emplazamiento</translation>
    </message>
    <message>
        <source>PDF: test object</source>
        <translation>PDF: objeto de prueba</translation>
    </message>
    <message>
        <source>the protocol is not kept in the archive: %1</source>
        <translation>el protocolo no se guarda en el archivo: %1</translation>
    </message>
    <message>
        <source>%1 is a setting of the Vorla families; a Tesmo has none</source>
        <translation>%1 es un parámetro de las familias Vorla; un Tesmo no lo tiene</translation>
    </message>
    <message>
        <source>%1 is a setting of the Tesmo; a Vorla instrument has none</source>
        <translation>%1 es un parámetro del Tesmo; un instrumento Vorla no lo tiene</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer</source>
        <translation>%1 no existe en este ordenador</translation>
    </message>
    <message>
        <source>%1: the instrument is still sending an earlier transfer (a download that was cut off); waiting until it ends, at most %2 min</source>
        <translation>%1: el instrumento aún envía una transferencia anterior (una descarga interrumpida); esperando a que termine, como máximo %2 min</translation>
    </message>
    <message>
        <source>%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on</source>
        <translation>%1: la transferencia anterior terminó tras %2 s (%3 bytes descartados); se continúa</translation>
    </message>
    <message>
        <source>the instrument on %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>el instrumento en %1 no es un %2 (responde «%3»)</translation>
    </message>
    <message>
        <source>%1: the command cannot be written (command %2)</source>
        <translation>%1: no se puede escribir la orden (orden %2)</translation>
    </message>
    <message>
        <source>%1 (command %2)</source>
        <translation>%1 (orden %2)</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 ms (command %3)</source>
        <translation>sin respuesta de %1 en %2 ms (orden %3)</translation>
    </message>
    <message>
        <source>%1 closed the link after %2 s, before the answer was complete (command %3)</source>
        <translation>%1 cerró el enlace tras %2 s, antes de que la respuesta estuviera completa (orden %3)</translation>
    </message>
    <message>
        <source>answer from %1 too long: more than %2 bytes without an end (command %3)</source>
        <translation>respuesta de %1 demasiado larga: más de %2 bytes sin final (orden %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: it stopped before its end and nothing followed for %2 ms (command %3)</source>
        <translation>respuesta malformada de %1: se detuvo antes de su final y no siguió nada durante %2 ms (orden %3)</translation>
    </message>
    <message>
        <source>%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest log takes; nothing was sent (command %3)</source>
        <translation>%1: el instrumento siguió enviando una transferencia anterior durante %2 s, más de lo que dura su mayor registro; no se envió nada (orden %3)</translation>
    </message>
    <message>
        <source>instrument refused %1</source>
        <translation>el instrumento rechazó %1</translation>
    </message>
    <message>
        <source>%1: %2 (answer to %3)</source>
        <translation>%1: %2 (respuesta a %3)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: test program left out: %1</source>
        <translation>velk-qvt-cli: programa de prueba omitido: %1</translation>
    </message>
    <message>
        <source>no test program &quot;%1&quot; (there are: %2; &quot;test list&quot; shows them)</source>
        <translation>no hay programa de prueba «%1» (existen: %2; «test list» los muestra)</translation>
    </message>
    <message>
        <source>judge the log by this test program</source>
        <translation>juzgar el registro con este programa de prueba</translation>
    </message>
    <message>
        <source>an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>una entrada del programa (repetir para cada una; «test show PROGRAM» las nombra)</translation>
    </message>
    <message>
        <source>phase N (from 1) starts at T instead of where the curve shows it (repeatable)</source>
        <translation>la fase N (desde 1) empieza en T en lugar de donde la muestra la curva (repetible)</translation>
    </message>
    <message>
        <source>the instrument&apos;s range (upper limit), log&apos;s unit</source>
        <translation>rango de medida del instrumento (límite superior), unidad del registro</translation>
    </message>
    <message>
        <source>the instrument&apos;s resolution, log&apos;s unit (else the step of the values)</source>
        <translation>resolución del instrumento, unidad del registro (si no, el paso de los valores)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no number</source>
        <translation>--%1: «%2» no es un número</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not NAME=VALUE</source>
        <translation>--%1: «%2» no es NAME=VALUE</translation>
    </message>
    <message>
        <source>--set: the program %1 has no input &quot;%2&quot; (it has: %3)</source>
        <translation>--set: el programa %1 no tiene la entrada «%2» (tiene: %3)</translation>
    </message>
    <message>
        <source>--%1 belongs to --program</source>
        <translation>--%1 corresponde a --program</translation>
    </message>
    <message>
        <source>--resolution: more than 0</source>
        <translation>--resolution: más de 0</translation>
    </message>
    <message>
        <source>--%1 is for a free evaluation; the program sets its own</source>
        <translation>--%1 es para una evaluación libre; el programa fija la suya</translation>
    </message>
    <message>
        <source>no Bluetooth adapter is available</source>
        <translation>no hay ningún adaptador Bluetooth disponible</translation>
    </message>
    <message>
        <source>%1 is not known to the Bluetooth adapter: switch the instrument&apos;s wireless on, bring it in range and run scan</source>
        <translation>%1 no es conocido por el adaptador Bluetooth: active la conexión inalámbrica del instrumento, acérquelo y ejecute scan</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, no %3</source>
        <translation>%1 es «%2», no un %3</translation>
    </message>
    <message>
        <source>no connection to %1 (is the instrument&apos;s wireless on and the instrument in range?)</source>
        <translation>sin conexión con %1 (¿está activada la conexión inalámbrica del instrumento y está a su alcance?)</translation>
    </message>
    <message>
        <source>the instrument at %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>el instrumento en %1 no es un %2 (responde «%3»)</translation>
    </message>
    <message>
        <source>pairing with %1 needs the code the instrument shows confirmed: run on a terminal or give --accept-pairing NNNNNN</source>
        <translation>el emparejamiento con %1 necesita confirmar el código que muestra el instrumento: ejecute en un terminal o indique --accept-pairing NNNNNN</translation>
    </message>
    <message>
        <source>pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)</source>
        <translation>emparejamiento con %1 rechazado: muestra el código %2, no %3 (--accept-pairing)</translation>
    </message>
    <message>
        <source>pairing with %1 refused: code %2 not confirmed</source>
        <translation>emparejamiento con %1 rechazado: código %2 no confirmado</translation>
    </message>
    <message>
        <source>pairing with %1 declined (by the instrument or the adapter&apos;s agent)</source>
        <translation>emparejamiento con %1 denegado (por el instrumento o por el agente del adaptador)</translation>
    </message>
    <message>
        <source>pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless on and the instrument in range?)</source>
        <translation>el emparejamiento con %1 expiró tras %2 s: el instrumento no respondió (¿está activada su conexión inalámbrica y está a su alcance?)</translation>
    </message>
    <message>
        <source>pairing with %1 failed</source>
        <translation>falló el emparejamiento con %1</translation>
    </message>
    <message>
        <source>the link to %1 dropped (command %2)</source>
        <translation>se perdió el enlace con %1 (orden %2)</translation>
    </message>
    <message>
        <source>answer from %1 too long: %2 bytes and no end, more than the answer can have (command %3)</source>
        <translation>respuesta de %1 demasiado larga: %2 bytes y sin final, más de lo que puede tener la respuesta (orden %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)</source>
        <translation>respuesta malformada de %1: llegaron %2 bytes y luego nada durante %3 ms (orden %4)</translation>
    </message>
    <message>
        <source>%1: the transfer stopped after %2 of %3 values (%4)</source>
        <translation>%1: la transferencia se detuvo tras %2 de %3 valores (%4)</translation>
    </message>
    <message>
        <source>the link dropped</source>
        <translation>se perdió el enlace</translation>
    </message>
    <message>
        <source>nothing more came for %1 ms</source>
        <translation>no llegó nada más durante %1 ms</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output, %1 is incomplete: %2</source>
        <translation>no se puede escribir en la salida estándar, %1 está incompleto: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Date of manufacture</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Serial number board</source>
        <translation>Número de serie de la placa</translation>
    </message>
    <message>
        <source>Serial number sensor</source>
        <translation>Número de serie del sensor</translation>
    </message>
    <message>
        <source>Battery (%)</source>
        <translation>Batería (%)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Display light</source>
        <translation>Iluminación de la pantalla</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Firmware version sensor</source>
        <translation>Versión de firmware del sensor</translation>
    </message>
    <message>
        <source>Hardware version sensor</source>
        <translation>Versión de hardware del sensor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta del instrumento</translation>
    </message>
    <message>
        <source>Zero button locked</source>
        <translation>Tecla de cero bloqueada</translation>
    </message>
    <message>
        <source>Menu button locked</source>
        <translation>Tecla de menú bloqueada</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Instrumento bloqueado</translation>
    </message>
    <message>
        <source>Logger locked</source>
        <translation>Registrador bloqueado</translation>
    </message>
    <message>
        <source>Adjustment locked</source>
        <translation>Ajuste bloqueado</translation>
    </message>
    <message>
        <source>show the instrument&apos;s identification and general settings</source>
        <translation>mostrar la identificación y los parámetros generales del instrumento</translation>
    </message>
    <message>
        <source>one JSON object instead of lines of text</source>
        <translation>un objeto JSON en lugar de líneas de texto</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Memory used (%)</source>
        <translation>Memoria usada (%)</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>really delete (required)</source>
        <translation>borrar de verdad (obligatorio)</translation>
    </message>
    <message>
        <source>Deleted logs cannot be brought back; the command runs only with --yes.</source>
        <translation>Los registros borrados no se pueden recuperar; la orden solo se ejecuta con --yes.</translation>
    </message>
    <message>
        <source>%1 deletes logs for good: add --yes to go ahead</source>
        <translation>%1 borra registros definitivamente: añada --yes para continuar</translation>
    </message>
    <message>
        <source>show the number of logs, the memory use and the logger settings</source>
        <translation>mostrar el número de registros, el uso de memoria y los parámetros del registrador</translation>
    </message>
    <message>
        <source>start logging</source>
        <translation>iniciar la grabación</translation>
    </message>
    <message>
        <source>stop logging</source>
        <translation>detener la grabación</translation>
    </message>
    <message>
        <source>delete the last log (needs --yes)</source>
        <translation>borrar el último registro (necesita --yes)</translation>
    </message>
    <message>
        <source>delete every log (needs --yes)</source>
        <translation>borrar todos los registros (necesita --yes)</translation>
    </message>
    <message>
        <source>list the serial ports (number, device, friendly name)</source>
        <translation>listar los puertos serie (número, dispositivo, nombre descriptivo)</translation>
    </message>
    <message>
        <source>One line per port, tab-separated, as the connection dialog lists them:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</source>
        <translation>Una línea por puerto, separada por tabuladores, como los lista el diálogo de conexión:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>list the Vorla instruments in Bluetooth range (address, name, type)</source>
        <translation>listar los instrumentos Vorla al alcance de Bluetooth (dirección, nombre, tipo)</translation>
    </message>
    <message>
        <source>A classic inquiry as the wireless monitor runs it; lists the devices whose name holds the family&apos;s name (HTM4400, RXD700M), one line each, tab-separated.</source>
        <translation>Una búsqueda clásica como la que hace el monitor inalámbrico; lista los dispositivos cuyo nombre contiene el de la familia (HTM4400, RXD700M), una línea cada uno, separada por tabuladores.</translation>
    </message>
    <message>
        <source>length of the inquiry (default 6)</source>
        <translation>duración de la búsqueda (por defecto 6)</translation>
    </message>
    <message>
        <source>only this family</source>
        <translation>solo esta familia</translation>
    </message>
    <message>
        <source>--include: &quot;%1&quot; is not one of adjustment, tag</source>
        <translation>--include: «%1» no es adjustment ni tag</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: escrito (%2)</translation>
    </message>
    <message>
        <source>%1: would be written (%2 -&gt; %3)</source>
        <translation>%1: se escribiría (%2 -&gt; %3)</translation>
    </message>
    <message>
        <source>%1 of %2 settings of the profile do not hold on the instrument</source>
        <translation>%1 de %2 parámetros del perfil no se mantienen en el instrumento</translation>
    </message>
    <message>
        <source>profile: save, diff or apply, then FILE</source>
        <translation>profile: save, diff o apply, y luego FILE</translation>
    </message>
    <message>
        <source>--include is for profile save</source>
        <translation>--include es para profile save</translation>
    </message>
    <message>
        <source>--dry-run is for profile apply</source>
        <translation>--dry-run es para profile apply</translation>
    </message>
    <message>
        <source>--json is for profile diff and apply</source>
        <translation>--json es para profile diff y apply</translation>
    </message>
    <message>
        <source>the instrument&apos;s settings saved to a file, compared with it, written from it</source>
        <translation>los parámetros del instrumento guardados en un fichero, comparados con él, escritos desde él</translation>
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
        <translation>«profile save FILE» lee todos los parámetros del instrumento que contiene un perfil (unidades, alarmas,
registrador, apagado automático, idioma …; nunca PIN, número de serie, fecha u hora) en el fichero JSON FILE;
--include añade el ajuste del sensor (offset, span) y la etiqueta, que pertenecen a un solo instrumento. Su
registro de origen indica el número de serie y el firmware del instrumento, la hora de guardado y la versión del
programa; nunca se escribe. «profile diff FILE» lista los parámetros en que el instrumento difiere del perfil
(nada si coincide). «profile apply FILE» escribe esos parámetros en el orden que necesita el instrumento
(unidades antes que los valores dados en ellas), relee cada uno y lista lo que hizo; --dry-run solo lista lo
que escribiría. Todo el perfil se comprueba antes de enviar nada: se rechaza un perfil de otra familia o
modelo, o de un formato más nuevo; un parámetro que el instrumento no puede aceptar (una unidad que no ofrece,
una clave desconocida) se nombra y se omite. Estado de salida de apply: 0 si después se mantienen todos los
parámetros del perfil, 1 si alguno fue rechazado, omitido o no pudo releerse.</translation>
    </message>
    <message>
        <source>save: also adjustment and/or tag (comma-separated)</source>
        <translation>save: también el ajuste y/o la etiqueta (separados por comas)</translation>
    </message>
    <message>
        <source>apply: send nothing, list what would be written</source>
        <translation>apply: no enviar nada, listar lo que se escribiría</translation>
    </message>
    <message>
        <source>diff, apply: one JSON array instead of lines of text</source>
        <translation>diff, apply: una matriz JSON en lugar de líneas de texto</translation>
    </message>
    <message>
        <source>Settings:
</source>
        <translation>Parámetros:
</translation>
    </message>
    <message>
        <source>read one setting of the instrument</source>
        <translation>leer un parámetro del instrumento</translation>
    </message>
    <message>
        <source>change one setting of the instrument and show what it holds then</source>
        <translation>cambiar un parámetro del instrumento y mostrar lo que contiene después</translation>
    </message>
    <message>
        <source>
Values are the display texts of the configuration window (&quot;psi&quot;, &quot;15min&quot;); numbers with a point.</source>
        <translation>
Los valores son los textos que muestra la ventana de configuración («psi», «15min»); números con punto.</translation>
    </message>
    <message>
        <source>--decimal: &quot;%1&quot; is not one character</source>
        <translation>--decimal: «%1» no es un solo carácter</translation>
    </message>
    <message>
        <source>--time-format and --date-format need a pattern</source>
        <translation>--time-format y --date-format necesitan un patrón</translation>
    </message>
    <message>
        <source>--encoding: &quot;%1&quot; is none of ansi, utf-8-bom</source>
        <translation>--encoding: «%1» no es ansi ni utf-8-bom</translation>
    </message>
    <message>
        <source>--xlsx names a file (a workbook does not go to standard output)</source>
        <translation>--xlsx indica un fichero (un libro de Excel no va a la salida estándar)</translation>
    </message>
    <message>
        <source>leave error readings empty (default: the value the instrument stored, mostly 0)</source>
        <translation>dejar vacías las lecturas erróneas (por defecto: el valor que guardó el instrumento, casi siempre 0)</translation>
    </message>
    <message>
        <source>decimal separator (default: the locale&apos;s)</source>
        <translation>separador decimal (por defecto: el de la configuración regional)</translation>
    </message>
    <message>
        <source>column separator, any text (default &quot;;&quot;)</source>
        <translation>separador de columnas, cualquier texto (por defecto «;»)</translation>
    </message>
    <message>
        <source>time pattern (default hh:mm:ss.zzz)</source>
        <translation>patrón de hora (por defecto hh:mm:ss.zzz)</translation>
    </message>
    <message>
        <source>date pattern (default: the locale&apos;s)</source>
        <translation>patrón de fecha (por defecto: el de la configuración regional)</translation>
    </message>
    <message>
        <source>ansi (the locale&apos;s code page, the default) or utf-8-bom (UTF-8 with byte-order mark)</source>
        <translation>ansi (la página de códigos regional, por defecto) o utf-8-bom (UTF-8 con marca de orden de bytes)</translation>
    </message>
    <message>
        <source>time stamps with a date as ISO 8601 with the computer&apos;s offset (2026-03-03T08:00:00.000+01:00)</source>
        <translation>marcas de tiempo con fecha en ISO 8601 con el desfase del ordenador (2026-03-03T08:00:00.000+01:00)</translation>
    </message>
    <message>
        <source>the CSV</source>
        <translation>el CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Log name</source>
        <translation>Nombre del registro</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros de datos</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Intervalo (s)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Measurand</source>
        <translation>Magnitud medida</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Unidad de presión</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara del instrumento</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unidad de usuario</translation>
    </message>
    <message>
        <source>log %1 does not exist: the instrument holds %2 log(s)</source>
        <translation>el registro %1 no existe: el instrumento contiene %2 registro(s)</translation>
    </message>
    <message>
        <source>Archive id</source>
        <translation>Id. de archivo</translation>
    </message>
    <message>
        <source>with --all, --csv and --xlsx name an existing folder (&quot;%1&quot; is none)</source>
        <translation>con --all, --csv y --xlsx indican una carpeta existente («%1» no lo es)</translation>
    </message>
    <message>
        <source>download: missing argument (download N, or --all)</source>
        <translation>download: falta un argumento (download N, o --all)</translation>
    </message>
    <message>
        <source>--all downloads every log: give no log number</source>
        <translation>--all descarga todos los registros: no indique número de registro</translation>
    </message>
    <message>
        <source>log number</source>
        <translation>número de registro</translation>
    </message>
    <message>
        <source>download log N: its header, and its values as the CSV export writes them</source>
        <translation>descargar el registro N: su cabecera y sus valores tal como los escribe la exportación CSV</translation>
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
        <translation>La cabecera va a la salida estándar y los valores al fichero CSV (--csv FILE; «-» escribe solo el CSV en la
salida estándar; sin --csv sigue a la cabecera). El fichero es la exportación CSV de la página del registrador:
los mismos valores por defecto que su diálogo de exportación (separador decimal y patrón de fecha regionales,
«;», hh:mm:ss.zzz). Se escribe entero o no se escribe. Con --all cada registro va a un fichero propio,
«Log N.csv», en la carpeta que indica --csv (por defecto: la carpeta actual).
--xlsx escribe el registro como libro de Excel junto al CSV (o en su lugar): las horas como celdas de
fecha y hora, los valores como números con sus unidades en los títulos, las lecturas erróneas como celdas
vacías con una nota, y una hoja «Log» con la cabecera, el instrumento y la suma de verificación del registro;
con --all, --xlsx indica la carpeta de los libros «Log N.xlsx».
Cada registro completo se guarda primero en el archivo de registros (véase «archive»; --no-archive lo omite);
un archivo que no se puede escribir se indica en la salida de error estándar y la descarga continúa.</translation>
    </message>
    <message>
        <source>write the values to this CSV file</source>
        <translation>escribir los valores en este fichero CSV</translation>
    </message>
    <message>
        <source>write the log to this workbook (.xlsx)</source>
        <translation>escribir el registro en este libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>download every log, one file each</source>
        <translation>descargar todos los registros, un fichero cada uno</translation>
    </message>
    <message>
        <source>do not store the log in the log archive</source>
        <translation>no guardar el registro en el archivo de registros</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration (seconds, or a number with s, m or h)</source>
        <translation>%1: «%2» no es una duración (segundos, o un número con s, m o h)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range</source>
        <translation>%1: «%2» está fuera de rango</translation>
    </message>
    <message>
        <source>--interval: at least %1 s</source>
        <translation>--interval: al menos %1 s</translation>
    </message>
    <message>
        <source>watch records into one file: --csv or --xlsx</source>
        <translation>watch graba en un solo fichero: --csv o --xlsx</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the recording ends, the readings go on</source>
        <translation>velk-qvt-cli: %1; la grabación termina, las lecturas continúan</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the readings are not stored in the log archive</source>
        <translation>velk-qvt-cli: %1; las lecturas no se guardan en el archivo de registros</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; asking again every %2 s</source>
        <translation>velk-qvt-cli: %1; se vuelve a preguntar cada %2 s</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 answers again</source>
        <translation>velk-qvt-cli: %1 vuelve a responder</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 values, %2 without answer</source>
        <translation>velk-qvt-cli: %1 valores, %2 sin respuesta</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as ID %1</source>
        <translation>velk-qvt-cli: guardado en el archivo de registros con el ID %1</translation>
    </message>
    <message>
        <source>the recording &quot;%1&quot; ended early</source>
        <translation>la grabación «%1» terminó antes de tiempo</translation>
    </message>
    <message>
        <source>the readings were not all stored in the log archive</source>
        <translation>no todas las lecturas se guardaron en el archivo de registros</translation>
    </message>
    <message>
        <source>give one --family for every --address (or one for all)</source>
        <translation>indique un --family por cada --address (o uno para todos)</translation>
    </message>
    <message>
        <source>give one --accept-pairing for every --address (or one for all)</source>
        <translation>indique un --accept-pairing por cada --address (o uno para todos)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se ha indicado dos veces</translation>
    </message>
    <message>
        <source>watch of several instruments records into a file, not standard output</source>
        <translation>watch de varios instrumentos graba en un fichero, no en la salida estándar</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 connected on %2%3</source>
        <translation>velk-qvt-cli: %1 conectado en %2%3</translation>
    </message>
    <message>
        <source> (its clock %1 s off)</source>
        <translation> (su reloj desviado %1 s)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 silent: %2</source>
        <translation>velk-qvt-cli: %1 en silencio: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 away (%2); connecting again</source>
        <translation>velk-qvt-cli: %1 perdido (%2); conectando de nuevo</translation>
    </message>
    <message>
        <source>%1: %2 values, %3 without answer</source>
        <translation>%1: %2 valores, %3 sin respuesta</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 rows; %2</source>
        <translation>velk-qvt-cli: %1 filas; %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as the set &quot;%1&quot;, ID %2</source>
        <translation>velk-qvt-cli: guardado en el archivo de registros como el conjunto «%1», ID %2</translation>
    </message>
    <message>
        <source>show the live values as they come (and record them)</source>
        <translation>mostrar los valores en vivo según llegan (y grabarlos)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s, at least 0.1 s)</source>
        <translation>tiempo entre lecturas (por defecto 0.5 s, al menos 0.1 s)</translation>
    </message>
    <message>
        <source>end after this time (default: until Ctrl+C)</source>
        <translation>terminar tras este tiempo (por defecto: hasta Ctrl+C)</translation>
    </message>
    <message>
        <source>record the readings as a CSV file (&quot;-&quot;: standard output)</source>
        <translation>grabar las lecturas como fichero CSV («-»: salida estándar)</translation>
    </message>
    <message>
        <source>record the readings as a workbook (.xlsx), complete when the run ends</source>
        <translation>grabar las lecturas como libro de Excel (.xlsx), completo al terminar</translation>
    </message>
    <message>
        <source>one JSON object per line instead of text</source>
        <translation>un objeto JSON por línea en lugar de texto</translation>
    </message>
    <message>
        <source>store the readings in the log archive as a recording</source>
        <translation>guardar las lecturas en el archivo de registros como grabación</translation>
    </message>
    <message>
        <source>register %1: &quot;%2&quot; is no %3</source>
        <translation>register %1: «%2» no es %3</translation>
    </message>
    <message>
        <source>--date: &quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>--date: «%1» no es una fecha (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Point	Site	Object	Name	Kind	Tag	Charge kg	Added kg	Recovered kg</source>
        <translation>Punto	Emplazamiento	Objeto	Nombre	Tipo	Etiqueta	Carga kg	Añadido kg	Recuperado kg</translation>
    </message>
    <message>
        <source>measuring point</source>
        <translation>punto de medida</translation>
    </message>
    <message>
        <source>the register holds no measuring point %1</source>
        <translation>el inventario no contiene el punto de medida %1</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto de medida</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas del punto</translation>
    </message>
    <message>
        <source>Nominal charge</source>
        <translation>Carga nominal</translation>
    </message>
    <message>
        <source>Rated density</source>
        <translation>Densidad de llenado asignada</translation>
    </message>
    <message>
        <source>Alarm density</source>
        <translation>Densidad de alarma</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Recuperado</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Fecha de alarma</translation>
    </message>
    <message>
        <source>not in sight</source>
        <translation>no previsible</translation>
    </message>
    <message>
        <source>Entry	Date	Kind	kg	Cylinder	Company	Certificate	State</source>
        <translation>Entrada	Fecha	Tipo	kg	Botella	Empresa	Certificado	Estado</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válida</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>borrada</translation>
    </message>
    <message>
        <source>corrected by %1</source>
        <translation>corregida por %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>--leaking and --tight: one or the other</source>
        <translation>--leaking y --tight: uno u otro</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no entry of the archive</source>
        <translation>--%1: «%2» no es una entrada del archivo</translation>
    </message>
    <message>
        <source>register entry</source>
        <translation>entrada del inventario</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>the register holds no current %1 %2</source>
        <translation>el inventario no contiene %1 %2 vigente</translation>
    </message>
    <message>
        <source>register correct-point: the kind of a measuring point is not corrected; delete it and add the point anew</source>
        <translation>register correct-point: el tipo de un punto de medida no se corrige; bórrelo y añada el punto de nuevo</translation>
    </message>
    <message>
        <source>the register holds no gas entry %1</source>
        <translation>el inventario no contiene la entrada de gas %1</translation>
    </message>
    <message>
        <source>the register holds no leak check %1</source>
        <translation>el inventario no contiene el control de fugas %1</translation>
    </message>
    <message>
        <source>register %1: --kg KG is needed</source>
        <translation>register %1: se necesita --kg KG</translation>
    </message>
    <message>
        <source>archive id</source>
        <translation>id. de archivo</translation>
    </message>
    <message>
        <source>log %1: its tag names no single measuring point; give POINT</source>
        <translation>registro %1: su etiqueta no designa un único punto de medida; indique POINT</translation>
    </message>
    <message>
        <source>register delete hides the entry for good: add --yes to go ahead</source>
        <translation>register delete oculta la entrada definitivamente: añada --yes para continuar</translation>
    </message>
    <message>
        <source>register delete: --reason TEXT is needed, the journal records why</source>
        <translation>register delete: se necesita --reason TEXT, el diario registra el motivo</translation>
    </message>
    <message>
        <source>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]</source>
        <translation>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID o export [OBJECT...]</translation>
    </message>
    <message>
        <source>register export: --pdf FILE and/or --csv FILE (&quot;-&quot;: standard output)</source>
        <translation>register export: --pdf FILE y/o --csv FILE («-»: salida estándar)</translation>
    </message>
    <message>
        <source>the register holds no object %1</source>
        <translation>el inventario no contiene el objeto %1</translation>
    </message>
    <message>
        <source>the archive&apos;s journal differs from what it recorded: %1</source>
        <translation>el diario del archivo difiere de lo que registró: %1</translation>
    </message>
    <message>
        <source>the equipment register: sites, objects, measuring points, SF6 gas added and recovered, leak checks, and its record sheet for the authority</source>
        <translation>el inventario de equipos: emplazamientos, objetos, puntos de medida, gas SF6 añadido y recuperado, controles de fugas, y su extracto del inventario para la autoridad</translation>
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
        <translation>El inventario está en el archivo de registros: emplazamientos, objetos (una celda de aparamenta, una línea
de gas, un tramo de conducción de agua) y sus puntos de medida (un compartimento SF6 con su carga nominal en kg,
densidad de llenado asignada y de alarma en kg/m³; una línea con su volumen y material). «add-gas» y
«recover-gas» registran una cantidad de gas (--kg, --date, --cylinder, --company, --certificate),
«leak-check» un control (--date, --method, --leaking, --rate %/year, --density, --protocol ID, --log ID),
«assign LOG [POINT]» un registro del archivo a su punto (sin POINT: el punto cuya etiqueta lleva el registro).
Nada se cambia en su sitio: «correct-site SITE», «correct-object OBJECT», «correct-point POINT» (los números
que da «list»), «correct-gas ENTRY» y «correct-check ENTRY» (los números de entrada que da «show») con
--reason TEXT escriben una nueva versión que nombra la que corrige (--name y las opciones del tipo de entrada;
las opciones no indicadas conservan sus valores), «delete TABLE ID --yes --reason TEXT» oculta una entrada
(tablas sites, objects, points, gas, leak_checks; dentro de cinco años también --within-retention); el diario
registra cada acto. «show» da las entradas de un punto, los totales, la tendencia de la tasa de fuga y el día
en que alcanzaría su densidad de alarma. «export [OBJECT...] --pdf FILE --csv FILE» escribe el extracto del
inventario de los objetos nombrados (o de todos) con la última entrada del diario y su SHA-256 al final. Los
números admiten «0.2» y «0,2» por igual.</translation>
    </message>
    <message>
        <source>one JSON value instead of text</source>
        <translation>un valor JSON en lugar de texto</translation>
    </message>
    <message>
        <source>correct-site, -object, -point: the new name</source>
        <translation>correct-site, -object, -point: el nuevo nombre</translation>
    </message>
    <message>
        <source>add-site: the site&apos;s address</source>
        <translation>add-site: la dirección del emplazamiento</translation>
    </message>
    <message>
        <source>add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)</source>
        <translation>add-object: bay, gas-line, water-main (bay); add-point: sf6 o line (sf6)</translation>
    </message>
    <message>
        <source>add-point: the tag an instrument carries there</source>
        <translation>add-point: la etiqueta que lleva allí un instrumento</translation>
    </message>
    <message>
        <source>add-point: the gas (SF6)</source>
        <translation>add-point: el gas (SF6)</translation>
    </message>
    <message>
        <source>add-point: nominal charge</source>
        <translation>add-point: carga nominal</translation>
    </message>
    <message>
        <source>add-point: rated filling density</source>
        <translation>add-point: densidad de llenado asignada</translation>
    </message>
    <message>
        <source>add-point: density of the alarm level</source>
        <translation>add-point: densidad del nivel de alarma</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s volume in litres</source>
        <translation>add-point: el volumen de una línea en litros</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s material</source>
        <translation>add-point: el material de una línea</translation>
    </message>
    <message>
        <source>add-gas, recover-gas, correct-gas: the quantity</source>
        <translation>add-gas, recover-gas, correct-gas: la cantidad</translation>
    </message>
    <message>
        <source>the day of the work, YYYY-MM-DD (today)</source>
        <translation>el día del trabajo, YYYY-MM-DD (hoy)</translation>
    </message>
    <message>
        <source>the gas cylinder</source>
        <translation>la botella de gas</translation>
    </message>
    <message>
        <source>the company that did the work</source>
        <translation>la empresa que hizo el trabajo</translation>
    </message>
    <message>
        <source>the company&apos;s certificate</source>
        <translation>el certificado de la empresa</translation>
    </message>
    <message>
        <source>leak-check: the method</source>
        <translation>leak-check: el método</translation>
    </message>
    <message>
        <source>leak-check: the result was a leak</source>
        <translation>leak-check: el resultado fue una fuga</translation>
    </message>
    <message>
        <source>correct-check: the result was tight after all</source>
        <translation>correct-check: el resultado fue estanco después de todo</translation>
    </message>
    <message>
        <source>leak-check: leak rate, % of the charge a year</source>
        <translation>leak-check: tasa de fuga, % de la carga al año</translation>
    </message>
    <message>
        <source>leak-check: density measured at 20 °C</source>
        <translation>leak-check: densidad medida a 20 °C</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s protocol</source>
        <translation>leak-check: el protocolo del archivo</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s log</source>
        <translation>leak-check: el registro del archivo</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>correct-…, delete: why (required)</source>
        <translation>correct-…, delete: por qué (obligatorio)</translation>
    </message>
    <message>
        <source>delete: really delete (required)</source>
        <translation>delete: borrar de verdad (obligatorio)</translation>
    </message>
    <message>
        <source>delete: confirm again for an entry less than five years old</source>
        <translation>delete: confirmar de nuevo para una entrada de menos de cinco años</translation>
    </message>
    <message>
        <source>export: the record sheet</source>
        <translation>export: el extracto del inventario</translation>
    </message>
    <message>
        <source>export: the CSV file (&quot;-&quot;: standard output)</source>
        <translation>export: el fichero CSV («-»: salida estándar)</translation>
    </message>
    <message>
        <source>export: language of the record sheet</source>
        <translation>export: idioma del extracto del inventario</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither yyyy-mm-ddThh:mm:ss nor seconds from the log&apos;s start</source>
        <translation>--%1: «%2» no es ni yyyy-mm-ddThh:mm:ss ni segundos desde el inicio del registro</translation>
    </message>
    <message>
        <source>--%1: this log counts its time from its start and has no dates; give seconds from the start</source>
        <translation>--%1: este registro cuenta el tiempo desde su inicio y no tiene fechas; indique segundos desde el inicio</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1% of the start pressure</source>
        <translation>--allowed-drop: como máximo el %1% de la presión inicial</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1 in the log&apos;s unit</source>
        <translation>--allowed-drop: como máximo %1 en la unidad del registro</translation>
    </message>
    <message>
        <source>--min-duration: at most %1 seconds</source>
        <translation>--min-duration: como máximo %1 segundos</translation>
    </message>
    <message>
        <source>the archive holds no log with id %1</source>
        <translation>el archivo no contiene ningún registro con id. %1</translation>
    </message>
    <message>
        <source>is not evaluated</source>
        <translation>no se evalúa</translation>
    </message>
    <message>
        <source>report: give the log number of the instrument</source>
        <translation>report: indique el número de registro del instrumento</translation>
    </message>
    <message>
        <source>report: give an archive ID, or DEVICE and a log number</source>
        <translation>report: indique un ID de archivo, o DEVICE y un número de registro</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf necesita un nombre de fichero</translation>
    </message>
    <message>
        <source>--table: the step is seconds, 0 or more</source>
        <translation>--table: el paso son segundos, 0 o más</translation>
    </message>
    <message>
        <source>--csv needs a file name: the protocol names the file and its SHA-256</source>
        <translation>--csv necesita un nombre de fichero: el protocolo nombra el fichero y su SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive id</source>
        <translation>«%1» no es un id. de archivo</translation>
    </message>
    <message>
        <source>the protocol lacks what the test program requires: %1</source>
        <translation>al protocolo le falta lo que exige el programa de prueba: %1</translation>
    </message>
    <message>
        <source>Protocol id</source>
        <translation>Id. del protocolo</translation>
    </message>
    <message>
        <source> (the same protocol made before, written again as kept)</source>
        <translation> (el mismo protocolo hecho antes, escrito de nuevo tal como se guardó)</translation>
    </message>
    <message>
        <source>Replaces protocol</source>
        <translation>Sustituye al protocolo</translation>
    </message>
    <message>
        <source>CSV SHA-256</source>
        <translation>SHA-256 del CSV</translation>
    </message>
    <message>
        <source>evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a test program, as text, JSON or a PDF protocol</source>
        <translation>evaluar un periodo de prueba de un registro (prueba de presión, tasa de fuga de SF6) o juzgarlo con un programa de prueba, como texto, JSON o protocolo PDF</translation>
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
        <translation>El registro es el ID de registro del archivo, o con DEVICE el registro LOG del instrumento (descargado y archivado
antes). Sin --from y --to se evalúa el registro entero. Las horas son yyyy-mm-ddThh:mm:ss o segundos desde el inicio
del registro. --allowed-drop da a la prueba de presión su veredicto: en la unidad del registro, o con «%» en
porcentaje del valor inicial. Una subida mayor que su incertidumbre nunca es SUPERADA. La incertidumbre reúne la
dispersión, el paso de los valores registrados y --accuracy (el límite de error del instrumento, ± en la unidad del
registro). La tasa de fuga de SF6 de valores de presión relativa se toma sobre la presión absoluta: relativa más
--ambient (hPa, 1013.25).
Las cifras y el PDF están en --language, si no en el idioma del programa (si no, el del sistema; si no, inglés). El
PDF se escribe entero o no se escribe. --csv escribe al lado los valores del registro, como los escribe
«download --csv», y el protocolo imprime el SHA-256 de ese fichero (lo que sha256sum imprime para él) y la entrada
del archivo del registro; no imprime ninguna suma que nadie pueda comprobar.
--program PROGRAM juzga el registro con un programa de prueba («test list» los nombra): sus entradas con --set
NAME=VALUE, sus fases halladas en la curva de presión (--phase-start N=T mueve una), el instrumento contrastado con el
programa con --range, --resolution y --accuracy; el estado de salida es el veredicto: 0 SUPERADA, 3 NO SUPERADA,
4 NO DECIDIDA. Un PDF al que le falta un campo que exige el programa no se escribe (estado de salida 2).
El PDF de un registro archivado se guarda en el archivo con su suma: el mismo protocolo hecho de nuevo es el fichero
guardado entonces, byte a byte; uno que dice otra cosa (otro periodo, otra parte u opción) se guarda como una
entrada nueva que sustituye a la anterior.</translation>
    </message>
    <message>
        <source>start of the test period</source>
        <translation>inicio del periodo de prueba</translation>
    </message>
    <message>
        <source>end of the test period</source>
        <translation>fin del periodo de prueba</translation>
    </message>
    <message>
        <source>allowed drop: in the log&apos;s unit, or X%</source>
        <translation>caída admisible: en la unidad del registro, o X%</translation>
    </message>
    <message>
        <source>least test duration in seconds</source>
        <translation>duración mínima de la prueba en segundos</translation>
    </message>
    <message>
        <source>end pressure referred to the start temperature (absolute pressure only)</source>
        <translation>presión final referida a la temperatura inicial (solo presión absoluta)</translation>
    </message>
    <message>
        <source>SF6 leak rate limit, % per year (0.5)</source>
        <translation>límite de la tasa de fuga de SF6, % al año (0.5)</translation>
    </message>
    <message>
        <source>the instrument&apos;s accuracy, ± in the log&apos;s unit</source>
        <translation>exactitud del instrumento, ± en la unidad del registro</translation>
    </message>
    <message>
        <source>ambient pressure for SF6 gauge values, hPa (1013.25)</source>
        <translation>presión ambiente para valores de presión relativa de SF6, hPa (1013.25)</translation>
    </message>
    <message>
        <source>language of the figures and the PDF</source>
        <translation>idioma de las cifras y del PDF</translation>
    </message>
    <message>
        <source>write the PDF protocol to FILE</source>
        <translation>escribir el protocolo PDF en FILE</translation>
    </message>
    <message>
        <source>write the log&apos;s values to FILE beside the PDF; the PDF prints its SHA-256</source>
        <translation>escribir los valores del registro en FILE junto al PDF; el PDF imprime su SHA-256</translation>
    </message>
    <message>
        <source>PDF: add the values of the period, one per S seconds</source>
        <translation>PDF: añadir los valores del periodo, uno cada S segundos</translation>
    </message>
    <message>
        <source>the figures as one JSON object</source>
        <translation>las cifras como un objeto JSON</translation>
    </message>
    <message>
        <source>end of the phase before</source>
        <translation>fin de la fase anterior</translation>
    </message>
    <message>
        <source>end of pressurisation</source>
        <translation>fin de la presurización</translation>
    </message>
    <message>
        <source>end of the release</source>
        <translation>fin de la despresurización</translation>
    </message>
    <message>
        <source>start of the log</source>
        <translation>inicio del registro</translation>
    </message>
    <message>
        <source> from the highest value</source>
        <translation> desde el valor más alto</translation>
    </message>
    <message>
        <source> % of the start</source>
        <translation> % del inicio</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>no drop beyond the resolution</source>
        <translation>ninguna caída más allá de la resolución</translation>
    </message>
    <message>
        <source>drop%1 at most %2%3</source>
        <translation>caída%1 como máximo %2%3</translation>
    </message>
    <message>
        <source>drop%1 from %2 to %3%4</source>
        <translation>caída%1 de %2 a %3%4</translation>
    </message>
    <message>
        <source>leak rate at most %1 %/year</source>
        <translation>tasa de fuga como máximo %1 %/año</translation>
    </message>
    <message>
        <source>, a rise expected</source>
        <translation>, se espera una subida</translation>
    </message>
    <message>
        <source>ID	Name	Rule book	Origin</source>
        <translation>ID	Nombre	Normativa	Origen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Normativa</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Test type</source>
        <translation>Tipo de prueba</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>the log&apos;s</source>
        <translation>la del registro</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>, text</source>
        <translation>, texto</translation>
    </message>
    <message>
        <source>, one of </source>
        <translation>, uno de </translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, de %1 a %2</translation>
    </message>
    <message>
        <source>, default %1</source>
        <translation>, por defecto %1</translation>
    </message>
    <message>
        <source>, default &quot;%1&quot;</source>
        <translation>, por defecto «%1»</translation>
    </message>
    <message>
        <source>, required</source>
        <translation>, obligatorio</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Presión de prueba</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>como máximo </translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango de medida</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>al menos </translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Hueco más largo</translation>
    </message>
    <message>
        <source>%1 (%2): %3 min from the %4</source>
        <translation>%1 (%2): %3 min desde el %4</translation>
    </message>
    <message>
        <source>, where </source>
        <translation>, donde </translation>
    </message>
    <message>
        <source>, release </source>
        <translation>, despresurización </translation>
    </message>
    <message>
        <source>, starting at </source>
        <translation>, empezando en </translation>
    </message>
    <message>
        <source> at least</source>
        <translation> como mínimo</translation>
    </message>
    <message>
        <source>; criterion: </source>
        <translation>; criterio: </translation>
    </message>
    <message>
        <source>; where %1: %2 min more, then %3</source>
        <translation>; donde %1: %2 min más, luego %3</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Protocol requires</source>
        <translation>El protocolo exige</translation>
    </message>
    <message>
        <source>test: list, show PROGRAM, or run PROGRAM with DEVICE</source>
        <translation>test: list, show PROGRAM, o run PROGRAM con DEVICE</translation>
    </message>
    <message>
        <source>the test programs by the rule books: list them, show one, run one live</source>
        <translation>los programas de prueba según la normativa: listarlos, mostrar uno, ejecutar uno en vivo</translation>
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
        <translation>Un programa de prueba es un fichero (JSON): las entradas, fases y criterios de la normativa, el instrumento que
necesita y los campos que exige su protocolo. Los incluidos se sustituyen y amplían con ficheros de una carpeta
compartida (VELKQVT_TEST_PROGRAMS, si no la carpeta configurada en el programa) y de
~/.local/share/velk-qvt/test-programs/, donde ganan los del usuario. Un fichero que no es un programa se omite y
se indica en la salida de error estándar con su línea y columna. «test show PROGRAM --json» escribe el programa
tal como lo tiene su fichero, para copiarlo y corregirlo. «report ... --program PROGRAM» juzga un registro con uno.
«test run PROGRAM DEVICE --set NAME=VALUE ...» ejecuta uno en vivo en el instrumento, dos lecturas por segundo:
primero se comprueban las entradas y el instrumento (su resolución, exactitud y rango frente al programa); un
instrumento no apto se rechaza con el motivo (estado de salida 1); la primera fase empieza donde se ha alcanzado la
presión, cada fase se juzga al terminar y se prolonga donde el programa lo indica. Una lectura sin respuesta detiene
el reloj de la prueba hasta que el instrumento vuelve a responder; una fase cuyo hueco es más largo de lo que
permite el programa no es válida. Las lecturas y la prueba (programa, entradas, fases, veredicto) se guardan en el
archivo de registros como grabación al terminar la prueba; Ctrl+C cancela la prueba, que se guarda como cancelada.
El progreso va a la salida de error estándar; el resultado como con report (--json: un objeto JSON), --pdf escribe
el protocolo (guardado en el archivo). Estado de salida: 0 SUPERADA, 3 NO SUPERADA, 4 NO DECIDIDA o cancelada,
1 falló el instrumento o su enlace, 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>list: one JSON array; show: the program&apos;s file</source>
        <translation>list: una matriz JSON; show: el fichero del programa</translation>
    </message>
    <message>
        <source>language of the programs&apos; names</source>
        <translation>idioma de los nombres de los programas</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)</source>
        <translation>--since: «%1» no es una fecha (YYYY-MM-DD o YYYY-MM-DDThh:mm:ss)</translation>
    </message>
    <message>
        <source>archive entry %1 holds more than the program ever writes (or nothing where it writes something) and is damaged; its texts are shown cut</source>
        <translation>la entrada de archivo %1 contiene más de lo que el programa escribe nunca (o nada donde escribe algo) y está dañada; sus textos se muestran recortados</translation>
    </message>
    <message>
        <source>archive %1: missing argument ID (see &quot;archive list&quot;)</source>
        <translation>archive %1: falta el argumento ID (véase «archive list»)</translation>
    </message>
    <message>
        <source>archive export: --csv FILE (or &quot;-&quot; for standard output) or --xlsx FILE is needed</source>
        <translation>archive export: se necesita --csv FILE (o «-» para la salida estándar) o --xlsx FILE</translation>
    </message>
    <message>
        <source>archive export: a CSV file holds one log; several go into --xlsx FILE</source>
        <translation>archive export: un fichero CSV contiene un registro; varios van en --xlsx FILE</translation>
    </message>
    <message>
        <source>is not written as data</source>
        <translation>no se escribe como datos</translation>
    </message>
    <message>
        <source> (digest computed when the archive took the new format on)</source>
        <translation> (suma calculada cuando el archivo adoptó el nuevo formato)</translation>
    </message>
    <message>
        <source>the archive&apos;s journal is broken: %1</source>
        <translation>el diario del archivo está roto: %1</translation>
    </message>
    <message>
        <source>%1 row(s) of the archive differ from what the journal recorded</source>
        <translation>%1 fila(s) del archivo difieren de lo que registró el diario</translation>
    </message>
    <message>
        <source>%1 of %2 log(s) differ from their digests or are missing</source>
        <translation>%1 de %2 registro(s) difieren de su suma o faltan</translation>
    </message>
    <message>
        <source>archive delete hides the log from every list for good: add --yes to go ahead</source>
        <translation>archive delete oculta el registro de todas las listas definitivamente: añada --yes para continuar</translation>
    </message>
    <message>
        <source>archive delete: --reason TEXT is needed, the journal records why</source>
        <translation>archive delete: se necesita --reason TEXT, el diario registra el motivo</translation>
    </message>
    <message>
        <source>log %1 was stored less than %2 years ago and is kept for the authority: add --within-retention as well to delete it all the same</source>
        <translation>el registro %1 se guardó hace menos de %2 años y se conserva para la autoridad: añada también --within-retention para borrarlo de todos modos</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>--unit: &quot;%1&quot; is no unit of pressure, SF6 or density the program knows</source>
        <translation>--unit: «%1» no es una unidad de presión, SF6 o densidad que conozca el programa</translation>
    </message>
    <message>
        <source>--model and --serial: at most 100 characters</source>
        <translation>--model y --serial: como máximo 100 caracteres</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>before (the same values)</source>
        <translation>antes (los mismos valores)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichero</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>the downloaded logs and recordings kept in the log archive: list, export as CSV, verify, delete, import a file</source>
        <translation>los registros descargados y las grabaciones guardados en el archivo de registros: listar, exportar como CSV, verificar, borrar, importar un fichero</translation>
    </message>
    <message>
        <source>list: only logs of this serial number; import: the logger&apos;s serial number</source>
        <translation>list: solo registros de este número de serie; import: el número de serie del registrador</translation>
    </message>
    <message>
        <source>list: only logs downloaded since DATE</source>
        <translation>list: solo registros descargados desde DATE</translation>
    </message>
    <message>
        <source>export: the workbook (.xlsx)</source>
        <translation>export: el libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>delete: why, as the journal records it (required)</source>
        <translation>delete: por qué, tal como lo registra el diario (obligatorio)</translation>
    </message>
    <message>
        <source>delete: confirm again for a log stored less than five years ago</source>
        <translation>delete: confirmar de nuevo para un registro guardado hace menos de cinco años</translation>
    </message>
    <message>
        <source>import: the pressure unit (else the header&apos;s)</source>
        <translation>import: la unidad de presión (si no, la de la cabecera)</translation>
    </message>
    <message>
        <source>import: °C, °F or K (else the header&apos;s, else °C)</source>
        <translation>import: °C, °F o K (si no, la de la cabecera; si no, °C)</translation>
    </message>
    <message>
        <source>import: the logger&apos;s model (Import)</source>
        <translation>import: el modelo del registrador (Import)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s range and accuracy are not known: %1</source>
        <translation>velk-qvt-cli: no se conocen el rango y la exactitud del instrumento: %1</translation>
    </message>
    <message>
        <source>waiting for the pressure: %1</source>
        <translation>esperando la presión: %1</translation>
    </message>
    <message>
        <source>phase %1/%2 %3%4: %5 to go</source>
        <translation>fase %1/%2 %3%4: faltan %5</translation>
    </message>
    <message>
        <source> (extended %1 times)</source>
        <translation> (prolongada %1 veces)</translation>
    </message>
    <message>
        <source> (no answer: the clock stands still)</source>
        <translation> (sin respuesta: el reloj está parado)</translation>
    </message>
    <message>
        <source>%1 gives no pressure: %2</source>
        <translation>%1 no da presión: %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the test&apos;s clock stands still until %2 answers again</source>
        <translation>velk-qvt-cli: %1; el reloj de la prueba se detiene hasta que %2 vuelva a responder</translation>
    </message>
    <message>
        <source>%1 changed its unit from %2 to %3 during the test</source>
        <translation>%1 cambió su unidad de %2 a %3 durante la prueba</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the test was cancelled</source>
        <translation>velk-qvt-cli: la prueba se canceló</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the stored recording cannot be read back: %1</source>
        <translation>velk-qvt-cli: la grabación guardada no se puede releer: %1</translation>
    </message>
    <message>
        <source>run: an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>run: una entrada del programa (repetir para cada una; «test show PROGRAM» las nombra)</translation>
    </message>
    <message>
        <source>run: write the PDF protocol to FILE</source>
        <translation>run: escribir el protocolo PDF en FILE</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no limit (a number, or a percentage of the span)</source>
        <translation>%1: «%2» no es un límite (un número, o un porcentaje del span)</translation>
    </message>
    <message>
        <source>the adjustment is write-protected: give its PIN with --pin</source>
        <translation>el ajuste está protegido contra escritura: indique su PIN con --pin</translation>
    </message>
    <message>
        <source>calibrate needs --sequence A|B|C|basic|FILE</source>
        <translation>calibrate necesita --sequence A|B|C|basic|FILE</translation>
    </message>
    <message>
        <source>--sequence: &quot;%1&quot; is neither a sequence (%2) nor a file</source>
        <translation>--sequence: «%1» no es ni una secuencia (%2) ni un fichero</translation>
    </message>
    <message>
        <source>A, B, C, basic or the id of one in %1</source>
        <translation>A, B, C, basic o el id. de una en %1</translation>
    </message>
    <message>
        <source>calibrate needs the reference: --reference DEVICE or --manual</source>
        <translation>calibrate necesita la referencia: --reference DEVICE o --manual</translation>
    </message>
    <message>
        <source>--manual: give the reference once with --reference-type, --reference-serial, --reference-certificate and --reference-uncertainty (then they are remembered)</source>
        <translation>--manual: indique la referencia una vez con --reference-type, --reference-serial, --reference-certificate y --reference-uncertainty (luego se recuerdan)</translation>
    </message>
    <message>
        <source>--interval: 0.1 to 60 s</source>
        <translation>--interval: de 0.1 a 60 s</translation>
    </message>
    <message>
        <source>--stable-seconds: 0 to 600</source>
        <translation>--stable-seconds: de 0 a 600</translation>
    </message>
    <message>
        <source>%1 %2 tells no range to check (%3 to %4 %5)</source>
        <translation>%1 %2 no indica ningún rango que comprobar (%3 a %4 %5)</translation>
    </message>
    <message>
        <source>the instrument tells no accuracy: give --tolerance</source>
        <translation>el instrumento no indica su exactitud: indique --tolerance</translation>
    </message>
    <message>
        <source>--tolerance: more than 0</source>
        <translation>--tolerance: más de 0</translation>
    </message>
    <message>
        <source>%1 did not end within a day</source>
        <translation>%1 no terminó en un día</translation>
    </message>
    <message>
        <source>reference value in %1: </source>
        <translation>valor de referencia en %1: </translation>
    </message>
    <message>
        <source>reference value</source>
        <translation>valor de referencia</translation>
    </message>
    <message>
        <source>the readings give no line to adjust by</source>
        <translation>las lecturas no dan ninguna recta con la que ajustar</translation>
    </message>
    <message>
        <source>Write the adjustment to %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </source>
        <translation>¿Escribir el ajuste en %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>no confirmado</translation>
    </message>
    <message>
        <source>the adjustment was not written</source>
        <translation>el ajuste no se escribió</translation>
    </message>
    <message>
        <source>written: offset %1 %2, span %3</source>
        <translation>escrito: offset %1 %2, span %3</translation>
    </message>
    <message>
        <source>point [%1]	reference	instrument	error up	error down	% span	hysteresis	repeatability	U (k=2)	verdict</source>
        <translation>punto [%1]	referencia	instrumento	error subida	error bajada	% span	histéresis	repetibilidad	U (k=2)	veredicto</translation>
    </message>
    <message>
        <source>tolerance	±%1 %2 (%3)</source>
        <translation>tolerancia	±%1 %2 (%3)</translation>
    </message>
    <message>
        <source>reason	%1</source>
        <translation>motivo	%1</translation>
    </message>
    <message>
        <source>least squares	gain %1, offset %2 %3; would leave at most %4 %3</source>
        <translation>mínimos cuadrados	ganancia %1, offset %2 %3; dejaría como máximo %4 %3</translation>
    </message>
    <message>
        <source>the log archive is switched off</source>
        <translation>el archivo de registros está desactivado</translation>
    </message>
    <message>
        <source>the archive keeps no calibration %1</source>
        <translation>el archivo no guarda ninguna calibración %1</translation>
    </message>
    <message>
        <source>calibration %1 no longer is what was kept (its record or certificate changed)</source>
        <translation>la calibración %1 ya no es lo que se guardó (cambió su registro o su certificado)</translation>
    </message>
    <message>
        <source>calibrations list takes no further word</source>
        <translation>calibrations list no admite más palabras</translation>
    </message>
    <message>
        <source>	drift %1</source>
        <translation>	deriva %1</translation>
    </message>
    <message>
        <source>%1	%2 %3	%4	%5	%6	as found %7%8	next due %9%10</source>
        <translation>%1	%2 %3	%4	%5	%6	al recibir %7%8	próxima %9%10</translation>
    </message>
    <message>
        <source>, adjusted</source>
        <translation>, ajustado</translation>
    </message>
    <message>
        <source> (overdue)</source>
        <translation> (vencida)</translation>
    </message>
    <message>
        <source>calibration %1 wrote no adjustment</source>
        <translation>la calibración %1 no escribió ningún ajuste</translation>
    </message>
    <message>
        <source>calibration %1 is of %2 %3, not of %4 %5</source>
        <translation>la calibración %1 es de %2 %3, no de %4 %5</translation>
    </message>
    <message>
        <source>the check kept its offset in %1, which is no pressure unit</source>
        <translation>la comprobación guardó su offset en %1, que no es una unidad de presión</translation>
    </message>
    <message>
        <source>Write back the adjustment of %1 %2 before calibration %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </source>
        <translation>¿Restaurar el ajuste de %1 %2 anterior a la calibración %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>offset %1 %2, span %3</source>
        <translation>offset %1 %2, span %3 vigentes</translation>
    </message>
    <message>
        <source>calibrations: list, history SERIAL, certificate ID FILE or undo ID</source>
        <translation>calibrations: list, history SERIAL, certificate ID FILE o undo ID</translation>
    </message>
    <message>
        <source>check the instrument against a reference (as found, adjust, as left)</source>
        <translation>comprobar el instrumento frente a una referencia (al recibir, ajustar, tras el ajuste)</translation>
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
        <translation>Ejecuta una secuencia de calibración (--sequence A, B, C de la DKD-R 6-1, basic de la EURAMET cg-17, el id.
de una secuencia en ~/.local/share/velk-qvt/calibration-sequences/ o un fichero de secuencia) sobre el rango
del instrumento: la salida de error estándar dice qué presión ajustar; cada punto se lee en cuanto ambos
valores son estables (se indica la regla) y se mantiene durante el tiempo de la secuencia. La referencia es
un segundo instrumento (--reference N: el número de puerto de un Tesmo, vorla:ADDRESS o vorlasf6:ADDRESS), o
sus valores se teclean en cada punto (--manual; su tipo, número de serie, certificado e incertidumbre dados
una vez se recuerdan). Por punto: error, error en % del span, histéresis, repetibilidad e incertidumbre
expandida (k = 2), juzgados frente a la tolerancia (la exactitud del instrumento, o --tolerance: un valor en
su unidad o N% del span) por aceptación simple o --guard-band. --adjust calcula el offset y el span que
minimizan los errores (mínimos cuadrados), pregunta antes de escribirlos (--pin para un ajuste protegido contra
escritura) y vuelve a comprobar tras el ajuste. El resultado se guarda en el archivo de registros con sus
lecturas, entre ellas el ajuste anterior.
Estado de salida: 0 SUPERADA, 3 NO SUPERADA, 4 NO DECIDIDA o cancelada, 1 instrumento o enlace, 2 uso.</translation>
    </message>
    <message>
        <source>the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS</source>
        <translation>el instrumento de referencia: PORT, vorla:ADDRESS o vorlasf6:ADDRESS</translation>
    </message>
    <message>
        <source>the reference&apos;s values are typed in at each point</source>
        <translation>los valores de la referencia se teclean en cada punto</translation>
    </message>
    <message>
        <source>A, B, C, basic, a sequence&apos;s id or a file</source>
        <translation>A, B, C, basic, el id. de una secuencia o un fichero</translation>
    </message>
    <message>
        <source>the largest error allowed: a value, or N% of the span</source>
        <translation>el mayor error admisible: un valor, o N% del span</translation>
    </message>
    <message>
        <source>the instrument&apos;s display step (default from its range)</source>
        <translation>el paso de indicación del instrumento (por defecto según su rango)</translation>
    </message>
    <message>
        <source>decide with a guard band of the uncertainty</source>
        <translation>decidir con una banda de guarda de la incertidumbre</translation>
    </message>
    <message>
        <source>--manual: the reference&apos;s type</source>
        <translation>--manual: el tipo de la referencia</translation>
    </message>
    <message>
        <source>--manual: its serial number</source>
        <translation>--manual: su número de serie</translation>
    </message>
    <message>
        <source>its calibration certificate</source>
        <translation>su certificado de calibración</translation>
    </message>
    <message>
        <source>its expanded uncertainty (k = 2): a value, or N% of the span</source>
        <translation>su incertidumbre expandida (k = 2): un valor, o N% del span</translation>
    </message>
    <message>
        <source>how long the values must be stable (default 10)</source>
        <translation>cuánto tiempo deben ser estables los valores (por defecto 10)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s)</source>
        <translation>tiempo entre lecturas (por defecto 0.5 s)</translation>
    </message>
    <message>
        <source>offer the adjustment, then check as left</source>
        <translation>ofrecer el ajuste y luego comprobar tras el ajuste</translation>
    </message>
    <message>
        <source>the PIN of a write-protected adjustment</source>
        <translation>el PIN de un ajuste protegido contra escritura</translation>
    </message>
    <message>
        <source>the customer the certificate names</source>
        <translation>el cliente que nombra el certificado</translation>
    </message>
    <message>
        <source>the company that does the check</source>
        <translation>la empresa que hace la comprobación</translation>
    </message>
    <message>
        <source>write the certificate (PDF)</source>
        <translation>escribir el certificado (PDF)</translation>
    </message>
    <message>
        <source>days until the next check is due (default 365)</source>
        <translation>días hasta la próxima comprobación (por defecto 365)</translation>
    </message>
    <message>
        <source>the certificate&apos;s language (default: the program&apos;s)</source>
        <translation>el idioma del certificado (por defecto: el del programa)</translation>
    </message>
    <message>
        <source>the result as JSON</source>
        <translation>el resultado como JSON</translation>
    </message>
    <message>
        <source>the calibration checks the archive keeps, and when the next are due</source>
        <translation>las comprobaciones de calibración que guarda el archivo, y cuándo tocan las próximas</translation>
    </message>
    <message>
        <source>list: every instrument&apos;s latest check, the next due first (&quot;overdue&quot; past its day). history SERIAL: the
checks of one instrument, oldest first, with the drift of the largest error as found from check to check.
certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and
span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected
adjustment); the journal records it.</source>
        <translation>list: la última comprobación de cada instrumento, la próxima en vencer primero («vencida» pasado su día).
history SERIAL: las comprobaciones de un instrumento, la más antigua primero, con la deriva del mayor error al
recibir de una comprobación a otra. certificate ID FILE: el certificado tal como se guardó. undo ID (con DEVICE):
restaura el offset y el span que tenía el instrumento antes de que la comprobación ID lo ajustara, tras una
pregunta (--pin para un ajuste protegido contra escritura); el diario lo registra.</translation>
    </message>
    <message>
        <source>undo: the PIN of a write-protected adjustment</source>
        <translation>undo: el PIN de un ajuste protegido contra escritura</translation>
    </message>
    <message>
        <source>list, history: as JSON</source>
        <translation>list, history: como JSON</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the calibration checks in the archive cannot be read: %1</source>
        <translation>velk-qvt-cli: no se pueden leer las comprobaciones de calibración del archivo: %1</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s calibration date is not known: %1</source>
        <translation>velk-qvt-cli: no se conoce la fecha de calibración del instrumento: %1</translation>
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
        <translation>Una línea por lectura en la salida estándar: hora, presión y temperatura con sus unidades (con --json un
objeto JSON por línea; una lectura sin respuesta es {&quot;time&quot;:...,&quot;gap&quot;:true}). Un instrumento en silencio se
indica una vez en la salida de error estándar y se le vuelve a preguntar hasta que responde. --csv graba las
lecturas como fichero CSV con las convenciones de la exportación (una lectura sin respuesta: una línea solo con
la hora), escrito cada segundo; «-» lo escribe en la salida estándar en lugar de las líneas. Termina tras
--duration o con Ctrl+C, con el fichero completo en ambos casos. --archive guarda las lecturas en el archivo
de registros al terminar, como registro propio (uno nuevo tras un cambio de unidad; véase «archive»). D y S:
segundos, o un número con s, m o h (90, 90s, 1.5m, 2h). --xlsx graba en cambio en un libro de Excel, que se
coloca en su sitio al terminar (también con Ctrl+C): las horas como celdas de fecha y hora, los valores como
números, una lectura sin respuesta como fila con la nota «no answer», un cambio de unidad en hojas propias.
Varios instrumentos a la vez: --port y --address tantas veces como haga falta (cada --address con un
--family, o un --family para todos). Cada instrumento tiene su propio enlace y tiempos de espera, así que uno
en silencio o perdido no retiene a ningún otro; uno perdido se vuelve a conectar, y --duration cuenta desde que cada uno respondió o falló
en su primer intento. Una línea por vuelta con
todos los instrumentos («-»: sin valor), con el reloj del programa sellando cada valor al llegar; --csv
escribe un fichero con los instrumentos nombrados en su cabecera y un grupo de columnas cada uno (los huecos
nombrados en su última columna), --archive guarda una grabación por instrumento como un conjunto (véase
«archive»).</translation>
    </message>
    <message>
        <source>ID	Downloaded	Model	Serial	Tag	Log	Name	Start	Duration	Values	Unit	Clock</source>
        <translation>ID	Descargado	Modelo	Número de serie	Etiqueta	Registro	Nombre	Inicio	Duración	Valores	Unidad	Reloj</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Recording set</source>
        <translation>Conjunto de grabaciones</translation>
    </message>
    <message>
        <source>Clock offset</source>
        <translation>Desviación del reloj</translation>
    </message>
    <message>
        <source> s (the instrument&apos;s clock against the computer&apos;s at the download)</source>
        <translation> s (el reloj del instrumento respecto al del ordenador en la descarga)</translation>
    </message>
    <message>
        <source>log %1: %2; its times are written as they were stamped</source>
        <translation>registro %1: %2; sus horas se escriben tal como se sellaron</translation>
    </message>
    <message>
        <source>its clock offset is not known</source>
        <translation>no se conoce su desviación del reloj</translation>
    </message>
    <message>
        <source>it has no dates</source>
        <translation>no tiene fechas</translation>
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
        <translation>Cada descarga completa se guarda en el archivo de registros, y también una grabación de los valores en
vivo («watch --archive», «Aufzeichnen» en la ventana), como registro propio sin número de registro
(«recording» en la lista). «archive list» muestra los registros guardados, los más recientes primero, cada
uno con su ID y la desviación del reloj que su instrumento tenía respecto al ordenador en la descarga
(«unknown» para un registro guardado sin ella); «archive show ID» muestra la entrada de un registro; «archive export ID --csv FILE» escribe un registro guardado tal como lo escribió la descarga
(«-»: salida estándar), «--xlsx FILE» como libro de Excel (varios ID: un libro, los valores de cada registro
en hojas «ID N»); «--align» desplaza las horas según esa desviación al
reloj del ordenador, para que los registros de varios instrumentos coincidan (un registro cuya desviación
no se conoce se escribe tal cual, y se indica); «archive delete ID --yes --reason TEXT» oculta uno: sigue guardado y el diario registra
quién lo ocultó y por qué (un registro guardado hace menos de cinco años necesita además --within-retention);
nunca se purga nada. «archive verify [ID...]» recalcula las sumas de los registros nombrados (o de todos) y
nombra lo que difiere: la cabecera, los registros de datos o la propia suma guardada; sin ID recorre también
el diario del archivo, una cadena de hashes de cada acto sobre el archivo, y nombra su primera ruptura y cada
fila que difiere de lo que registró el diario (estado de salida 1 entonces). El archivo es el fichero
archive.sqlite de la carpeta de datos del usuario; VELKQVT_ARCHIVE nombra otro fichero, una base de datos
PostgreSQL (postgresql://[user@]host[:port]/database, la contraseña de PGPASSWORD o ~/.pgpass) u «off».
«archive import FILE» guarda los valores de otro registrador como registro de origen «imported», que «report»
juzga como una descarga: el fichero CSV de este programa, o un fichero simple time;pressure[;temperature]
(horas como yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss o segundos desde el inicio; la unidad de
--unit o de la línea de cabecera). El nombre y el SHA-256 del fichero se conservan y se muestran en cada
protocolo hecho con él.</translation>
    </message>
    <message>
        <source>list, show, verify, import: JSON instead of lines of text</source>
        <translation>list, show, verify, import: JSON en lugar de líneas de texto</translation>
    </message>
    <message>
        <source>export: times shifted by the instrument&apos;s clock offset onto the computer&apos;s clock</source>
        <translation>export: las horas desplazadas según la desviación del reloj del instrumento al reloj del ordenador</translation>
    </message>
    <message>
        <source>the reference %1 %2</source>
        <translation>la referencia %1 %2</translation>
    </message>
    <message>
        <source>the adjustment was not written: %1</source>
        <translation>el ajuste no se escribió: %1</translation>
    </message>
</context>
</TS>
