<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProfileDialogs</name>
    <message>
        <source>unverändert</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>escrito</translation>
    </message>
    <message>
        <source>vom Gerät abgelehnt</source>
        <translation>rechazado por el instrumento</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>von Modell oder Firmware nicht angeboten</source>
        <translation>no disponible en este modelo o firmware</translation>
    </message>
    <message>
        <source>durch Schreibschutz gesperrt</source>
        <translation>bloqueado por la protección contra escritura</translation>
    </message>
    <message>
        <source>vom Gerät so nicht übernehmbar</source>
        <translation>el instrumento no lo acepta así</translation>
    </message>
    <message>
        <source>unbekannte Einstellung, übersprungen</source>
        <translation>parámetro desconocido, omitido</translation>
    </message>
    <message>
        <source>nicht angehakt</source>
        <translation>no marcado</translation>
    </message>
    <message>
        <source>nicht geschrieben, das Gerät antwortet nicht</source>
        <translation>no escrito, el instrumento no responde</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>Der Ordner %1 für Zwischendateien kann nicht angelegt werden.</source>
        <translation>No se puede crear la carpeta %1 para ficheros intermedios.</translation>
    </message>
    <message>
        <source>In %1 kann keine Zwischendatei angelegt werden: %2</source>
        <translation>No se puede crear ningún fichero intermedio en %1: %2</translation>
    </message>
</context>
<context>
    <name>TBluetoothMonitor</name>
    <message>
        <source>Wireless Monitor</source>
        <translation>Monitor inalámbrico</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>¡No se ha seleccionado ningún instrumento!</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 konnte nicht aufgehoben werden.</source>
        <translation>No se pudo deshacer el emparejamiento con %1.</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Low Energy</source>
        <translation>Low Energy</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Pairing herstellen</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Pairing aufheben</source>
        <translation>Desemparejar</translation>
    </message>
</context>
<context>
    <name>TdlgCalibration</name>
    <message>
        <source>Kalibrierung prüfen</source>
        <translation>Comprobar calibración</translation>
    </message>
    <message>
        <source>Ablauf und Referenz</source>
        <translation>Secuencia y referencia</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Referenz (Typ)</source>
        <translation>Referencia (tipo)</translation>
    </message>
    <message>
        <source>Seriennummer der Referenz</source>
        <translation>Número de serie de la referencia</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Certificado de calibración de la referencia</translation>
    </message>
    <message>
        <source>Messunsicherheit der Referenz (k = 2)</source>
        <translation>Incertidumbre de la referencia (k = 2)</translation>
    </message>
    <message>
        <source>Toleranz (±)</source>
        <translation>Tolerancia (±)</translation>
    </message>
    <message>
        <source>Schutzband der Messunsicherheit</source>
        <translation>Banda de guarda de la incertidumbre</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Durchführung</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Ablauf wählen und starten.</source>
        <translation>Elija una secuencia e inicie.</translation>
    </message>
    <message>
        <source>Wert der Referenz</source>
        <translation>Valor de la referencia</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Tomar</translation>
    </message>
    <message>
        <source>Prüfpunkt</source>
        <translation>Punto de prueba</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Prüfling</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Abw. auf</source>
        <translation>Error asc.</translation>
    </message>
    <message>
        <source>Abw. ab</source>
        <translation>Error desc.</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Histéresis</translation>
    </message>
    <message>
        <source>U (k = 2)</source>
        <translation>U (k = 2)</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Justieren…</source>
        <translation>A&amp;justar…</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Guardar certificado de calibración…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne</source>
        <translation>%1 %2, rango de medida %3 … %4 %5, exactitud %6 % del span</translation>
    </message>
    <message>
        <source>Das Gerät antwortet nicht: %1</source>
        <translation>El instrumento no responde: %1</translation>
    </message>
    <message>
        <source>Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?</source>
        <translation>Las lecturas de esta comprobación no están guardadas. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, Messunsicherheit) angeben.</source>
        <translation>Indique la secuencia, la tolerancia y la referencia (tipo, número de serie, certificado de calibración, incertidumbre).</translation>
    </message>
    <message>
        <source>Eine neue Prüfung beginnen?</source>
        <translation>¿Empezar una nueva comprobación?</translation>
    </message>
    <message>
        <source>Die laufende Prüfung abbrechen?</source>
        <translation>¿Cancelar la comprobación en curso?</translation>
    </message>
    <message>
        <source>Keine Antwort: %1</source>
        <translation>Sin respuesta: %1</translation>
    </message>
    <message>
        <source>Prüfling: %1 %2 · %3 °C</source>
        <translation>Instrumento: %1 %2 · %3 °C</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelada.</translation>
    </message>
    <message>
        <source>Ablauf beendet.</source>
        <translation>Secuencia terminada.</translation>
    </message>
    <message>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <source>Nach Justage</source>
        <translation>Tras el ajuste</translation>
    </message>
    <message>
        <source>Bei Eingang</source>
        <translation>A la recepción</translation>
    </message>
    <message>
        <source>Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.</source>
        <translation>Un ajuste (offset %1 %2, span %3) dejaría como máximo %4 %2 de error.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 schreiben?

Offset: %3 → %4 %5
Spanne: %6 → %7

Die bisherigen Werte bleiben im Log-Archiv, die Justage kann zurückgenommen werden.</source>
        <translation>¿Escribir el ajuste de %1 %2?

Offset: %3 → %4 %5
Span: %6 → %7

Los valores anteriores quedan en el archivo de registros; el ajuste se puede anular.</translation>
    </message>
    <message>
        <source>nicht bestätigt</source>
        <translation>no confirmado</translation>
    </message>
    <message>
        <source>Die Justage konnte nicht geschrieben werden: %1</source>
        <translation>No se pudo escribir el ajuste: %1</translation>
    </message>
    <message>
        <source>Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten.</source>
        <translation>Ajuste escrito. Inicie ahora la comprobación tras el ajuste (as left).</translation>
    </message>
    <message>
        <source>„As left“ &amp;starten</source>
        <translation>&amp;Iniciar «as left»</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Guardar certificado de calibración</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Ficheros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Kalibrierschein konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar el certificado de calibración: %1</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert.</source>
        <translation>Certificado de calibración %1 guardado.</translation>
    </message>
    <message>
        <source>Werte eingeben</source>
        <translation>Introducir valores</translation>
    </message>
    <message>
        <source>Zweites Gerät</source>
        <translation>Segundo instrumento</translation>
    </message>
    <message>
        <source>Referenzgerät &amp;wählen…</source>
        <translation>&amp;Elegir instrumento de referencia…</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Kalibrierintervall</source>
        <translation>Intervalo de calibración</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>Bitte Ablauf und Toleranz angeben.</source>
        <translation>Indique la secuencia y la tolerancia.</translation>
    </message>
    <message>
        <source>Bitte das Referenzgerät wählen.</source>
        <translation>Elija el instrumento de referencia.</translation>
    </message>
    <message>
        <source>Referenz %1 %2: %3</source>
        <translation>Referencia %1 %2: %3</translation>
    </message>
    <message>
        <source>Die Referenz antwortet nicht: %1</source>
        <translation>La referencia no responde: %1</translation>
    </message>
    <message>
        <source> · Referenz: %1 %2</source>
        <translation> · Referencia: %1 %2</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protección contra escritura</translation>
    </message>
    <message>
        <source>Die Justage ist schreibgeschützt. Bitte die PIN eingeben:</source>
        <translation>El ajuste está protegido contra escritura. Introduzca el PIN:</translation>
    </message>
    <message>
        <source>Keine PIN eingegeben: nichts geschrieben.</source>
        <translation>No se ha introducido ningún PIN: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>aus der Genauigkeit</source>
        <translation>de su exactitud</translation>
    </message>
    <message>
        <source>Das Referenzgerät antwortet nicht: %1</source>
        <translation>El instrumento de referencia no responde: %1</translation>
    </message>
    <message>
        <source>Das Referenzgerät ist der Prüfling selbst.</source>
        <translation>El instrumento de referencia es el propio instrumento en prueba.</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7</source>
        <translation>%1 %2, rango de medida %3 … %4 %5, exactitud %6 %, calibrado el %7</translation>
    </message>
    <message>
        <source>(nicht angegeben)</source>
        <translation>(no indicado)</translation>
    </message>
    <message>
        <source>Referenzgerät wählen</source>
        <translation>Elegir instrumento de referencia</translation>
    </message>
    <message>
        <source>Tesmo am Anschluss:</source>
        <translation>Tesmo en el puerto:</translation>
    </message>
    <message>
        <source>&amp;Drahtloses Gerät…</source>
        <translation>Instrumento &amp;inalámbrico…</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Historial de calibración de %1 %2</translation>
    </message>
    <message>
        <source>Justage &amp;zurücknehmen…</source>
        <translation>&amp;Anular ajuste…</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierung dieses Geräts.</source>
        <translation>El archivo de registros no contiene ninguna calibración de este instrumento.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.</source>
        <translation>La calibración %1 no guardó su offset en una unidad de presión.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?

Offset: %4 → %5 %6
Spanne: %7 → %8</source>
        <translation>¿Volver a escribir el ajuste que %1 %2 tenía antes de la calibración %3?

Offset: %4 → %5 %6
Span: %7 → %8</translation>
    </message>
    <message>
        <source>Zurückgeschrieben: Offset %1 %2, Spanne %3.</source>
        <translation>Restablecido: offset %1 %2, span %3.</translation>
    </message>
</context>
<context>
    <name>TdlgProfileApply</name>
    <message>
        <source>Profil anwenden</source>
        <translation>Aplicar perfil</translation>
    </message>
    <message>
        <source>Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in dieser Reihenfolge geschrieben und zurückgelesen.</source>
        <translation>Perfil %1 (%2 %3, guardado desde el instrumento %4). Los parámetros marcados se escriben en este orden y se vuelven a leer.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.</source>
        <translation>El instrumento coincide con el perfil; no hay nada que escribir.</translation>
    </message>
    <message>
        <source>%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.</source>
        <translation>%1 de %2 parámetros del perfil están ahora vigentes en el instrumento; %3 no.</translation>
    </message>
    <message>
        <source>Abweichende Einstellungen: %1</source>
        <translation>Parámetros que difieren: %1</translation>
    </message>
</context>
<context>
    <name>TdlgProfileSave</name>
    <message>
        <source>Profil speichern</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und Uhrzeit gehören nicht ins Profil.</source>
        <translation>Los parámetros del instrumento (número de serie %1). Los PIN, el número de serie, la fecha y la hora no forman parte del perfil.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Die Justage gehört zu einem einzelnen Sensor.</source>
        <translation>El ajuste pertenece a un único sensor.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Perfiles (*.json);;Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>&amp;Justage (%1 und %2) mitspeichern</source>
        <translation>Incluir el &amp;ajuste (%1 y %2)</translation>
    </message>
    <message>
        <source>%1 mitspeichern</source>
        <translation>Incluir %1</translation>
    </message>
    <message>
        <source>Sie benennt die Messstelle eines einzelnen Geräts.</source>
        <translation>Designa el punto de medida de un único instrumento.</translation>
    </message>
</context>
<context>
    <name>TfrmArchive</name>
    <message>
        <source>Der Log kann nicht gezeigt werden: %1</source>
        <translation>No se puede mostrar el registro: %1</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Log %3</source>
        <translation>Archivo – %1 %2 – Registro %3</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht verfügbar: %1</source>
        <translation>El archivo no está disponible: %1</translation>
    </message>
    <message>
        <source>%1 von %2 gespeicherten Logs</source>
        <translation>%1 de %2 registros guardados</translation>
    </message>
    <message>
        <source>Der Log ist nicht mehr im Archiv.</source>
        <translation>El registro ya no está en el archivo.</translation>
    </message>
    <message>
        <source>Ordner für die CSV-Dateien wählen</source>
        <translation>Elegir la carpeta para los ficheros CSV</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 ya existe.
¿Reemplazar el fichero?</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit</source>
        <translation>Buscar: instrumento, número de serie, punto de medida, nombre del registro, unidad</translation>
    </message>
    <message>
        <source>Alle Geräte</source>
        <translation>Todos los instrumentos</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>CSV-Dateien geschrieben: %1, im Ordner %2</source>
        <translation>Ficheros CSV escritos: %1, en la carpeta %2</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Aufzeichnung vom %3</source>
        <translation>Archivo – %1 %2 – grabación del %3</translation>
    </message>
    <message>
        <source>Archiviert vom</source>
        <translation>Archivado el</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>El archivo está desactivado.</translation>
    </message>
    <message>
        <source>Das Archiv wird gelesen …</source>
        <translation>Leyendo el archivo …</translation>
    </message>
    <message>
        <source>Log %1: nicht mehr im Archiv (inzwischen gelöscht)</source>
        <translation>Registro %1: ya no está en el archivo (eliminado entretanto)</translation>
    </message>
    <message>
        <source>CSV-Datei speichern</source>
        <translation>Guardar fichero CSV</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.</source>
        <translation>El registro está dañado: %1. No se muestra como datos de medida.</translation>
    </message>
    <message>
        <source>%1: beschädigt (%2), nicht geschrieben</source>
        <translation>%1: dañado (%2), no escrito</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Das Archiv ist gerade beschäftigt.</source>
        <translation>El archivo está ocupado en este momento.</translation>
    </message>
    <message>
        <source>Diese Werte sind schon im Archiv (ID %1).</source>
        <translation>Estos valores ya están en el archivo (ID %1).</translation>
    </message>
    <message>
        <source>Importiert: %1 (ID %2)</source>
        <translation>Importado: %1 (ID %2)</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Importar un fichero</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>Ficheros CSV y de texto (*.csv *.txt);;Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?</source>
        <translation>El fichero no indica ninguna unidad. ¿En qué unidad están sus valores?</translation>
    </message>
    <message>
        <source>Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):</source>
        <translation>Número de serie del registrador, para el protocolo de prueba (vacío: desconocido):</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht importiert: %1</source>
        <translation>El fichero no se importó: %1</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses Programms als Log ins Archiv übernehmen</source>
        <translation>Incorporar al archivo como registro los valores de otro registrador (tiempo;presión[;temperatura]) o un fichero CSV de este programa</translation>
    </message>
    <message>
        <source>Archiv – Import „%1“</source>
        <translation>Archivo – importación «%1»</translation>
    </message>
    <message>
        <source>Archiv – %1 – Import „%2“</source>
        <translation>Archivo – %1 – importación «%2»</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Libros de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Ficheros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Archiv-Export %1</source>
        <translation>Exportación del archivo %1</translation>
    </message>
    <message>
        <source>Arbeitsmappe speichern</source>
        <translation>Guardar libro</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsmappen wählen</source>
        <translation>Elegir la carpeta para los libros</translation>
    </message>
    <message>
        <source>%1 Logs in die Arbeitsmappe %2 geschrieben</source>
        <translation>%1 registros escritos en el libro %2</translation>
    </message>
    <message>
        <source>Arbeitsmappen geschrieben: %1, im Ordner %2</source>
        <translation>Libros escritos: %1, en la carpeta %2</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern</source>
        <translation>Guardar los registros seleccionados como ficheros CSV o libros de Excel</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals fehlt: Einträge wurden entfernt</source>
        <translation>Falta la entrada %1 del diario: se han quitado entradas</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals wurde verändert</source>
        <translation>La entrada %1 del diario se ha modificado</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder unterbrochen</source>
        <translation>La entrada %1 del diario no sigue a la anterior: la cadena se ha reordenado o interrumpido</translation>
    </message>
    <message>
        <source>%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt</source>
        <translation>%1 n.º %2 se ha modificado desde que la entrada %3 del diario lo registró</translation>
    </message>
    <message>
        <source>%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt</source>
        <translation>Falta %1 n.º %2, registrado por la entrada %3 del diario</translation>
    </message>
    <message>
        <source>%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben</source>
        <translation>%1 n.º %2 no figura en ninguna entrada del diario: escrito al margen del programa</translation>
    </message>
    <message>
        <source>%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme</source>
        <translation>%1 n.º %2: el fichero conservado ya no coincide con su suma de verificación</translation>
    </message>
    <message>
        <source>Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4</source>
        <translation>Diario: %1 entradas desde %2, sin interrupciones; última entrada %3, SHA-256 %4</translation>
    </message>
    <message>
        <source>Journal unterbrochen: %1</source>
        <translation>Diario interrumpido: %1</translation>
    </message>
    <message numerus="yes">
        <source>(und %n weitere Abweichung(en))</source>
        <translation>
            <numerusform>(y %n discrepancia más)</numerusform>
            <numerusform>(y %n discrepancias más)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 aus dem Archiv löschen?</source>
        <translation>¿Eliminar %1 del archivo?</translation>
    </message>
    <message>
        <source>Diese %1 Logs aus dem Archiv löschen?</source>
        <translation>¿Eliminar estos %1 registros del archivo?</translation>
    </message>
    <message>
        <source>Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie wann und warum gelöscht hat.</source>
        <translation>Los registros eliminados desaparecen de las listas pero siguen guardados; el diario registra quién los eliminó, cuándo y por qué.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Motivo de la eliminación (se registra en el diario):</translation>
    </message>
    <message numerus="yes">
        <source>%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>
            <numerusform>%n de los registros se archivó hace menos de %1 años y debe conservarse para la autoridad. ¿Eliminarlo de todos modos?</numerusform>
            <numerusform>%n de los registros se archivaron hace menos de %1 años y deben conservarse para la autoridad. ¿Eliminarlos de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Messstelle</source>
        <translation>sin punto de medida</translation>
    </message>
    <message>
        <source>Messstelle zuordnen</source>
        <translation>Asignar punto de medida</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto de medida</translation>
    </message>
    <message numerus="yes">
        <source>%n Log(s) zugeordnet</source>
        <translation>
            <numerusform>%n registro asignado</numerusform>
            <numerusform>%n registros asignados</numerusform>
        </translation>
    </message>
    <message>
        <source>Messstelle zuordnen…</source>
        <translation>Asignar punto de medida…</translation>
    </message>
    <message>
        <source>Anlagenregister…</source>
        <translation>Inventario de equipos…</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>%1: beschädigt – nicht gezeigt</source>
        <translation>%1: dañado – no se muestra</translation>
    </message>
    <message>
        <source>%1: ohne Datum – ab dem Anfang der Achse gezeigt</source>
        <translation>%1: sin fechas – se muestra desde el inicio del eje</translation>
    </message>
    <message>
        <source>%1: Uhrabweichung unbekannt – nicht verschoben</source>
        <translation>%1: desviación del reloj desconocida – sin desplazar</translation>
    </message>
    <message>
        <source>%1: von der Uhr des Computers gestempelt</source>
        <translation>%1: marcado con el reloj del ordenador</translation>
    </message>
    <message>
        <source>%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben</source>
        <translation>%1: reloj del equipo %2 s respecto al ordenador – desplazado %3 s</translation>
    </message>
    <message>
        <source>Archiv – Logs auf einer Zeitachse</source>
        <translation>Archivo – registros en un eje de tiempo</translation>
    </message>
    <message>
        <source>Auf einer Zeitachse</source>
        <translation>En un eje de tiempo</translation>
    </message>
    <message>
        <source>Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts verschoben</source>
        <translation>Mostrar los registros seleccionados en un gráfico, cada uno desplazado por la desviación del reloj de su equipo</translation>
    </message>
    <message>
        <source>Kalibrierungen…</source>
        <translation>Calibraciones…</translation>
    </message>
</context>
<context>
    <name>TfrmArchiveSettings</name>
    <message>
        <source>Archiv-Speicherort</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>Standarddatei: %1</source>
        <translation>Fichero predeterminado: %1</translation>
    </message>
    <message>
        <source>Andere Datei (SQLite):</source>
        <translation>Otro fichero (SQLite):</translation>
    </message>
    <message>
        <source>Durchsuchen…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>PostgreSQL-Server:</source>
        <translation>Servidor PostgreSQL:</translation>
    </message>
    <message>
        <source>Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder aus PGPASSWORD.</source>
        <translation>La contraseña no se introduce aquí: procede del fichero de contraseñas de PostgreSQL (~/.pgpass) o de PGPASSWORD.</translation>
    </message>
    <message>
        <source>Kein Archiv (heruntergeladene Logs werden nicht gespeichert)</source>
        <translation>Sin archivo (los registros descargados no se guardan)</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, solange sie gesetzt ist.</source>
        <translation>La variable de entorno VELKQVT_ARCHIVE está definida y determina el archivo mientras lo esté.</translation>
    </message>
    <message>
        <source>Archivdatei wählen</source>
        <translation>Elegir el fichero de archivo</translation>
    </message>
    <message>
        <source>Archivdateien (*.sqlite);;Alle Dateien (*)</source>
        <translation>Ficheros de archivo (*.sqlite);;Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Kein Archiv: heruntergeladene Logs werden nicht gespeichert.</source>
        <translation>Sin archivo: los registros descargados no se guardan.</translation>
    </message>
    <message>
        <source>Bitte eine Datei angeben.</source>
        <translation>Indique un fichero.</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>In Ordnung. Logs im Archiv: %1</source>
        <translation>Correcto. Registros en el archivo: %1</translation>
    </message>
    <message>
        <source>postgresql://benutzer@server:5432/datenbank</source>
        <translation>postgresql://usuario@servidor:5432/basededatos</translation>
    </message>
    <message>
        <source>Das Archiv wird geprüft …</source>
        <translation>Comprobando el archivo …</translation>
    </message>
</context>
<context>
    <name>TfrmCalibrations</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>El archivo está desactivado.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Letzte Prüfung</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Mayor error a la recepción</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>%1 – überfällig</source>
        <translation>%1 – vencida</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierprüfung.</source>
        <translation>El archivo de registros no contiene ninguna comprobación de calibración.</translation>
    </message>
    <message>
        <source>Geräte mit Kalibrierprüfung: %1 · überfällig: %2</source>
        <translation>Instrumentos con comprobación de calibración: %1 · vencidas: %2</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Historial de calibración de %1 %2</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Guardar certificado de calibración…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Das Archiv enthält diese Kalibrierung nicht mehr.</source>
        <translation>El archivo ya no contiene esta calibración.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).</source>
        <translation>La calibración %1 ya no es la que se guardó (registro o certificado modificado).</translation>
    </message>
    <message>
        <source>Kalibrierschein %1</source>
        <translation>Certificado de calibración %1</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Guardar certificado de calibración</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Ficheros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)</source>
        <translation>Certificado de calibración %1 guardado: %2 (SHA-256 %3)</translation>
    </message>
    <message>
        <source>Kalibrierungen</source>
        <translation>Calibraciones</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Historial…</translation>
    </message>
</context>
<context>
    <name>TfrmConfigInstrument</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>El instrumento no responde.</translation>
    </message>
    <message>
        <source>Fehler beim Ausschalten.</source>
        <translation>Error al apagar.</translation>
    </message>
    <message>
        <source>Upload ... %1 %</source>
        <translation>Carga ... %1 %</translation>
    </message>
    <message>
        <source>Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.</source>
        <translation>Los cambios marcados en rojo aún no se han escrito en el instrumento.</translation>
    </message>
    <message>
        <source>Log %1 wurde heruntergeladen, aber nicht exportiert.</source>
        <translation>El registro %1 se descargó, pero no se exportó.</translation>
    </message>
    <message>
        <source>Soll das Gerät ausgeschaltet werden?
Die Verbindung wird dabei beendet.</source>
        <translation>¿Apagar el instrumento?
Con ello se termina la conexión.</translation>
    </message>
    <message>
        <source>Gespeicherte Logs im Gerät: %1.</source>
        <translation>Registros guardados en el instrumento: %1.</translation>
    </message>
    <message>
        <source>Im Gerät können Logs gespeichert sein.</source>
        <translation>Puede haber registros guardados en el instrumento.</translation>
    </message>
    <message>
        <source>Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite Logger heruntergeladen werden?</source>
        <translation>Pueden perderse en la actualización del firmware. ¿Descargarlos antes en la página Registrador?</translation>
    </message>
    <message>
        <source>Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?
Die im Gerät gespeicherten Logs können dabei verloren gehen.</source>
        <translation>¿Actualizar el firmware del instrumento de la versión %1 a la versión %2?
Los registros guardados en el instrumento pueden perderse.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>&amp;Perfil</translation>
    </message>
    <message>
        <source>Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden</source>
        <translation>Guardar los parámetros como perfil o aplicar un perfil al instrumento</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gelesen werden.</source>
        <translation>No se pudo leer el perfil.</translation>
    </message>
    <message>
        <source>Profil anwenden</source>
        <translation>Aplicar perfil</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Perfiles (*.json);;Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Das Profil kann auf dieses Gerät nicht angewendet werden.</source>
        <translation>El perfil no se puede aplicar a este instrumento.</translation>
    </message>
    <message>
        <source>Profil &amp;speichern…</source>
        <translation>&amp;Guardar perfil…</translation>
    </message>
    <message>
        <source>Profil &amp;anwenden…</source>
        <translation>&amp;Aplicar perfil…</translation>
    </message>
    <message>
        <source>Das Gerät misst gerade %1.
Dieser Wert wird als Null übernommen: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Auf Null zurücksetzen?</source>
        <translation>El instrumento mide ahora %1.
Este valor pasa a ser el cero: todas las lecturas y registros siguientes indican %1 menos.

¿Poner a cero?</translation>
    </message>
    <message>
        <source>Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Tara einschalten?</source>
        <translation>Con la tara, %1 cuenta como cero: todas las lecturas y registros siguientes indican %1 menos.

¿Activar la tara?</translation>
    </message>
    <message>
        <source>Die neue Tara wurde nicht bestätigt; nichts geschrieben.</source>
        <translation>La nueva tara no se confirmó; no se escribió nada.</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung prüfen…</source>
        <translation>&amp;Comprobar calibración…</translation>
    </message>
    <message>
        <source>Prüfung durchführen…</source>
        <translation>Realizar una prueba…</translation>
    </message>
    <message>
        <source>Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser Seite durchführen: geführt, mit Protokoll</source>
        <translation>Realizar una prueba de presión o de estanqueidad según un programa de prueba con las lecturas de esta página: guiada, con protocolo</translation>
    </message>
    <message>
        <source>Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen</source>
        <translation>Comprobar el instrumento frente a una referencia, ajustarlo y emitir un certificado de calibración</translation>
    </message>
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>Las páginas de configuración de este instrumento llegarán con una versión posterior del programa.</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmo</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Apagar el instrumento</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Iniciar carga</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Reinicie el instrumento tras la actualización y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden.</source>
        <translation>Error al conectar.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>El firmware está actualizado.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>La actualización del firmware solo es posible a partir de la versión %1. Diríjase para ello a su distribuidor.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Actualización fallida</translation>
    </message>
    <message>
        <source>Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird gewartet, bis sie endet (höchstens %2 min).</source>
        <translation>El instrumento en %1 aún envía una transferencia anterior (una descarga interrumpida). Se espera hasta que termine (como máximo %2 min).</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Información del instrumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Denominación del instrumento</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Versión FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Versión HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Números de serie internos</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Tiempo de funcionamiento (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protección contra escritura</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Tecla Zero desactivada</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Tecla Menú desactivada</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Poner la presión a cero</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Pico mín.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Restablecer los picos</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Pico máx.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Valor de tara</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Rango de medida</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajuste</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Unidades definidas por el usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorla</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Iniciar carga</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Apagar el instrumento</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Error al conectar. Compruebe que el modo inalámbrico está activado en el instrumento y que el instrumento está al alcance.</translation>
    </message>
    <message>
        <source>Die Firmware-Versionen können nicht verglichen werden.</source>
        <translation>Las versiones de firmware no se pueden comparar.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>La actualización del firmware solo es posible a partir de la versión %1. Diríjase para ello a su distribuidor.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>El firmware está actualizado.</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Reinicie el instrumento tras la actualización y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Batterieladung zu niedrig, muss mindestens %1 % betragen.</source>
        <translation>Carga de la batería demasiado baja, debe ser al menos del %1 %.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Actualización fallida</translation>
    </message>
    <message>
        <source>Upload abgeschlossen</source>
        <translation>Carga finalizada</translation>
    </message>
    <message>
        <source>Keine Verbindung: der Pairing Code wurde abgelehnt.</source>
        <translation>Sin conexión: se rechazó el código de emparejamiento.</translation>
    </message>
    <message>
        <source>Keine Verbindung.</source>
        <translation>Sin conexión.</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densidad de SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Presión de SF6</translation>
    </message>
    <message>
        <source>Pairing-Fehler</source>
        <translation>Error de emparejamiento</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Error de conexión</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Información del instrumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Denominación del instrumento</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Versión FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Versión HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Números de serie internos</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Rechnerzeit übernehmen</source>
        <translation>Usar la hora del ordenador</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Tiempo de funcionamiento (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protección contra escritura</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Tecla Zero desactivada</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Tecla Menú desactivada</translation>
    </message>
    <message>
        <source>Gerät schreibgeschützt</source>
        <translation>Instrumento protegido contra escritura</translation>
    </message>
    <message>
        <source>Logger schreibgeschützt</source>
        <translation>Registrador protegido contra escritura</translation>
    </message>
    <message>
        <source>Justage-PIN</source>
        <translation>PIN de ajuste</translation>
    </message>
    <message>
        <source>Justage schreibgeschützt</source>
        <translation>Ajuste protegido contra escritura</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Poner la presión a cero</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Pico mín.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Restablecer los picos</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Pico máx.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Valor de tara</translation>
    </message>
    <message>
        <source>kg/dm³</source>
        <translation>kg/dm³</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Rango de medida</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajuste</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Unidades definidas por el usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
</context>
<context>
    <name>TfrmDeviceConfig</name>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>¿Seguro que desea cancelar la transferencia en curso?</translation>
    </message>
    <message>
        <source>Trotzdem schließen?</source>
        <translation>¿Cerrar de todos modos?</translation>
    </message>
</context>
<context>
    <name>TfrmExportSettings</name>
    <message>
        <source>Export-Einstellungen</source>
        <translation>Configuración de exportación</translation>
    </message>
    <message>
        <source>Dezimaltrennzeichen</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Separador de columnas</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stunden über 24 hinaus weiterzählen</source>
        <translation>Seguir contando las horas más allá de 24</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn, z. B. 49:59:40.000 statt 01:59:40.000</source>
        <translation>Tiempo desde el inicio del registro, p. ej. 49:59:40.000 en lugar de 01:59:40.000</translation>
    </message>
    <message>
        <source>Fehlerwerte als leere Felder</source>
        <translation>Lecturas erróneas como campos vacíos</translation>
    </message>
    <message>
        <source>Messwerte, die das Gerät als Fehler gespeichert hat, bleiben in der Datei leer statt mit dem gespeicherten Wert (meist 0)</source>
        <translation>Las lecturas que el instrumento guardó como error quedan vacías en el fichero en lugar de llevar el valor guardado (normalmente 0)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>CSV-Datei (.csv)</source>
        <translation>Fichero CSV (.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (.xlsx)</source>
        <translation>Libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Alle gewählten Logs in eine Arbeitsmappe, ein Blatt je Log</source>
        <translation>Todos los registros seleccionados en un libro, una hoja por registro</translation>
    </message>
    <message>
        <source>Sonst wird jeder Log in eine Datei für sich geschrieben</source>
        <translation>Si no, cada registro se escribe en un fichero propio</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>ANSI-Codepage (wie bisher)</source>
        <translation>Página de códigos ANSI (como hasta ahora)</translation>
    </message>
    <message>
        <source>UTF-8 mit Byte-Order-Mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>Zeitstempel nach ISO 8601 mit Zeitzone</source>
        <translation>Marcas de tiempo según ISO 8601 con zona horaria</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit wie 2026-03-03T08:00:00.000+01:00, mit dem Versatz, den dieser Computer zu der Zeit hatte; Zeiten ab Log-Beginn ohne Datum bleiben im Zeitformat</source>
        <translation>Fecha y hora como 2026-03-03T08:00:00.000+01:00, con el desfase que tenía este ordenador en ese momento; los tiempos desde el inicio de un registro sin fecha conservan el formato de hora</translation>
    </message>
</context>
<context>
    <name>TfrmFileDownload</name>
    <message>
        <source>Datei wird heruntergeladen...</source>
        <translation>Descargando fichero...</translation>
    </message>
    <message>
        <source>Die neue Version liegt im Ordner %1</source>
        <translation>La nueva versión está en la carpeta %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Download fehlgeschlagen</source>
        <translation>Descarga fallida</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Iniciando descarga...</translation>
    </message>
    <message>
        <source>Entpacken der heruntergeladenen Datei fehlgeschlagen</source>
        <translation>Error al descomprimir el fichero descargado</translation>
    </message>
    <message>
        <source>Die neue Version wird entpackt...</source>
        <translation>Descomprimiendo la nueva versión...</translation>
    </message>
</context>
<context>
    <name>TfrmFirmwarePage</name>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Aktuelle Firmware-Version</source>
        <translation>Versión actual del firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Iniciar carga</translation>
    </message>
    <message>
        <source>Neueste Firmware-Version</source>
        <translation>Última versión del firmware</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Achtung! Loggerdaten werden bei einem Firmware-Update gelöscht. Bitte bei Bedarf zunächst sichern.</source>
        <translation>¡Atención! Una actualización del firmware borra los datos del registrador. Guárdelos antes si es necesario.</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmLiveTest</name>
    <message>
        <source>Prüfung durchführen</source>
        <translation>Realizar una prueba</translation>
    </message>
    <message>
        <source>Prüfung starten</source>
        <translation>Iniciar la prueba</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Druck steht – jetzt beginnen</source>
        <translation>Presión estable – empezar ahora</translation>
    </message>
    <message>
        <source>Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des Druckaufbaus zeigt.</source>
        <translation>La primera fase empieza ahora, no donde la curva de presión muestra el final de la presurización.</translation>
    </message>
    <message>
        <source>Prüfung abbrechen…</source>
        <translation>Cancelar la prueba…</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Protocolo…</translation>
    </message>
    <message>
        <source>Bitte ein Prüfprogramm wählen.</source>
        <translation>Elija un programa de prueba.</translation>
    </message>
    <message>
        <source>Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten.</source>
        <translation>El instrumento aún no ha enviado ninguna presión; espere un momento.</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: %1</source>
        <translation>El instrumento no responde: %1</translation>
    </message>
    <message>
        <source>Die Prüfung kann so nicht durchgeführt werden.

%1</source>
        <translation>La prueba no se puede realizar así.

%1</translation>
    </message>
    <message>
        <source>Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1</source>
        <translation>Las lecturas de la prueba no se guardan en el archivo: %1</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>La prueba se ha cancelado.</translation>
    </message>
    <message>
        <source>Die Prüfung ist beendet.</source>
        <translation>La prueba ha terminado.</translation>
    </message>
    <message>
        <source>Druckaufbau: %1</source>
        <translation>Presurización: %1</translation>
    </message>
    <message>
        <source>Phase %1 von %2: %3</source>
        <translation>Fase %1 de %2: %3</translation>
    </message>
    <message>
        <source> (verlängert)</source>
        <translation> (prolongada)</translation>
    </message>
    <message>
        <source>Warten auf Messwerte…</source>
        <translation>Esperando lecturas…</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>faltan %1</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine Lücke über %1 macht die Phase ungültig.</source>
        <translation>El instrumento no responde: el reloj de la prueba se detiene hasta que vuelva a responder. Un hueco de más de %1 invalida la fase.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>se omite</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Die Messwerte werden im Archiv abgelegt…</source>
        <translation>Las lecturas se están guardando en el archivo…</translation>
    </message>
    <message>
        <source>Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht fortgesetzt werden.</source>
        <translation>¿Cancelar la prueba? Se guarda en el archivo como cancelada y no se puede continuar.</translation>
    </message>
    <message>
        <source>Die abgelegte Aufzeichnung kann nicht gelesen werden: %1</source>
        <translation>No se puede leer la grabación guardada: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Protocolo de prueba</translation>
    </message>
</context>
<context>
    <name>TfrmLoggerPage</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Anzahl Logs</source>
        <translation>Número de registros</translation>
    </message>
    <message>
        <source>Logger-Speicher</source>
        <translation>Memoria del registrador</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Intervalo de registro (s)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Letzten Log löschen</source>
        <translation>Eliminar el último registro</translation>
    </message>
    <message>
        <source>Alle Logs löschen</source>
        <translation>Eliminar todos los registros</translation>
    </message>
    <message>
        <source>Log-Daten</source>
        <translation>Datos del registro</translation>
    </message>
    <message>
        <source>Log-Auswahl</source>
        <translation>Selección de registro</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Stopzeit</source>
        <translation>Hora de parada</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Interne Seriennummer</source>
        <translation>Número de serie interno</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Tara zu Beginn</source>
        <translation>Tara al inicio</translation>
    </message>
    <message>
        <source>Dichte zu Beginn</source>
        <translation>Densidad al inicio</translation>
    </message>
    <message>
        <source>Zero zu Beginn</source>
        <translation>Cero al inicio</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Druckeinheit</source>
        <translation>Unidad de presión</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Mensurando</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor benutzerdef. Einheit</source>
        <translation>Factor de conversión de la unidad de usuario</translation>
    </message>
    <message>
        <source>Name benutzerdef. Einheit</source>
        <translation>Nombre de la unidad de usuario</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nombre del registro</translation>
    </message>
    <message>
        <source>Rechtsklick für Optionen</source>
        <translation>Clic derecho para opciones</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>N.º del punto de medida</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Aktualisieren (F5)</source>
        <translation>Actualizar (F5)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Cancelar la descarga</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Archiv…</source>
        <translation>Archivo…</translation>
    </message>
    <message>
        <source>Die gespeicherten Logs aller Geräte zeigen</source>
        <translation>Mostrar los registros guardados de todos los instrumentos</translation>
    </message>
    <message>
        <source>Anzahl Datensätze</source>
        <translation>Número de conjuntos de datos</translation>
    </message>
    <message>
        <source>Alle Datensätze des Logs: Messwerte, Temperaturen, Minima, Maxima, Nullpunkt und Marken. Die Liste zeigt davon die Messwerte, eine Zeile je Messwert.</source>
        <translation>Todos los conjuntos de datos del registro: lecturas, temperaturas, mínimos, máximos, cero y marcas. La lista muestra de ellos las lecturas, una fila por lectura.</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>%1 conjuntos de datos</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densidad de SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Presión de SF6</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Unidad de densidad</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Liste (%1 Werte)</source>
        <translation>Lista (%1 valores)</translation>
    </message>
    <message>
        <source>Den gezeigten Log als CSV-Datei oder Excel-Arbeitsmappe speichern</source>
        <translation>Guardar el registro mostrado como fichero CSV o libro de Excel</translation>
    </message>
    <message>
        <source>Export …</source>
        <translation>Exportar …</translation>
    </message>
</context>
<context>
    <name>TfrmProtocol</name>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Protocolo de prueba</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Empresa</translation>
    </message>
    <message>
        <source>P&amp;rüfer</source>
        <translation>&amp;Técnico</translation>
    </message>
    <message>
        <source>&amp;Kunde</source>
        <translation>C&amp;liente</translation>
    </message>
    <message>
        <source>Anlage / &amp;Ort</source>
        <translation>&amp;Instalación / lugar</translation>
    </message>
    <message>
        <source>Prüf&amp;objekt</source>
        <translation>&amp;Objeto de prueba</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle des Prüfzeitraums</source>
        <translation>Tabla de &amp;valores del periodo de prueba</translation>
    </message>
    <message>
        <source>Sc&amp;hrittweite der Tabelle</source>
        <translation>&amp;Paso de la tabla</translation>
    </message>
    <message>
        <source>&amp;PDF speichern…</source>
        <translation>Guardar &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>Imp&amp;rimir…</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei der Werte daneben speichern</source>
        <translation>Guardar al lado los valores como &amp;fichero CSV</translation>
    </message>
    <message>
        <source>Die Werte des Logs als CSV-Datei neben dem PDF (gleicher Name, .csv); das Protokoll nennt ihre SHA-256, so kann der Empfänger die Daten prüfen.</source>
        <translation>Los valores del registro como fichero CSV junto al PDF (mismo nombre, .csv); el protocolo indica su SHA-256, así el destinatario puede comprobar los datos.</translation>
    </message>
</context>
<context>
    <name>TfrmRegister</name>
    <message>
        <source>Schaltfeld</source>
        <translation>Celda de aparamenta</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Tubería de gas</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Tramo de tubería de agua</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>El archivo está desactivado.</translation>
    </message>
    <message>
        <source>SF6-Gasraum, %1 kg</source>
        <translation>Compartimento de gas SF6, %1 kg</translation>
    </message>
    <message>
        <source>Leitung, %1 l</source>
        <translation>Tubería, %1 l</translation>
    </message>
    <message>
        <source>%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg</source>
        <translation>%1: %2 puntos de medida; carga de SF6 %3 kg, añadido %4 kg, recuperado %5 kg</translation>
    </message>
    <message>
        <source>Eine Messstelle wählen, um ihre Einträge zu sehen.</source>
        <translation>Elija un punto de medida para ver sus entradas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2): Leitung, Volumen %3 l, %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (n.º %2): tubería, volumen %3 l, %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (n.º %2) · %3 · carga nominal %4 kg · densidad de llenado asignada %5 kg/m³ · alarma a %6 kg/m³</translation>
    </message>
    <message>
        <source>Nachgefüllt %1 kg · zurückgewonnen %2 kg</source>
        <translation>Añadido %1 kg · recuperado %2 kg</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Tasa de fuga anual (%/año): %1</translation>
    </message>
    <message>
        <source>Alarmdichte voraussichtlich erreicht am &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Densidad de alarma alcanzada previsiblemente el &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Con la tendencia actual la densidad de alarma no es previsible</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Zugeordnete Logs: %1</source>
        <translation>Registros asignados: %1</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corregido por el n.º %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corrige el n.º %1: %2</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>recuperado</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>estanco</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>con fuga</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto de medida</translation>
    </message>
    <message>
        <source>SF6-Gasraum</source>
        <translation>Compartimento de gas SF6</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Tubería</translation>
    </message>
    <message>
        <source>Tag des Geräts</source>
        <translation>Etiqueta del instrumento</translation>
    </message>
    <message>
        <source>Nennfüllmenge (kg)</source>
        <translation>Carga nominal (kg)</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte (kg/m³)</source>
        <translation>Densidad de llenado asignada (kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte (kg/m³)</source>
        <translation>Densidad de alarma (kg/m³)</translation>
    </message>
    <message>
        <source>Volumen (l)</source>
        <translation>Volumen (l)</translation>
    </message>
    <message>
        <source>Werkstoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge (kg)</source>
        <translation>Cantidad (kg)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Botella</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Grund der Korrektur</source>
        <translation>Motivo de la corrección</translation>
    </message>
    <message>
        <source>Gas nachgefüllt</source>
        <translation>Gas añadido</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen</source>
        <translation>Gas recuperado</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung</source>
        <translation>Control de fugas</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Undicht</source>
        <translation>Con fuga</translation>
    </message>
    <message>
        <source>Leckrate (%/Jahr)</source>
        <translation>Tasa de fuga (%/año)</translation>
    </message>
    <message>
        <source>Dichte bei 20 °C (kg/m³)</source>
        <translation>Densidad a 20 °C (kg/m³)</translation>
    </message>
    <message>
        <source>Protokoll im Archiv (Nr.)</source>
        <translation>Protocolo en el archivo (n.º)</translation>
    </message>
    <message>
        <source>Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.</source>
        <translation>La entrada %1 ya está corregida; corrija la versión vigente.</translation>
    </message>
    <message>
        <source>Eintrag %1 korrigieren</source>
        <translation>Corregir la entrada %1</translation>
    </message>
    <message>
        <source>Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält fest, wer ihn wann und warum gelöscht hat.</source>
        <translation>¿Eliminar la entrada %1? Desaparece del inventario pero sigue guardada; el diario registra quién la eliminó, cuándo y por qué.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Motivo de la eliminación (se registra en el diario):</translation>
    </message>
    <message>
        <source>Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>La entrada del %1 tiene menos de %2 años y debe conservarse para la autoridad. ¿Eliminarla de todos modos?</translation>
    </message>
    <message>
        <source>Anlagenregister</source>
        <translation>Inventario de equipos</translation>
    </message>
    <message>
        <source>Registerauszug speichern</source>
        <translation>Guardar extracto del inventario</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Ficheros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Archiv konnte nicht gelesen werden.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Registerauszug geschrieben: %1 (Journal Eintrag %2)</source>
        <translation>Extracto del inventario escrito: %1 (entrada del diario %2)</translation>
    </message>
    <message>
        <source>Standort / Objekt / Messstelle</source>
        <translation>Emplazamiento / objeto / punto de medida</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Cantidad kg</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Tasa de fuga %/año</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Densidad kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Standort…</source>
        <translation>Emplazamiento…</translation>
    </message>
    <message>
        <source>Objekt…</source>
        <translation>Objeto…</translation>
    </message>
    <message>
        <source>Messstelle…</source>
        <translation>Punto de medida…</translation>
    </message>
    <message>
        <source>Gas nachgefüllt…</source>
        <translation>Gas añadido…</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen…</source>
        <translation>Gas recuperado…</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung…</source>
        <translation>Control de fugas…</translation>
    </message>
    <message>
        <source>Korrigieren…</source>
        <translation>Corregir…</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Registerauszug…</source>
        <translation>Extracto del inventario…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmRegisterEntry</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>falta</translation>
    </message>
</context>
<context>
    <name>TfrmSprache</name>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Sprache der Programmoberfläche:</source>
        <translation>Elija el idioma de la interfaz del programa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quvatra</source>
        <translation>Quvatra</translation>
    </message>
    <message>
        <source>Hier klicken, um das Update herunterzuladen</source>
        <translation>Haga clic aquí para descargar la actualización</translation>
    </message>
    <message>
        <source>Neue Version %1 verfügbar</source>
        <translation>Nueva versión %1 disponible</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>&amp;Archiv…</source>
        <translation>&amp;Archivo…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichero</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Sprache…</source>
        <translation>&amp;Idioma…</translation>
    </message>
    <message>
        <source>Archiv-Speicher&amp;ort…</source>
        <translation>&amp;Ubicación del archivo…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der &amp;Prüfprogramme…</source>
        <translation>Carpeta compartida de los &amp;programas de prueba…</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)</source>
        <translation>Carpeta compartida de los programas de prueba (Cancelar: ninguna)</translation>
    </message>
    <message>
        <source>Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?</source>
        <translation>¿Dejar de usar una carpeta compartida de programas de prueba (hasta ahora %1)?</translation>
    </message>
    <message>
        <source>Messplatz …</source>
        <translation>Puesto de medida …</translation>
    </message>
    <message>
        <source>Mehrere Geräte zugleich auf einer Zeitachse</source>
        <translation>Varios instrumentos a la vez en un mismo eje de tiempo</translation>
    </message>
    <message>
        <source>&amp;Messplatz…</source>
        <translation>&amp;Puesto de medida…</translation>
    </message>
    <message>
        <source>Kein Bluetooth-Adapter verfügbar.</source>
        <translation>No hay ningún adaptador Bluetooth disponible.</translation>
    </message>
</context>
<context>
    <name>TfrmWorkplace</name>
    <message>
        <source>Messplatz</source>
        <translation>Puesto de medida</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen …</source>
        <translation>Añadir Tesmo …</translation>
    </message>
    <message>
        <source>Bluetooth-Gerät hinzufügen …</source>
        <translation>Añadir instrumento Bluetooth …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Konfiguration …</source>
        <translation>Configuración …</translation>
    </message>
    <message>
        <source>Wiederverbinden anhalten</source>
        <translation>Detener la reconexión</translation>
    </message>
    <message>
        <source>Alle Uhren stellen …</source>
        <translation>Poner en hora todos los relojes …</translation>
    </message>
    <message>
        <source>Diagramme:</source>
        <translation>Gráficos:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Aufzeichnen …</source>
        <translation>Grabar …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>je Messgröße</source>
        <translation>por magnitud</translation>
    </message>
    <message>
        <source>je Gerät</source>
        <translation>por instrumento</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Messplatz.</source>
        <translation>%1 ya forma parte del puesto de medida.</translation>
    </message>
    <message>
        <source>Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden.</source>
        <translation>Un instrumento de la grabación en curso solo puede quitarse cuando esta haya terminado.</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen</source>
        <translation>Añadir Tesmo</translation>
    </message>
    <message>
        <source>Anschluss:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt.</source>
        <translation>Ningún instrumento conectado tiene un reloj que se pueda poner en hora.</translation>
    </message>
    <message>
        <source>Die Uhren dieser Geräte auf die Zeit des Computers stellen?
%1</source>
        <translation>¿Poner los relojes de estos instrumentos a la hora del ordenador?
%1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1</source>
        <translation>Grabación terminada: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)</source>
        <translation>Grabación terminada: %1; en el archivo de registros como el conjunto «%2» (%3 grabaciones)</translation>
    </message>
    <message>
        <source>Messplatz %1</source>
        <translation>Puesto de medida %1</translation>
    </message>
    <message>
        <source>Das Intervall ändert sich erst nach dem Ende der Aufzeichnung.</source>
        <translation>El intervalo cambia solo cuando haya terminado la grabación.</translation>
    </message>
    <message>
        <source>Wieder verbinden</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Terminar la grabación</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1</source>
        <translation>● Grabando: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung beenden und den Messplatz schließen?</source>
        <translation>¿Terminar la grabación y cerrar el puesto de medida?</translation>
    </message>
</context>
<context>
    <name>UnpackZip</name>
    <message>
        <source>Zu viele Einträge im Archiv</source>
        <translation>Demasiadas entradas en el paquete</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad im Archiv: %1</source>
        <translation>Ruta no permitida en el paquete: %1</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Archiv: %1</source>
        <translation>Enlace simbólico en el paquete: %1</translation>
    </message>
    <message>
        <source>Eintrag ohne Größenangabe im Archiv: %1</source>
        <translation>Entrada sin tamaño en el paquete: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß</source>
        <translation>El paquete es demasiado grande</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicherplatz zum Entpacken (%1 MiB nötig, %2 MiB frei)</source>
        <translation>No hay espacio libre suficiente para descomprimir (se necesitan %1 MiB, hay %2 MiB libres)</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Zielordner: %1</source>
        <translation>Enlace simbólico en la carpeta de destino: %1</translation>
    </message>
    <message>
        <source>Ein Eintrag im Archiv ist größer als angegeben: %1</source>
        <translation>Una entrada del paquete es mayor de lo que declara: %1</translation>
    </message>
</context>
<context>
    <name>WriteProtection</name>
    <message>
        <source>PIN-Änderung</source>
        <translation>Cambio de PIN</translation>
    </message>
    <message>
        <source>Bitte einen neuen PIN-Code eingeben:</source>
        <translation>Introduzca un código PIN nuevo:</translation>
    </message>
    <message>
        <source>Kein PIN-Code eingegeben.</source>
        <translation>No se ha introducido ningún código PIN.</translation>
    </message>
    <message>
        <source>Änderung des PIN-Codes fehlgeschlagen.</source>
        <translation>Error al cambiar el código PIN.</translation>
    </message>
    <message>
        <source>PIN-Code wurde geändert.</source>
        <translation>Se ha cambiado el código PIN.</translation>
    </message>
</context>
<context>
    <name>tAppUtils</name>
    <message>
        <source>(Keine Versionsinfo)</source>
        <translation>(Sin información de versión)</translation>
    </message>
    <message>
        <source>Der Bezeichner &quot;%1&quot; verstößt gegen die Namensregeln für Bezeichner. Das Programm wird beendet. Bitte wenden Sie sich an den Entwickler.</source>
        <translation>El identificador &quot;%1&quot; infringe las reglas de nombres de identificadores. El programa se cerrará. Diríjase al desarrollador.</translation>
    </message>
    <message>
        <source>VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis es wieder antwortet) und starten Sie VELK-QVT dann erneut.</source>
        <translation>VELK-QVT ya se está ejecutando pero no responde. Cierre el programa en ejecución (o espere a que vuelva a responder) y vuelva a iniciar VELK-QVT.</translation>
    </message>
</context>
<context>
    <name>tArchiveLocation</name>
    <message>
        <source>keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1</source>
        <translation>no es una dirección de PostgreSQL (postgresql://[usuario@]servidor[:puerto]/basededatos): %1</translation>
    </message>
    <message>
        <source>die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)</source>
        <translation>la dirección del archivo no puede contener una contraseña (use PGPASSWORD o ~/.pgpass)</translation>
    </message>
    <message>
        <source>unbekannte Archivadresse: %1</source>
        <translation>dirección de archivo desconocida: %1</translation>
    </message>
    <message>
        <source>keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine PostgreSQL-Adresse)</source>
        <translation>no es un fichero de archivo: %1 (un archivo es una ruta de fichero o una dirección de PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>tArchiveTableModel</name>
    <message>
        <source>Gerät</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto de medida</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nombre del registro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Número de valores</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Grabación de los valores en directo</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Archivado el</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Suma de verificación recalculada al pasar el archivo al nuevo formato</translation>
    </message>
    <message>
        <source>ein Feld seines Eintrags ist länger, als das Programm es schreibt</source>
        <translation>un campo de su entrada es más largo de lo que el programa lo escribe</translation>
    </message>
    <message>
        <source>sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein</source>
        <translation>su cabecera ya no coincide con su suma de verificación</translation>
    </message>
    <message>
        <source>seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein</source>
        <translation>sus valores ya no coinciden con su suma de verificación</translation>
    </message>
    <message>
        <source>die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr</source>
        <translation>la suma de verificación guardada del registro completo ya no coincide</translation>
    </message>
    <message>
        <source>Beschädigt: %1</source>
        <translation>Dañado: %1</translation>
    </message>
    <message>
        <source>Import „%1“</source>
        <translation>Importación «%1»</translation>
    </message>
    <message>
        <source>Messplatz-Aufzeichnung „%1“</source>
        <translation>Grabación del puesto de medida «%1»</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Desviación del reloj</translation>
    </message>
</context>
<context>
    <name>tArchiveWorker</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>El archivo está desactivado.</translation>
    </message>
</context>
<context>
    <name>tCOMPort</name>
    <message>
        <source>Der Anschluss %1 ist keinem Gerät zugeordnet.</source>
        <translation>El puerto %1 no está asignado a ningún instrumento.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein; nach dem Aufnehmen in die Gruppe neu anmelden.</source>
        <translation>Sin permiso para el puerto %1 (%2). El usuario debe ser miembro del grupo &quot;dialout&quot;; tras añadirlo al grupo, vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist nicht vorhanden.</source>
        <translation>El puerto %1 (%2) no existe.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.</source>
        <translation>El puerto %1 (%2) ya lo está usando otro programa.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht geöffnet werden: %3</source>
        <translation>No se puede abrir el puerto %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht reserviert werden: %3</source>
        <translation>No se puede reservar el puerto %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht eingestellt werden: %3</source>
        <translation>No se puede configurar el puerto %1 (%2): %3</translation>
    </message>
    <message>
        <source>RTS kann nicht gesetzt werden: %1</source>
        <translation>No se puede activar RTS: %1</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: %2</source>
        <translation>Error al escribir en COM%1: %2</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 abgebrochen: das Programm wird beendet</source>
        <translation>Escritura en COM%1 abandonada: el programa se está cerrando</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an</source>
        <translation>Error al escribir en COM%1: el puerto no acepta datos</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen</source>
        <translation>Error al escribir en COM%1: la conexión con el instrumento está interrumpida</translation>
    </message>
    <message>
        <source>Lesen von COM%1 fehlgeschlagen: %2</source>
        <translation>Error al leer de COM%1: %2</translation>
    </message>
    <message>
        <source>Baudrate %1 wird nicht unterstützt</source>
        <translation>La velocidad de %1 baudios no es compatible</translation>
    </message>
    <message>
        <source>%1 Datenbits werden nicht unterstützt</source>
        <translation>%1 bits de datos no son compatibles</translation>
    </message>
    <message>
        <source>Unbekannte Parität</source>
        <translation>Paridad desconocida</translation>
    </message>
    <message>
        <source>1,5 Stoppbits nur mit 5 Datenbits möglich</source>
        <translation>1,5 bits de parada solo son posibles con 5 bits de datos</translation>
    </message>
    <message>
        <source>Unbekannte Stoppbits</source>
        <translation>Bits de parada desconocidos</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist keine serielle Schnittstelle.</source>
        <translation>El puerto %1 (%2) no es un puerto serie.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.</source>
        <translation>El puerto %1 (%2) es el terminal de una sesión en curso, no un instrumento.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: Simulator neu starten).</source>
        <translation>El puerto %1 (%2) sigue reservado para un programa que ya no se ejecuta. Desconecte brevemente el instrumento del ordenador (un puerto simulado: reinicie el simulador).</translation>
    </message>
</context>
<context>
    <name>tCalibrationCertificate</name>
    <message>
        <source>Kalibrierschein Nr. %1</source>
        <translation>Certificado de calibración n.º %1</translation>
    </message>
    <message>
        <source>Seite %1 / %2</source>
        <translation>Página %1 / %2</translation>
    </message>
    <message>
        <source>SHA-256 der Ablesungen: %1</source>
        <translation>SHA-256 de las lecturas: %1</translation>
    </message>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · creado %2</translation>
    </message>
    <message>
        <source>Prüfpunkt
%1</source>
        <translation>Punto de prueba
%1</translation>
    </message>
    <message>
        <source>Referenz
%1</source>
        <translation>Referencia
%1</translation>
    </message>
    <message>
        <source>Prüfling
%1</source>
        <translation>Instrumento
%1</translation>
    </message>
    <message>
        <source>Abw. auf
%1</source>
        <translation>Error asc.
%1</translation>
    </message>
    <message>
        <source>Abw. ab
%1</source>
        <translation>Error desc.
%1</translation>
    </message>
    <message>
        <source>Abw.
% Spanne</source>
        <translation>Error
% del span</translation>
    </message>
    <message>
        <source>Hysterese
%1</source>
        <translation>Histéresis
%1</translation>
    </message>
    <message>
        <source>Wiederh.
%1</source>
        <translation>Repetib.
%1</translation>
    </message>
    <message>
        <source>U (k = 2)
%1</source>
        <translation>U (k = 2)
%1</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Ablesungen</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Größte Abweichung</source>
        <translation>Error máximo</translation>
    </message>
    <message>
        <source>%1 %2 (Toleranz ±%3 %2)</source>
        <translation>%1 %2 (tolerancia ±%3 %2)</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Recta de mínimos cuadrados</translation>
    </message>
    <message>
        <source>Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3</source>
        <translation>Pendiente %1, ordenada %2 %3; quedaría como máximo %4 %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Urteil nach Justage</source>
        <translation>Resultado tras el ajuste</translation>
    </message>
    <message>
        <source>Urteil bei Eingang</source>
        <translation>Resultado a la recepción</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Lugar, fecha</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Firma %1</translation>
    </message>
    <message>
        <source>Kalibrierschein</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1</source>
        <translation>Comprobación de un manómetro digital frente a una referencia · n.º %1</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Encargo</translation>
    </message>
    <message>
        <source>Kalibrierstelle</source>
        <translation>Laboratorio de calibración</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Durchgeführt von</source>
        <translation>Realizado por</translation>
    </message>
    <message>
        <source>Kalibriergegenstand</source>
        <translation>Objeto calibrado</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Rango de medida</translation>
    </message>
    <message>
        <source>Genauigkeit laut Gerät</source>
        <translation>Exactitud según el instrumento</translation>
    </message>
    <message>
        <source>%1 % der Spanne</source>
        <translation>%1 % del span</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung laut Gerät</source>
        <translation>Última calibración según el instrumento</translation>
    </message>
    <message>
        <source>Zustand bei Eingang</source>
        <translation>Estado a la recepción</translation>
    </message>
    <message>
        <source>betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4</source>
        <translation>en funcionamiento, ajuste offset %1 %2, span %3; resultado a la recepción: %4</translation>
    </message>
    <message>
        <source>Referenz und Rückführung</source>
        <translation>Referencia y trazabilidad</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>%1 (Werte von Hand eingegeben)</source>
        <translation>%1 (valores introducidos a mano)</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Certificado de calibración de la referencia</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit (k = 2)</source>
        <translation>Incertidumbre expandida (k = 2)</translation>
    </message>
    <message>
        <source>%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, rechteckverteilt)</source>
        <translation>%1 %2 (de la exactitud de la referencia, %3 % del span, distribución rectangular)</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung der Referenz</source>
        <translation>Última calibración de la referencia</translation>
    </message>
    <message>
        <source>Die Rückführung auf nationale Normale ist durch den Kalibrierschein der Referenz belegt.</source>
        <translation>La trazabilidad a patrones nacionales la acredita el certificado de calibración de la referencia.</translation>
    </message>
    <message>
        <source>Verfahren und Bedingungen</source>
        <translation>Método y condiciones</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am Messbereichsende %6 s</source>
        <translation>%1: %2 precargas, %3 puntos de prueba, %4 series, espera %5 s, al final del rango %6 s</translation>
    </message>
    <message>
        <source>Stabilität</source>
        <translation>Estabilidad</translation>
    </message>
    <message>
        <source>Temperatur des Prüflings</source>
        <translation>Temperatura del instrumento</translation>
    </message>
    <message>
        <source>Datum der Kalibrierung</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Entscheidungsregel</source>
        <translation>Regla de decisión</translation>
    </message>
    <message>
        <source>Ergebnis bei Eingang (as found)</source>
        <translation>Resultado a la recepción (as found)</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Offset vorher / berechnet</source>
        <translation>Offset antes / calculado</translation>
    </message>
    <message>
        <source>Spanne vorher / berechnet</source>
        <translation>Span antes / calculado</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>%1: Offset %2 %3, Spanne %4</source>
        <translation>%1: offset %2 %3, span %4</translation>
    </message>
    <message>
        <source>nein (%1)</source>
        <translation>no (%1)</translation>
    </message>
    <message>
        <source>Ergebnis nach Justage (as left)</source>
        <translation>Resultado tras el ajuste (as left)</translation>
    </message>
    <message>
        <source>Gesamturteil</source>
        <translation>Resultado global</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig</source>
        <translation>Próxima calibración</translation>
    </message>
    <message>
        <source>Ablesungen (SHA-256)</source>
        <translation>Lecturas (SHA-256)</translation>
    </message>
    <message>
        <source>Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv abgelegt.</source>
        <translation>Los resultados se refieren solo al objeto calibrado en el momento de la calibración. Las lecturas se guardan con este certificado en el archivo de registros.</translation>
    </message>
    <message>
        <source>Der Kalibrierschein kann nicht gezeichnet werden.</source>
        <translation>No se puede dibujar el certificado de calibración.</translation>
    </message>
</context>
<context>
    <name>tCalibrationCheck</name>
    <message>
        <source>Hysterese %1 bei %2 %3 größer als die Toleranz %4</source>
        <translation>histéresis %1 en %2 %3 mayor que la tolerancia %4</translation>
    </message>
    <message>
        <source>Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4</source>
        <translation>error %1 en %2 %3 fuera de la tolerancia ±%4</translation>
    </message>
    <message>
        <source>nicht an jedem Prüfpunkt gemessen</source>
        <translation>no medido en todos los puntos de prueba</translation>
    </message>
    <message>
        <source>Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit</source>
        <translation>error dentro de la tolerancia, pero en la banda de guarda de la incertidumbre</translation>
    </message>
    <message>
        <source>jede Abweichung und Hysterese innerhalb der Toleranz</source>
        <translation>todo error e histéresis dentro de la tolerancia</translation>
    </message>
    <message>
        <source>Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine Aussage</source>
        <translation>banda de guarda: superada hasta tolerancia − U, no superada por encima de la tolerancia, sin declaración entre ambas</translation>
    </message>
    <message>
        <source>einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht angerechnet)</source>
        <translation>aceptación simple: superada donde el error está dentro de la tolerancia (U indicada, no considerada)</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>superada</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>no superada</translation>
    </message>
    <message>
        <source>keine Aussage</source>
        <translation>sin declaración</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch addiert.</source>
        <translation>Incertidumbre expandida U (k = 2) por punto a partir de: incertidumbre de la referencia (su U / 2), resolución, repetibilidad e histéresis del instrumento (cada una rectangular, anchura / (2·√3)), sumadas en cuadratura.</translation>
    </message>
    <message>
        <source>Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die Tara in den Offset. Bitte die Tara ausschalten.</source>
        <translation>La tara está activada (%L1 %2): los errores serían los de la diferencia y un ajuste llevaría la tara al offset. Desactive la tara.</translation>
    </message>
</context>
<context>
    <name>tCalibrationHistoryTable</name>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Mayor error a la recepción</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Justiert</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.</source>
        <translation>No se sabe cuándo toca la próxima calibración.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1 – überfällig.</source>
        <translation>Próxima calibración el %1 – vencida.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1.</source>
        <translation>Próxima calibración el %1.</translation>
    </message>
    <message>
        <source>verändert</source>
        <translation>modificado</translation>
    </message>
</context>
<context>
    <name>tCalibrationRun</name>
    <message>
        <source>stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert liegt höchstens %3 %4 vom Sollwert</source>
        <translation>estable: en los últimos %1 s cada valor cambia como máximo %2 %4 y el valor está como máximo a %3 %4 del valor nominal</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 halten</source>
        <translation>Precarga %1 de %2: mantener %3</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 einstellen</source>
        <translation>Precarga %1 de %2: ajustar %3</translation>
    </message>
    <message>
        <source>Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren</source>
        <translation>Alejar la presión del punto de prueba %1 para volver a acercarse</translation>
    </message>
    <message>
        <source>aufwärts</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <source>abwärts</source>
        <translation>descendente</translation>
    </message>
    <message>
        <source>%1, Ablesung %2 von %3</source>
        <translation>%1, lectura %2 de %3</translation>
    </message>
    <message>
        <source>%1 halten (%2)</source>
        <translation>Mantener %1 (%2)</translation>
    </message>
    <message>
        <source>%1 einstellen (%2)</source>
        <translation>Ajustar %1 (%2)</translation>
    </message>
    <message>
        <source>Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)</source>
        <translation>Introducir el valor de la referencia en %1 (lectura %2 de %3)</translation>
    </message>
    <message>
        <source>Ablauf beendet</source>
        <translation>Secuencia terminada</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequence</name>
    <message>
        <source>„%1“: 0 bis %2 Sekunden</source>
        <translation>«%1»: de 0 a %2 segundos</translation>
    </message>
    <message>
        <source>„%1“: eine ganze Zahl von 0 bis %2</source>
        <translation>«%1»: un número entero de 0 a %2</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)</source>
        <translation>%1: %2 bytes, más de lo que puede ocupar una secuencia (%3 KiB)</translation>
    </message>
    <message>
        <source>kein Prüfablauf (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>no es una secuencia (falta &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>«formatVersion» debe ser un número entero a partir de 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2</source>
        <translation>versión de formato %1 desconocida; este programa lee hasta la %2</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>«id»: minúsculas, cifras, . _ -; como máximo 64 caracteres</translation>
    </message>
    <message>
        <source>ein Prüfpunkt in Prozent des Messbereichs erwartet</source>
        <translation>se esperaba un punto de prueba en porcentaje del rango de medida</translation>
    </message>
    <message>
        <source>ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs</source>
        <translation>un punto de prueba está entre el 0 y el 100 % del rango de medida</translation>
    </message>
    <message>
        <source>die Prüfpunkte steigen</source>
        <translation>los puntos de prueba ascienden</translation>
    </message>
    <message>
        <source>2 bis %1 Prüfpunkte</source>
        <translation>de 2 a %1 puntos de prueba</translation>
    </message>
    <message>
        <source>die Prüfpunkte reichen von 0 bis 100 % des Messbereichs</source>
        <translation>los puntos de prueba van del 0 al 100 % del rango de medida</translation>
    </message>
    <message>
        <source>„up“ oder „down“ erwartet</source>
        <translation>se esperaba «up» o «down»</translation>
    </message>
    <message>
        <source>auf eine Reihe aufwärts folgt eine abwärts und umgekehrt</source>
        <translation>a una serie ascendente sigue una descendente y viceversa</translation>
    </message>
    <message>
        <source>1 bis %1 Messreihen</source>
        <translation>de 1 a %1 series</translation>
    </message>
    <message>
        <source>die erste Messreihe geht aufwärts</source>
        <translation>la primera serie es ascendente</translation>
    </message>
    <message>
        <source>ein Prüfpunkt über 0 aus „points“ erwartet</source>
        <translation>se esperaba un punto de prueba mayor que 0 de «points»</translation>
    </message>
    <message>
        <source>„repeatPoints“ und „repeatCount“ nur zusammen</source>
        <translation>«repeatPoints» y «repeatCount» solo juntos</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequences</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: más de %2 ficheros; la carpeta no se lee</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
</context>
<context>
    <name>tChoiceList</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Error al ejecutar la orden</translation>
    </message>
</context>
<context>
    <name>tComProperties</name>
    <message>
        <source>Pseudoterminal</source>
        <translation>Pseudoterminal</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Puerto serie</translation>
    </message>
</context>
<context>
    <name>tDataDownload</name>
    <message>
        <source>Der Ordner %1 kann nicht für das Update verwendet werden: %2</source>
        <translation>La carpeta %1 no se puede usar para la actualización: %2</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>er ist kein Ordner</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin schreiben</source>
        <translation>otros usuarios pueden escribir en ella</translation>
    </message>
</context>
<context>
    <name>tEquipmentRegister</name>
    <message>
        <source>das Anlagenregister konnte nicht gelesen werden</source>
        <translation>no se pudo leer el inventario de equipos</translation>
    </message>
    <message>
        <source>der Eintrag konnte nicht ins Anlagenregister geschrieben werden</source>
        <translation>no se pudo escribir la entrada en el inventario de equipos</translation>
    </message>
    <message>
        <source>%1: eine Korrektur braucht einen Grund</source>
        <translation>%1: una corrección necesita un motivo</translation>
    </message>
    <message>
        <source>%1: es gibt keinen Eintrag %2 dieser Art</source>
        <translation>%1: no hay ninguna entrada %2 de este tipo</translation>
    </message>
    <message>
        <source>%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: la entrada %2 no es la versión vigente (ya corregida o eliminada)</translation>
    </message>
    <message>
        <source>Der Eintrag wird nicht geschrieben: %1</source>
        <translation>La entrada no se escribe: %1</translation>
    </message>
    <message>
        <source>er braucht einen Namen</source>
        <translation>necesita un nombre</translation>
    </message>
    <message>
        <source>der Name ist länger als 200 Zeichen</source>
        <translation>el nombre tiene más de 200 caracteres</translation>
    </message>
    <message>
        <source>das Datum fehlt oder liegt in der Zukunft</source>
        <translation>falta la fecha o está en el futuro</translation>
    </message>
    <message>
        <source>ein Text ist länger als %1 Zeichen</source>
        <translation>un texto tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>es gibt keine Messstelle %1</source>
        <translation>no hay ningún punto de medida %1</translation>
    </message>
    <message>
        <source>die Messstelle %1 ist kein SF6-Gasraum</source>
        <translation>el punto de medida %1 no es un compartimento de gas SF6</translation>
    </message>
    <message>
        <source>es gibt keinen Standort %1</source>
        <translation>no hay ningún emplazamiento %1</translation>
    </message>
    <message>
        <source>eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)</source>
        <translation>un punto de medida es un compartimento de gas SF6 (sf6) o una tubería (line)</translation>
    </message>
    <message>
        <source>Füllmenge, Dichte und Volumen sind Zahlen von 0 an</source>
        <translation>la carga, la densidad y el volumen son números a partir de 0</translation>
    </message>
    <message>
        <source>ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)</source>
        <translation>un compartimento de gas SF6 necesita su carga nominal (kg) y su densidad de llenado asignada (kg/m³)</translation>
    </message>
    <message>
        <source>die Alarmdichte liegt nicht unter der Bemessungsfülldichte</source>
        <translation>la densidad de alarma no está por debajo de la densidad de llenado asignada</translation>
    </message>
    <message>
        <source>es gibt kein Objekt %1</source>
        <translation>no hay ningún objeto %1</translation>
    </message>
    <message>
        <source>die Gasmenge ist eine Zahl über 0 kg</source>
        <translation>la cantidad de gas es un número mayor que 0 kg</translation>
    </message>
    <message>
        <source>das ausführende Unternehmen fehlt</source>
        <translation>falta la empresa que realizó el trabajo</translation>
    </message>
    <message>
        <source>das Prüfverfahren fehlt</source>
        <translation>falta el método de prueba</translation>
    </message>
    <message>
        <source>Leckrate und Dichte sind Zahlen von 0 an</source>
        <translation>la tasa de fuga y la densidad son números a partir de 0</translation>
    </message>
    <message>
        <source>das Archiv hat keinen Log %1</source>
        <translation>el archivo no tiene ningún registro %1</translation>
    </message>
    <message>
        <source>der Eintrag %1 konnte nicht gelöscht werden</source>
        <translation>no se pudo eliminar la entrada %1</translation>
    </message>
    <message>
        <source>%1: eine Löschung braucht einen Grund</source>
        <translation>%1: una eliminación necesita un motivo</translation>
    </message>
    <message>
        <source>%1: es gibt keinen solchen Eintrag</source>
        <translation>%1: no existe esa entrada</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: la entrada no es la versión vigente (ya corregida o eliminada)</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>%1: la entrada tiene menos de %2 años; su eliminación debe confirmarse dos veces</translation>
    </message>
</context>
<context>
    <name>tFileDownload</name>
    <message>
        <source>Der Server antwortet nicht (Zeitüberschreitung)</source>
        <translation>El servidor no responde (tiempo agotado)</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>El fichero es demasiado grande</translation>
    </message>
    <message>
        <source>Unbekannt (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
</context>
<context>
    <name>tInputFile</name>
    <message>
        <source>es ist ein Ordner</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>es ist weder eine Datei noch eine Pipe noch ein Gerät</source>
        <translation>no es ni un fichero ni una tubería con nombre ni un dispositivo</translation>
    </message>
    <message>
        <source>aus der Pipe kam in %1 s nichts (kein Programm schreibt hinein)</source>
        <translation>de la tubería con nombre no llegó nada en %1 s (ningún programa escribe en ella)</translation>
    </message>
    <message>
        <source>die Pipe brachte ihren Inhalt nicht innerhalb von %1 s</source>
        <translation>la tubería con nombre no entregó su contenido en %1 s</translation>
    </message>
</context>
<context>
    <name>tInstrumentStep</name>
    <message>
        <source>Eignung des Messgeräts</source>
        <translation>Idoneidad del instrumento</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>como mínimo %1</translation>
    </message>
    <message>
        <source>%1 %2, verlangt höchstens %3</source>
        <translation>%1 %2, se exige como máximo %3</translation>
    </message>
    <message>
        <source>%1 %2, verlangt mindestens %3</source>
        <translation>%1 %2, se exige como mínimo %3</translation>
    </message>
    <message>
        <source> (verlangt: %1)</source>
        <translation> (exigido: %1)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>no cumplido</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>no comprobado</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>cumplido</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>nicht bekannt (die Werte des Logs ändern sich nicht)</source>
        <translation>desconocida (los valores del registro no cambian)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>no indicada</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Rango de medida</translation>
    </message>
    <message>
        <source>Das Messgerät ist für diese Prüfung nicht geeignet: %1</source>
        <translation>El instrumento no es adecuado para esta prueba: %1</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die Anforderungen des Prüfprogramms.</source>
        <translation>El instrumento cumple los requisitos del programa de prueba.</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.</source>
        <translation>El instrumento cumple los requisitos comprobados; no comprobado: %1.</translation>
    </message>
</context>
<context>
    <name>tInstrumentTexts</name>
    <message>
        <source>Aus</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Lograte</source>
        <translation>Frecuencia de registro</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densidad de SF6</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheit</source>
        <translation>Unidad definida por el usuario</translation>
    </message>
    <message>
        <source>SF6-Druck abs</source>
        <translation>Presión de SF6 abs</translation>
    </message>
    <message>
        <source>SF6-Druck g</source>
        <translation>Presión de SF6 man</translation>
    </message>
    <message>
        <source>Benutzereinheit %1</source>
        <translation>Unidad de usuario %1</translation>
    </message>
</context>
<context>
    <name>tJsonSource</name>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>objeto sin terminar</translation>
    </message>
    <message>
        <source>Doppelpunkt nach dem Namen fehlt</source>
        <translation>falta el separador tras el nombre</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>lista sin terminar</translation>
    </message>
    <message>
        <source>Komma zwischen den Werten fehlt</source>
        <translation>falta la coma entre los valores</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>valor no válido</translation>
    </message>
    <message>
        <source>Text endet mitten in einer Zahl</source>
        <translation>el texto termina en mitad de un número</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>número no válido</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>secuencia de escape no válida</translation>
    </message>
    <message>
        <source>ungültiger UTF-8-Text</source>
        <translation>texto UTF-8 no válido</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>texto sin terminar</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Objekt</source>
        <translation>falta un objeto tras una coma</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>anidamiento demasiado profundo</translation>
    </message>
    <message>
        <source>Dokument zu groß</source>
        <translation>documento demasiado grande</translation>
    </message>
    <message>
        <source>überzählige Zeichen am Ende des Dokuments</source>
        <translation>caracteres sobrantes al final del documento</translation>
    </message>
    <message>
        <source>unbekannter Fehler %1</source>
        <translation>error desconocido %1</translation>
    </message>
</context>
<context>
    <name>tKeptCalibrations</name>
    <message>
        <source>die Kalibrierung konnte nicht im Archiv abgelegt werden</source>
        <translation>no se pudo guardar la calibración en el archivo</translation>
    </message>
    <message>
        <source>die Kalibrierungen konnten nicht gelesen werden</source>
        <translation>no se pudieron leer las calibraciones</translation>
    </message>
    <message>
        <source>die Kalibrierung konnte nicht gelesen werden</source>
        <translation>no se pudo leer la calibración</translation>
    </message>
    <message>
        <source>die Rücknahme der Justage konnte nicht im Archiv vermerkt werden</source>
        <translation>no se pudo anotar en el archivo la anulación del ajuste</translation>
    </message>
</context>
<context>
    <name>tKeptProtocols</name>
    <message>
        <source>das Protokoll konnte nicht im Archiv abgelegt werden</source>
        <translation>no se pudo guardar el protocolo en el archivo</translation>
    </message>
</context>
<context>
    <name>tLeakRateStep</name>
    <message>
        <source>Der Grenzwert der SF6-Leckrate muss größer als null sein.</source>
        <translation>El límite de la tasa de fuga de SF6 debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>SF6-Dichtheitsprüfung</source>
        <translation>Prueba de estanqueidad de SF6</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu verschiedenen Zeiten.</source>
        <translation>Periodo demasiado corto: una tasa de fuga necesita al menos tres valores válidos en momentos distintos.</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.</source>
        <translation>Sin tasa de fuga: la recta de regresión no empieza por encima de cero.</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Tasa de fuga de SF6</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Tasa de fuga</translation>
    </message>
    <message>
        <source>%1 %/Jahr</source>
        <translation>%1 %/año</translation>
    </message>
    <message>
        <source>± %1 %/Jahr</source>
        <translation>± %1 %/año</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)</source>
        <translation>Presión absoluta de SF6 tal como la da el instrumento (referida a 20 °C por el instrumento)</translation>
    </message>
    <message>
        <source>SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)</source>
        <translation>Presión relativa de SF6 más la presión ambiente %1 hPa (= %2 %3), es decir, absoluta (referida a 20 °C por el instrumento)</translation>
    </message>
    <message>
        <source>SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)</source>
        <translation>Densidad de SF6 tal como la da el instrumento (referida a 20 °C)</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck kann nicht zu den Relativdrücken addiert werden.</source>
        <translation>Sin tasa de fuga: la unidad %1 no es una unidad de presión de SF6 conocida; la presión ambiente no se puede sumar a las presiones relativas.</translation>
    </message>
    <message>
        <source> (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation> (un aumento de %1 %/año, mayor que la incertidumbre expandida ± %2 %/año, k = %3): no se puede afirmar nada sobre la estanqueidad (un calentamiento, un rellenado o un fallo).</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert %5 %/Jahr</source>
        <translation>tasa de fuga %1 ± %2 %/año (k = %3): como máximo %4 %/año, no supera el límite %5 %/año</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert %5 %/Jahr</source>
        <translation>tasa de fuga %1 ± %2 %/año (k = %3): como mínimo %4 %/año, supera el límite %5 %/año</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es mindestens %4.</source>
        <translation>Periodo demasiado corto: la menor tasa de fuga detectable (± %1 %/año, k = %2) está por encima del límite %3 %/año; con esta resolución, exactitud y dispersión se necesitan al menos %4.</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.</source>
        <translation>La tasa de fuga %1 ± %2 %/año (k = %3) incluye el límite %4 %/año: no se puede decidir; un periodo más largo reduce la incertidumbre.</translation>
    </message>
    <message>
        <source>Berechnet auf</source>
        <translation>Calculado sobre</translation>
    </message>
    <message>
        <source>Standardunsicherheit (k = 1)</source>
        <translation>Incertidumbre típica (k = 1)</translation>
    </message>
    <message>
        <source>Erweiterte Unsicherheit (k = %1)</source>
        <translation>Incertidumbre expandida (k = %1)</translation>
    </message>
    <message>
        <source>Anteile (k = 1)</source>
        <translation>Componentes (k = 1)</translation>
    </message>
    <message>
        <source>Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3</source>
        <translation>dispersión ± %1 %/año, resolución ± %2 %/año, exactitud %3</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>no indicada</translation>
    </message>
    <message>
        <source>Kleinste erkennbare Leckrate</source>
        <translation>Menor tasa de fuga detectable</translation>
    </message>
    <message>
        <source>Nötige Dauer für den Grenzwert</source>
        <translation>Duración necesaria para el límite</translation>
    </message>
</context>
<context>
    <name>tLiveRecorder</name>
    <message>
        <source>Die Aufzeichnung %1 ist beendet.</source>
        <translation>La grabación %1 ha terminado.</translation>
    </message>
</context>
<context>
    <name>tLiveTrend</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Gezeigter Zeitraum</source>
        <translation>Periodo mostrado</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Der Verlauf folgt wieder den neuesten Werten</source>
        <translation>La tendencia vuelve a seguir los valores más recientes</translation>
    </message>
    <message>
        <source>Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)</source>
        <translation>Pausar la tendencia para ver valores anteriores (los valores se siguen recogiendo)</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Jeden Messwert in eine CSV-Datei schreiben</source>
        <translation>Escribir cada valor medido en un fichero CSV</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Spitzen gelöscht</source>
        <translation>Picos borrados</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>%1: Min. %2 · Max. %3 · Mittel %4 %5</source>
        <translation>%1: mín. %2 · máx. %3 · media %4 %5</translation>
    </message>
    <message>
        <source>Seit Beginn: noch keine Werte</source>
        <translation>Desde el inicio: aún no hay valores</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1 (%2 Zeilen)</source>
        <translation>● Grabando: %1 (%2 líneas)</translation>
    </message>
    <message>
        <source>Aufzeichnung abgebrochen: %1</source>
        <translation>Grabación interrumpida: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1</source>
        <translation>Grabación %1</translation>
    </message>
    <message>
        <source>Seit Beginn (%1 Werte): %2
%3</source>
        <translation>Desde el inicio (%1 valores): %2
%3</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist vollständig.

%2</source>
        <translation>La grabación no se guardó en el archivo de registros; el fichero %1 está completo.

%2</translation>
    </message>
    <message>
        <source>nicht im Log-Archiv abgelegt: %1</source>
        <translation>no guardado en el archivo de registros: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung im Log-Archiv abgelegt (ID %1)</source>
        <translation>Grabación guardada en el archivo de registros (ID %1)</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.</source>
        <translation>Al terminar, la grabación también se guarda en el archivo de registros.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im Log-Archiv abgelegt.

%2

%3</source>
        <translation>La grabación no se escribió completa en el fichero %1 ni se guardó en el archivo de registros.

%2

%3</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1</source>
        <translation>● Grabando solo para el archivo de registros; el fichero se interrumpió: %1</translation>
    </message>
    <message>
        <source>nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2</source>
        <translation>guardado en el archivo de registros solo hasta el fallo (ID %1): %2</translation>
    </message>
    <message>
        <source>Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.</source>
        <translation>La última grabación aún se está guardando en el archivo de registros.</translation>
    </message>
    <message>
        <source>Aufzeichnung wird im Log-Archiv abgelegt …</source>
        <translation>Guardando la grabación en el archivo de registros …</translation>
    </message>
    <message>
        <source>Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.</source>
        <translation>El libro se escribe cuando termina la grabación.</translation>
    </message>
</context>
<context>
    <name>tLogArchive</name>
    <message>
        <source>Log-Archiv %1: %2</source>
        <translation>archivo de registros %1: %2</translation>
    </message>
    <message>
        <source>der SQLite-Treiber von Qt ist nicht installiert</source>
        <translation>el controlador SQLite de Qt no está instalado</translation>
    </message>
    <message>
        <source>der Ordner %1 kann nicht angelegt werden</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>no es un fichero</translation>
    </message>
    <message>
        <source>der PostgreSQL-Treiber von Qt ist nicht installiert</source>
        <translation>el controlador PostgreSQL de Qt no está instalado</translation>
    </message>
    <message>
        <source>es ist kein Archiv eingestellt</source>
        <translation>no hay ningún archivo configurado</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>ist kein Archiv oder ist beschädigt</source>
        <translation>no es un archivo o está dañado</translation>
    </message>
    <message>
        <source>ist eine Datenbank eines anderen Programms, kein Archiv</source>
        <translation>es una base de datos de otro programa, no un archivo</translation>
    </message>
    <message>
        <source>kann nicht vorbereitet werden</source>
        <translation>no se puede preparar</translation>
    </message>
    <message>
        <source>wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es bleibt, wie es ist</source>
        <translation>lo escribió un programa más reciente (esquema %1, este programa conoce hasta el %2); se deja como está</translation>
    </message>
    <message>
        <source>der Log konnte nicht gespeichert werden</source>
        <translation>no se pudo guardar el registro</translation>
    </message>
    <message>
        <source>die gespeicherten Logs konnten nicht gelesen werden</source>
        <translation>no se pudieron leer los registros guardados</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelesen werden</source>
        <translation>no se pudo leer el registro %1</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelöscht werden</source>
        <translation>no se pudo eliminar el registro %1</translation>
    </message>
    <message>
        <source>ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen</source>
        <translation>otro programa bloquea el archivo desde hace más de %1 s; inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>das Archiv ist schreibgeschützt (nur Lesen erlaubt)</source>
        <translation>el archivo está protegido contra escritura (solo se permite leer)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>der Server hat länger als %1 s nicht geantwortet</source>
        <translation>el servidor no ha respondido durante más de %1 s</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>ist nur zum Lesen geöffnet</source>
        <translation>está abierto solo para lectura</translation>
    </message>
    <message>
        <source>ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt</source>
        <translation>es un enlace que otro usuario puso en una carpeta compartida; no se sigue</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>das Journal konnte nicht gelesen werden</source>
        <translation>no se pudo leer el diario</translation>
    </message>
    <message>
        <source>eine Löschung braucht einen Grund</source>
        <translation>una eliminación necesita un motivo</translation>
    </message>
    <message>
        <source>der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>el registro tiene menos de %1 años; su eliminación debe confirmarse dos veces</translation>
    </message>
</context>
<context>
    <name>tLogArchiving</name>
    <message>
        <source>Log %1 nicht archiviert: %2</source>
        <translation>Registro %1 no archivado: %2</translation>
    </message>
    <message>
        <source>Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten.

%2</source>
        <translation>El registro %1 se descargó pero no se guardó en el archivo. Permanece en la ventana; expórtelo para conservarlo.

%2</translation>
    </message>
</context>
<context>
    <name>tLogChart</name>
    <message>
        <source>Keine Werte</source>
        <translation>Sin valores</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn (h:mm:ss)</source>
        <translation>Tiempo desde el inicio del registro (h:mm:ss)</translation>
    </message>
    <message>
        <source> – Ausschnitt</source>
        <translation> – detalle</translation>
    </message>
    <message>
        <source>Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles</source>
        <translation>Rueda del ratón/arrastrar: zoom · arrastrar con botón derecho: desplazar · doble clic: todo</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zeit am %1</source>
        <translation>Hora el %1</translation>
    </message>
</context>
<context>
    <name>tLogCsvExport</name>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 ya existe.
¿Desea reemplazar el fichero?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Ficheros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Libros de Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>tLogDownloadRunner</name>
    <message>
        <source>Verbleibend: %1</source>
        <translation>Restante: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen: Header nicht lesbar</source>
        <translation>Registro %1 no cargado: cabecera ilegible</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Log-Headers</source>
        <translation>Error al leer la cabecera del registro</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen.</source>
        <translation>Registro %1 no cargado.</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.</source>
        <translation>Conexión con el instrumento interrumpida tras %1 de %2 valores.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.</source>
        <translation>Tiempo agotado: el instrumento dejó de responder tras %1 de %2 valores.</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Log-Werte</source>
        <translation>Error al leer los valores del registro</translation>
    </message>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>¿Seguro que desea cancelar la transferencia en curso?</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen, Log %2 bleibt gezeigt.</source>
        <translation>Registro %1 cancelado, el registro %2 sigue mostrándose.</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen.</source>
        <translation>Registro %1 cancelado.</translation>
    </message>
    <message>
        <source>Log %1 wird im Archiv gespeichert …</source>
        <translation>Guardando el registro %1 en el archivo …</translation>
    </message>
</context>
<context>
    <name>tLogFile</name>
    <message>
        <source>dd.mm.yyyy	hh:nn:ss.zzz	</source>
        <translation>dd.mm.yyyy	hh:nn:ss.zzz	</translation>
    </message>
    <message>
        <source>dd.mm.yyyy	hh:nn:ss	</source>
        <translation>dd.mm.yyyy	hh:nn:ss	</translation>
    </message>
</context>
<context>
    <name>tLogFileName</name>
    <message>
        <source>Aufzeichnung</source>
        <translation>Grabación</translation>
    </message>
</context>
<context>
    <name>tLogImport</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: größer als %2 MiB</source>
        <translation>%1: mayor de %2 MiB</translation>
    </message>
    <message>
        <source>%1: die Datei enthält keine Werte</source>
        <translation>%1: el fichero no contiene valores</translation>
    </message>
    <message>
        <source>%1: die Datei nennt keine Druckeinheit; bitte eine angeben</source>
        <translation>%1: el fichero no indica ninguna unidad de presión; indique una</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine bekannte Einheit</source>
        <translation>%1: «%2» no es una unidad conocida</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Temperatureinheit (°C, °F, K)</source>
        <translation>%1: «%2» no es una unidad de temperatura (°C, °F, K)</translation>
    </message>
    <message>
        <source>%1: %2 Werte, mehr als ein Log aufnimmt (%3)</source>
        <translation>%1: %2 valores, más de los que admite un registro (%3)</translation>
    </message>
    <message>
        <source>Zeit und Druck erwartet, durch „%1“ getrennt</source>
        <translation>se esperan tiempo y presión, separados por «%1»</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, h:mm:ss oder Sekunden)</source>
        <translation>«%1» no es un tiempo (AAAA-MM-DD hh:mm:ss, también con zona horaria, DD.MM.AAAA hh:mm:ss, h:mm:ss o segundos)</translation>
    </message>
    <message>
        <source>die Zeit ist anders geschrieben als in der ersten Zeile</source>
        <translation>el tiempo está escrito de otra forma que en la primera línea</translation>
    </message>
    <message>
        <source>die Zeit läuft zurück</source>
        <translation>el tiempo retrocede</translation>
    </message>
    <message>
        <source>„%1“ ist kein Druck</source>
        <translation>«%1» no es una presión</translation>
    </message>
    <message>
        <source>„%1“ ist keine Temperatur</source>
        <translation>«%1» no es una temperatura</translation>
    </message>
</context>
<context>
    <name>tLogProgramFields</name>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: «%2» – %3</translation>
    </message>
    <message>
        <source>größer als null</source>
        <translation>mayor que cero</translation>
    </message>
    <message>
        <source>Beginn der Phase %1: „%2“ ist keine Zeit des Logs</source>
        <translation>Inicio de la fase %1: «%2» no es un tiempo del registro</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>se omite</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>Freie Auswertung (ohne Prüfprogramm)</source>
        <translation>Evaluación libre (sin programa de prueba)</translation>
    </message>
    <message>
        <source>Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1</source>
        <translation>Programas de prueba: incluidos, de la carpeta compartida y de %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Messgerät</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Beginn der Phasen</source>
        <translation>Inicio de las fases</translation>
    </message>
    <message>
        <source>Messbereich bis</source>
        <translation>Rango de medida hasta</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Exactitud ±</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>aus dem Log</source>
        <translation>del registro</translation>
    </message>
    <message>
        <source>Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase.</source>
        <translation>Vacío: a partir de la curva de presión. Un tiempo del registro desplaza la fase; un intervalo arrastrado en el gráfico fija el inicio de la última fase elegida.</translation>
    </message>
</context>
<context>
    <name>tLogTestPanel</name>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Periodo de prueba</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>h:mm:ss seit Log-Beginn</source>
        <translation>h:mm:ss desde el inicio del registro</translation>
    </message>
    <message>
        <source>Ganzer Log</source>
        <translation>Registro completo</translation>
    </message>
    <message>
        <source>Mit Grenzwert prüfen</source>
        <translation>Comprobar con un límite</translation>
    </message>
    <message>
        <source>Mindestdauer</source>
        <translation>Duración mínima</translation>
    </message>
    <message>
        <source>Temperaturkorrektur (ideales Gas)</source>
        <translation>Corrección de temperatura (gas ideal)</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Tasa de fuga de SF6</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Protocolo…</translation>
    </message>
    <message>
        <source>Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Arrastrar: periodo de prueba · rueda del ratón: zoom · arrastrar con botón derecho: desplazar</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>El inicio y el fin del periodo de prueba deben ser tiempos.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%/Jahr</source>
        <translation>%/año</translation>
    </message>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: «%2» – %3</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Exactitud ±</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Presión ambiente</translation>
    </message>
    <message>
        <source>Kein Ergebnis: %1</source>
        <translation>Sin resultado: %1</translation>
    </message>
    <message>
        <source>Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil.</source>
        <translation>Sin límite: solo las cifras del periodo, sin veredicto.</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Protocolo-de-prueba</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Programa de prueba</translation>
    </message>
    <message>
        <source>Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Arrastrar: inicio de la última fase elegida · rueda del ratón: zoom · arrastrar con botón derecho: desplazar</translation>
    </message>
</context>
<context>
    <name>tLogValueListModel</name>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>tLoggerHost</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>El instrumento no responde.</translation>
    </message>
    <message>
        <source>Kein Gerät verbunden.</source>
        <translation>No hay ningún instrumento conectado.</translation>
    </message>
</context>
<context>
    <name>tLoggerSettingsPanel</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Error al ejecutar la orden</translation>
    </message>
    <message>
        <source>Letzten Log löschen?</source>
        <translation>¿Eliminar el último registro?</translation>
    </message>
    <message>
        <source>Alle Logs löschen?</source>
        <translation>¿Eliminar todos los registros?</translation>
    </message>
</context>
<context>
    <name>tOutputFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</source>
        <translation>No se puede crear el fichero &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>No se puede escribir el fichero &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. In den Ordner &quot;%2&quot; kann nicht geschrieben werden: %3</source>
        <translation>No se puede crear el fichero &quot;%1&quot;. No se puede escribir en la carpeta &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>El destino es una carpeta.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.</source>
        <translation>El destino es un dispositivo de bloques, en el que una exportación no escribe.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Socket, in den ein Export nicht schreibt.</source>
        <translation>El destino es un socket, en el que una exportación no escribe.</translation>
    </message>
    <message>
        <source>Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, das einen Datenstrom annimmt.</source>
        <translation>El destino no es ni un fichero ni una tubería con nombre ni un dispositivo que acepte un flujo de datos.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>No se ha indicado ningún nombre de fichero.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>La carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt.</source>
        <translation>El destino es un enlace que otro usuario puso en una carpeta compartida; no se sigue.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ins Leere zeigt.</source>
        <translation>El destino es un enlace que no apunta a nada.</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, dessen Datei sie danach nicht mehr wäre.</source>
        <translation>El fichero pertenece a otro usuario, cuyo fichero dejaría de ser.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft.</source>
        <translation>La cuota de disco está agotada.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).</source>
        <translation>El fichero es demasiado grande (supera el límite de tamaño de fichero).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>El sistema de ficheros está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Kein Programm liest aus der Pipe.</source>
        <translation>Ningún programa lee de la tubería con nombre.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat %1 s lang nichts genommen.</source>
        <translation>El programa que lee de la tubería con nombre no ha tomado nada durante %1 s.</translation>
    </message>
</context>
<context>
    <name>tPairingPrompt</name>
    <message>
        <source>Pairing Code &quot;%1&quot; korrekt?</source>
        <translation>¿Es correcto el código de emparejamiento &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde abgelehnt.</source>
        <translation>Se rechazó el emparejamiento con %1.</translation>
    </message>
    <message>
        <source>Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Compruebe que el modo inalámbrico está activado en el instrumento y que el instrumento está al alcance.</translation>
    </message>
    <message>
        <source>%1 hat auf das Pairing nicht geantwortet.</source>
        <translation>%1 no respondió al emparejamiento.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht geantwortet.</source>
        <translation>Se abandonó el emparejamiento con %1 tras %2 s: el instrumento no respondió.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 ist fehlgeschlagen.</source>
        <translation>Falló el emparejamiento con %1.</translation>
    </message>
    <message>
        <source>Es läuft schon ein Pairing. Bitte es erst abschließen und dann %1 koppeln.</source>
        <translation>Ya hay un emparejamiento en curso. Termínelo primero y empareje después %1.</translation>
    </message>
</context>
<context>
    <name>tPathes</name>
    <message>
        <source>Systemordner %1 nicht verfügbar</source>
        <translation>Carpeta del sistema %1 no disponible</translation>
    </message>
    <message>
        <source>Leerer Verzeichnis-String</source>
        <translation>Nombre de carpeta vacío</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>VELK Produktion</source>
        <translation>VELK Produktion</translation>
    </message>
    <message>
        <source>tKnownFolder wird nicht unterstützt</source>
        <translation>tKnownFolder no es compatible</translation>
    </message>
</context>
<context>
    <name>tPendingEdit</name>
    <message>
        <source>Nicht ins Gerät geschrieben: %1</source>
        <translation>No escrito en el instrumento: %1</translation>
    </message>
</context>
<context>
    <name>tPeriodStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>El registro no contiene valores.</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>El inicio y el fin del periodo de prueba deben ser tiempos.</translation>
    </message>
    <message>
        <source>Das Ende des Prüfzeitraums liegt vor seinem Beginn.</source>
        <translation>El fin del periodo de prueba es anterior a su inicio.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum liegt außerhalb des Logs.</source>
        <translation>El periodo de prueba está fuera del registro.</translation>
    </message>
    <message>
        <source>Im Prüfzeitraum liegt kein Wert.</source>
        <translation>El periodo de prueba no contiene ningún valor.</translation>
    </message>
    <message numerus="yes">
        <source>Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).</source>
        <translation>
            <numerusform>El periodo de prueba no contiene ningún valor válido (%n lectura errónea).</numerusform>
            <numerusform>El periodo de prueba no contiene ningún valor válido (%n lecturas erróneas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Periodo de prueba</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Número de valores</translation>
    </message>
    <message>
        <source>Fehlerwerte (ausgeschlossen)</source>
        <translation>Lecturas erróneas (excluidas)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum wurde auf den Log begrenzt.</source>
        <translation>El periodo de prueba se limitó al registro.</translation>
    </message>
    <message>
        <source>Zeitbezug</source>
        <translation>Referencia temporal</translation>
    </message>
    <message>
        <source>seit Log-Beginn (der Log hat kein Datum)</source>
        <translation>desde el inicio del registro (el registro no tiene fecha)</translation>
    </message>
</context>
<context>
    <name>tPhaseCriterion</name>
    <message>
        <source>%1 vom Höchstwert</source>
        <translation>%1 desde el valor máximo</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % del valor inicial</translation>
    </message>
    <message>
        <source>Ein Grenzwert in Prozent braucht einen Anfangswert über null.</source>
        <translation>Un límite en porcentaje necesita un valor inicial mayor que cero.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 mayor de lo permitido (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, más que la incertidumbre expandida ± %1 (k = %2): no se puede afirmar nada sobre la estanqueidad (un calentamiento, un rellenado o un fallo).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>La incertidumbre expandida ± %1 (k = %2) es mayor que la caída permitida %3: la resolución y la dispersión no bastan para esta prueba.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3)</source>
        <translation>%1 %2 no mayor de lo permitido (%3)</translation>
    </message>
    <message>
        <source>keines (die Phase wird abgewartet)</source>
        <translation>ninguno (se espera a que pase la fase)</translation>
    </message>
    <message>
        <source>kein Abfall über die Auflösung (%1)</source>
        <translation>ninguna caída más allá de la resolución (%1)</translation>
    </message>
    <message>
        <source>%1 höchstens %2 (%3)</source>
        <translation>%1 como máximo %2 (%3)</translation>
    </message>
    <message>
        <source>%1 höchstens %2</source>
        <translation>%1 como máximo %2</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 kleiner als verlangt (%3)</source>
        <translation>%1 %2 menor de lo exigido (%3)</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>La incertidumbre expandida ± %1 es mayor que la mitad del ancho del intervalo exigido: la resolución y la dispersión no bastan para esta prueba.</translation>
    </message>
    <message>
        <source>%1 %2 im verlangten Bereich</source>
        <translation>%1 %2 dentro del intervalo exigido</translation>
    </message>
    <message>
        <source>erfüllt: %1</source>
        <translation>cumplido: %1</translation>
    </message>
    <message>
        <source>nicht erfüllt: %1</source>
        <translation>no cumplido: %1</translation>
    </message>
    <message>
        <source>Leckrate höchstens %1 %/Jahr</source>
        <translation>tasa de fuga como máximo %1 %/año</translation>
    </message>
    <message>
        <source>Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks berechnet.</source>
        <translation>Una tasa de fuga solo se calcula para un registro de densidad de SF6 o de presión de SF6.</translation>
    </message>
</context>
<context>
    <name>tPhaseStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>El registro no contiene valores.</translation>
    </message>
    <message>
        <source>Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu finden.</source>
        <translation>La presión no alcanza %1 en el registro; no se encuentra el inicio de la fase.</translation>
    </message>
    <message>
        <source>Im Log ist kein Druckaufbau zu finden.</source>
        <translation>No se encuentra ninguna presurización en el registro.</translation>
    </message>
    <message>
        <source>Eine Druckabsenkung um %1 ist im Log nicht zu finden.</source>
        <translation>No se encuentra en el registro ninguna despresurización de %1.</translation>
    </message>
    <message>
        <source>entfällt bei diesen Eingaben</source>
        <translation>se omite con estas entradas</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source> Der Beginn lässt sich von Hand setzen.</source>
        <translation> El inicio se puede fijar a mano.</translation>
    </message>
    <message>
        <source>Der Beginn %1 liegt außerhalb des Logs.</source>
        <translation>El inicio %1 está fuera del registro.</translation>
    </message>
    <message>
        <source>läuft (noch %1)</source>
        <translation>en curso (faltan %1)</translation>
    </message>
    <message>
        <source>Der Log endet %1 vor dem Ende der Phase.</source>
        <translation>El registro termina %1 antes del fin de la fase.</translation>
    </message>
    <message>
        <source>verlängert: %1</source>
        <translation>prolongada: %1</translation>
    </message>
    <message>
        <source>ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2</source>
        <translation>no válida: la presión al inicio (%1) está por debajo de los %2 exigidos</translation>
    </message>
    <message>
        <source>ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)</source>
        <translation>no válida: %1 sin valor válido (se permite como máximo %2)</translation>
    </message>
    <message>
        <source>Phase %1: %2</source>
        <translation>Fase %1: %2</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source> (aus dem Druckverlauf)</source>
        <translation> (a partir de la curva de presión)</translation>
    </message>
    <message>
        <source> (von Hand gesetzt)</source>
        <translation> (fijado a mano)</translation>
    </message>
    <message>
        <source> (verlängert um %1)</source>
        <translation> (prolongada %1)</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Anfang / Ende</source>
        <translation>Inicio / fin</translation>
    </message>
    <message>
        <source>Höchst- / Tiefstwert</source>
        <translation>Valor máximo / mínimo</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Caída</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Incertidumbre</translation>
    </message>
    <message>
        <source>± %1 (k = %2)</source>
        <translation>± %1 (k = %2)</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Tasa de fuga</translation>
    </message>
    <message>
        <source>%1 %/Jahr ± %2 (k = %3)</source>
        <translation>%1 %/año ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Kriterium</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Mayor laguna</translation>
    </message>
    <message>
        <source>%1 (erlaubt %2)</source>
        <translation>%1 (permitido %2)</translation>
    </message>
    <message>
        <source>wartet auf die Druckabsenkung um %1</source>
        <translation>esperando la reducción de presión de %1</translation>
    </message>
    <message>
        <source>wartet, bis der Druck %1 erreicht hat und steht</source>
        <translation>esperando a que la presión alcance %1 y se mantenga</translation>
    </message>
    <message>
        <source>wartet, bis der Druck aufgebaut ist und steht</source>
        <translation>esperando a que la presión esté establecida y se mantenga</translation>
    </message>
    <message>
        <source>, Uhr angehalten für %1 (Verbindung unterbrochen)</source>
        <translation>, reloj detenido durante %1 (conexión interrumpida)</translation>
    </message>
</context>
<context>
    <name>tPressureTestStep</name>
    <message>
        <source>Die Mindestprüfdauer darf nicht negativ sein.</source>
        <translation>La duración mínima de la prueba no puede ser negativa.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für den Absolutdruck.</source>
        <translation>Sin corrección de temperatura: el registro está en presión relativa; la ley de los gases se aplica a la presión absoluta.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.</source>
        <translation>Sin corrección de temperatura: el registro no indica si la presión se midió absoluta o relativa; la ley de los gases solo se aplica a la presión absoluta.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, deren Nullpunkt nicht bekannt ist.</source>
        <translation>Sin corrección de temperatura: el registro está en una unidad definida por el usuario cuyo punto cero se desconoce.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keinen Druck.</source>
        <translation>Sin corrección de temperatura: el registro no contiene presión.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keine Temperatur.</source>
        <translation>Sin corrección de temperatura: el registro no contiene temperatura.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten Nullpunkt.</source>
        <translation>Sin corrección de temperatura: la temperatura no está por encima del cero absoluto.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.</source>
        <translation>Sin corrección de temperatura: la unidad de temperatura del registro es desconocida.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum enthält nur einen gültigen Wert.</source>
        <translation>El periodo de prueba contiene un solo valor válido.</translation>
    </message>
    <message>
        <source>Prüfdauer %1 kürzer als verlangt (%2)</source>
        <translation>duración de la prueba %1 más corta de lo exigido (%2)</translation>
    </message>
    <message>
        <source>Mindestprüfdauer</source>
        <translation>Duración mínima de la prueba</translation>
    </message>
    <message>
        <source>Endwert temperaturkorrigiert</source>
        <translation>Valor final con corrección de temperatura</translation>
    </message>
    <message>
        <source>Differenz temperaturkorrigiert</source>
        <translation>Diferencia con corrección de temperatura</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf den gemessenen Werten</source>
        <translation>gas ideal, valor final referido a la temperatura inicial; el resultado se basa en los valores medidos</translation>
    </message>
    <message>
        <source>Der erlaubte Abfall muss größer als null sein.</source>
        <translation>La caída permitida debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Ein Abfall in Prozent braucht einen Anfangswert über null.</source>
        <translation>Una caída en porcentaje necesita un valor inicial mayor que cero.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 mayor de lo permitido (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, más que la incertidumbre expandida ± %1 (k = %2): no se puede afirmar nada sobre la estanqueidad (un calentamiento, un rellenado o un fallo).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.</source>
        <translation>La incertidumbre expandida ± %1 (k = %2) es mayor que la caída permitida %3: la resolución, la exactitud y la dispersión no bastan para esta prueba.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4</source>
        <translation>%1 %2 no mayor de lo permitido (%3), duración de la prueba %4</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % del valor inicial</translation>
    </message>
    <message>
        <source> (Anfang − Ende)</source>
        <translation> (inicio − fin)</translation>
    </message>
    <message>
        <source>Unsicherheit des Abfalls</source>
        <translation>Incertidumbre de la caída</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der Temperatur ab.</source>
        <translation>No se necesita corrección de temperatura: la densidad de un volumen de gas cerrado no depende de la temperatura.</translation>
    </message>
</context>
<context>
    <name>tProfile</name>
    <message>
        <source>%1: kein Profil: %2 in Zeile %3, Spalte %4</source>
        <translation>%1: no es un perfil: %2 en la línea %3, columna %4</translation>
    </message>
    <message>
        <source>%1: kein Profil dieses Programms</source>
        <translation>%1: no es un perfil de este programa</translation>
    </message>
    <message>
        <source>%1: das Profil hat keine gültige Formatversion</source>
        <translation>%1: el perfil no tiene una versión de formato válida</translation>
    </message>
    <message>
        <source>%1: das Profil hat die Formatversion %2; dieses Programm liest bis %3 (ein neueres Programm hat es geschrieben)</source>
        <translation>%1: el perfil tiene la versión de formato %2; este programa lee hasta la %3 (lo escribió un programa más reciente)</translation>
    </message>
    <message>
        <source>%1: die Gerätefamilie &quot;%2&quot; des Profils ist keine von %3, %4, %5</source>
        <translation>%1: la familia de instrumentos &quot;%2&quot; del perfil no es ninguna de %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: das Profil enthält keine Einstellungen</source>
        <translation>%1: el perfil no contiene parámetros</translation>
    </message>
    <message>
        <source>%1: der Wert von %2 ist kein Text</source>
        <translation>%1: el valor de %2 no es un texto</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: %2 bytes, más de lo que puede ocupar un perfil (1 MB)</translation>
    </message>
    <message>
        <source>%1: größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: más de lo que puede ocupar un perfil (1 MB)</translation>
    </message>
    <message>
        <source>Das Profil hat die Formatversion %1; dieses Programm liest bis %2.</source>
        <translation>el perfil tiene la versión de formato %1; este programa lee hasta la %2</translation>
    </message>
    <message>
        <source>Das Profil ist für ein %1, dieses Gerät ist ein %2.</source>
        <translation>el perfil es para un %1, este instrumento es un %2</translation>
    </message>
    <message>
        <source>%1 wird nie aus einem Profil übernommen</source>
        <translation>%1 nunca se toma de un perfil</translation>
    </message>
    <message>
        <source>%1 gibt es bei diesem Modell oder dieser Firmware nicht</source>
        <translation>%1 no existe en este modelo o firmware</translation>
    </message>
    <message>
        <source>%1 ist durch den Schreibschutz des Geräts gesperrt</source>
        <translation>%1 está bloqueado por la protección contra escritura del instrumento</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung dieses Programms; übersprungen</source>
        <translation>%1 no es un parámetro de este programa; se omite</translation>
    </message>
    <message>
        <source>%1: nicht gesendet, das Gerät antwortet nicht mehr</source>
        <translation>%1: no enviado, el instrumento ha dejado de responder</translation>
    </message>
    <message>
        <source>%1: das Gerät hat danach den Wert %2</source>
        <translation>%1: el instrumento tiene después el valor %2</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; steht zweimal im Profil</source>
        <translation>%1: la clave &quot;%2&quot; aparece dos veces en el perfil</translation>
    </message>
    <message>
        <source>Das Profil nennt kein Modell; es passt nur auf Geräte des Modells, von dem es gespeichert wurde.</source>
        <translation>el perfil no indica ningún modelo; solo sirve para instrumentos del modelo desde el que se guardó</translation>
    </message>
    <message>
        <source>Das Gerät nennt sein Modell nicht; ob das Profil passt, lässt sich nicht prüfen.</source>
        <translation>el instrumento no indica su modelo; no se puede comprobar si el perfil es adecuado</translation>
    </message>
</context>
<context>
    <name>tProgramExpression</name>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>más de %1 caracteres</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“</source>
        <translation>carácter inesperado «%1»</translation>
    </message>
    <message>
        <source>Ausdruck „%1“: %2 (Zeichen %3)</source>
        <translation>expresión «%1»: %2 (carácter %3)</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>anidamiento demasiado profundo</translation>
    </message>
    <message>
        <source>Ausdruck endet zu früh</source>
        <translation>la expresión termina demasiado pronto</translation>
    </message>
    <message>
        <source>„)“ fehlt</source>
        <translation>falta «)»</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>función desconocida «%1»</translation>
    </message>
    <message>
        <source>„)“ oder „,“ fehlt</source>
        <translation>falta «)» o «,»</translation>
    </message>
    <message numerus="yes">
        <source>%1() mit %n Argument(en)</source>
        <translation>
            <numerusform>%1() con %n argumento</numerusform>
            <numerusform>%1() con %n argumentos</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist nicht angegeben</source>
        <translation>«%1» no está indicado</translation>
    </message>
    <message>
        <source>kein Ausdruck</source>
        <translation>no es una expresión</translation>
    </message>
    <message>
        <source>„%1“ ergibt keine endliche Zahl</source>
        <translation>«%1» no da un número finito</translation>
    </message>
</context>
<context>
    <name>tProgramStep</name>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.</source>
        <translation>El programa de prueba «%1» no tiene ninguna entrada numérica «%2».</translation>
    </message>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.</source>
        <translation>El programa de prueba «%1» no tiene ninguna entrada de texto «%2».</translation>
    </message>
    <message>
        <source>Eingabe fehlt: %1 (%2)</source>
        <translation>Falta una entrada: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <translation>%1: no es un número</translation>
    </message>
    <message>
        <source>%1: %2 ist keiner der Werte %3</source>
        <translation>%1: %2 no es ninguno de los valores %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3 %4</source>
        <translation>%1: %2 es menor que %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 ist größer als %3 %4</source>
        <translation>%1: %2 es mayor que %3 %4</translation>
    </message>
    <message>
        <source>Der Prüfdruck %1 %2 ist nicht größer als null.</source>
        <translation>La presión de prueba %1 %2 no es mayor que cero.</translation>
    </message>
    <message>
        <source>Kein Prüfprogramm gewählt.</source>
        <translation>No se ha elegido ningún programa de prueba.</translation>
    </message>
    <message numerus="yes">
        <source>Das Prüfprogramm hat nur %n Phase(n).</source>
        <translation>
            <numerusform>El programa de prueba solo tiene %n fase.</numerusform>
            <numerusform>El programa de prueba solo tiene %n fases.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Messbereich muss größer als null sein.</source>
        <translation>El rango de medida debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.</source>
        <translation>La duración de la fase «%1» es de %2 min; debe estar entre 0 y %3 min.</translation>
    </message>
    <message>
        <source>Die Druckabsenkung der Phase „%1“ muss größer als null sein.</source>
        <translation>La despresurización de la fase «%1» debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.</source>
        <translation>Una prolongación de la fase «%1» es de %2 min; debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.</source>
        <translation>El registro está en «%1»; el programa de prueba «%2» trabaja con presiones en %3.</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Programa de prueba</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Reglamento</translation>
    </message>
    <message>
        <source>Prüfart</source>
        <translation>Tipo de prueba</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Prüfdruck</source>
        <translation>Presión de prueba</translation>
    </message>
</context>
<context>
    <name>tProgramVerdictStep</name>
    <message>
        <source>Keine gültige Prüfung. %1</source>
        <translation>Prueba no válida. %1</translation>
    </message>
    <message>
        <source>Die Prüfung läuft.</source>
        <translation>La prueba está en curso.</translation>
    </message>
    <message>
        <source>Jede Phase ist bestanden.</source>
        <translation>Todas las fases superadas.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm entscheidet in keiner Phase.</source>
        <translation>El programa de prueba no decide en ninguna fase.</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>– (noch keines)</source>
        <translation>– (aún ninguno)</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>La prueba se ha cancelado.</translation>
    </message>
</context>
<context>
    <name>tProtocolOutput</name>
    <message>
        <source>Das Protokoll wurde nicht im Archiv abgelegt: %1</source>
        <translation>El protocolo no se guardó en el archivo: %1</translation>
    </message>
    <message>
        <source>Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</source>
        <translation>No se pueden leer las comprobaciones de calibración del archivo: %1</translation>
    </message>
    <message>
        <source>Das Protokoll des Prüfprogramms verlangt noch: %1</source>
        <translation>El protocolo del programa de prueba aún exige: %1</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht gedruckt: %1</source>
        <translation>El protocolo no se imprimió: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll speichern</source>
        <translation>Guardar el protocolo de prueba</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Ficheros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 ya existe.
¿Reemplazar el fichero?</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht geschrieben: %1</source>
        <translation>El protocolo no se escribió: %1</translation>
    </message>
</context>
<context>
    <name>tQnNumberEdit</name>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2.</source>
        <translation>Valores permitidos: de %1 a %2.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben. %1</source>
        <translation>Introduzca un número. %1</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Introduzca un número.</translation>
    </message>
</context>
<context>
    <name>tRecordedLog</name>
    <message>
        <source>Der Kopf ist nicht der einer Aufzeichnung.</source>
        <translation>La cabecera no es la de una grabación.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.</source>
        <translation>La grabación tiene el formato %1; este programa lee hasta el %2.</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).</source>
        <translation>Los valores de la grabación están dañados (%1 bytes).</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (Zeile %1).</source>
        <translation>Los valores de la grabación están dañados (fila %1).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1</source>
        <translation>La grabación para el archivo no se puede seguir escribiendo: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1</source>
        <translation>La grabación para el archivo no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>tRegisterSheet</name>
    <message>
        <source>Seite %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Schaltfeld</source>
        <translation>Celda de aparamenta</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Tubería de gas</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Tramo de tubería de agua</translation>
    </message>
    <message>
        <source>gelöscht</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corregido por el n.º %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corrige el n.º %1: %2</translation>
    </message>
    <message>
        <source>Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>El extracto del inventario necesita una aplicación gráfica (aunque sea sin pantalla).</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen</source>
        <translation>Registros de equipos con SF6</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2</source>
        <translation>Registros de equipos con SF6 · creado %1 · VELK-QVT %2</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen (Anlagenregister)</source>
        <translation>Registros de equipos con SF6 (inventario de equipos)</translation>
    </message>
    <message>
        <source>Das Register enthält keine Anlage.</source>
        <translation>El inventario no contiene ningún equipo.</translation>
    </message>
    <message>
        <source>%1 %2 – Standort %3</source>
        <translation>%1 %2 – emplazamiento %3</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Messstelle %1 (Nr. %2)</source>
        <translation>Punto de medida %1 (n.º %2)</translation>
    </message>
    <message>
        <source>Leitung, Volumen %1 l, %2</source>
        <translation>Tubería, volumen %1 l, %2</translation>
    </message>
    <message>
        <source>Gasraum %1 (Nr. %2)</source>
        <translation>Compartimento de gas %1 (n.º %2)</translation>
    </message>
    <message>
        <source>Gas %1, Nennfüllmenge %2 kg</source>
        <translation>Gas %1, carga nominal %2 kg</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³</source>
        <translation>Densidad de llenado asignada %1 kg/m³, alarma a %2 kg/m³</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Gas nachgefüllt und zurückgewonnen</source>
        <translation>Gas añadido y recuperado</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Cantidad kg</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Botella</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>recuperado</translation>
    </message>
    <message>
        <source>Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg</source>
        <translation>Totales (entradas vigentes): carga %1 kg, añadido %2 kg, recuperado %3 kg</translation>
    </message>
    <message>
        <source>Dichtheitsprüfungen</source>
        <translation>Controles de fugas</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Tasa de fuga %/año</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Densidad kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>estanco</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>con fuga</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>N.º %1</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Tasa de fuga anual (%/año): %1</translation>
    </message>
    <message>
        <source>Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 (gerechnet ab %2, %3 kg/m³)</source>
        <translation>Con la tendencia actual la densidad de alarma se alcanzará previsiblemente el %1 (calculado desde %2, %3 kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Con la tendencia actual la densidad de alarma no es previsible</translation>
    </message>
    <message>
        <source>Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3</source>
        <translation>Diario del archivo en el momento de la creación: entrada %1, SHA-256 %2%3</translation>
    </message>
    <message>
        <source> – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN</source>
        <translation> – LA COMPROBACIÓN DEL DIARIO INDICA DISCREPANCIAS</translation>
    </message>
    <message>
        <source>Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; &quot;velk-qvt-cli archive verify&quot; prüft die Kette.</source>
        <translation>Cualquier cambio posterior del archivo modifica esta suma de verificación o añade entradas nuevas; &quot;velk-qvt-cli archive verify&quot; comprueba la cadena.</translation>
    </message>
</context>
<context>
    <name>tSetting</name>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Auto-Aus</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Iluminación de la pantalla</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
    <message>
        <source>Benutzereinheit 1</source>
        <translation>Unidad de usuario 1</translation>
    </message>
    <message>
        <source>Benutzereinheit 2</source>
        <translation>Unidad de usuario 2</translation>
    </message>
    <message>
        <source>Benutzereinheit 3</source>
        <translation>Unidad de usuario 3</translation>
    </message>
    <message>
        <source>Haupteinheit</source>
        <translation>Unidad principal</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Unidad de densidad</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Alarm Min.</source>
        <translation>Alarma mín.</translation>
    </message>
    <message>
        <source>Alarm Max.</source>
        <translation>Alarma máx.</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Dichte Medium</source>
        <translation>Densidad del medio</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Einheit Rate</source>
        <translation>Unidad de la tasa</translation>
    </message>
    <message>
        <source>Zeit für Mittelwert (s)</source>
        <translation>Tiempo de promediado (s)</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Filtro de pantalla</translation>
    </message>
    <message>
        <source>Zweite Anzeige</source>
        <translation>Segunda indicación</translation>
    </message>
    <message>
        <source>Stellen der Anzeige</source>
        <translation>Dígitos de la pantalla</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Spannefaktor</source>
        <translation>Factor de span</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>N.º del punto de medida</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Intervalo de registro (s)</translation>
    </message>
    <message>
        <source>Log-Dauer</source>
        <translation>Duración del registro</translation>
    </message>
    <message>
        <source>Log-Startzeit</source>
        <translation>Hora de inicio del registro</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Spitzenwerte</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
</context>
<context>
    <name>tSettingTexts</name>
    <message>
        <source>Ein</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1, Faktor %2</source>
        <translation>%1, factor %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>tSettingValues</name>
    <message>
        <source>%1: &quot;%2&quot; hat keine Einheit</source>
        <translation>%1: &quot;%2&quot; no tiene unidad</translation>
    </message>
    <message>
        <source>%1 (auf diesem Gerät)</source>
        <translation>%1 (en este instrumento)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl mit oder ohne Einheit</source>
        <translation>%1: &quot;%2&quot; no es un número con o sin unidad</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; hat nicht die Form NAME:FAKTOR</source>
        <translation>%1: &quot;%2&quot; no tiene la forma NOMBRE:FACTOR</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; muss 1 bis %3 Zeichen haben (ASCII, ohne Leerzeichen)</source>
        <translation>%1: el nombre &quot;%2&quot; debe tener de 1 a %3 caracteres (ASCII, sin espacios)</translation>
    </message>
    <message>
        <source>%1: der Faktor muss größer als 0 sein</source>
        <translation>%1: el factor debe ser mayor que 0</translation>
    </message>
    <message>
        <source>%1: die Spanne muss größer als 0 sein</source>
        <translation>%1: el span debe ser mayor que 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist weder off noch H:MM:SS</source>
        <translation>%1: &quot;%2&quot; no es ni off ni H:MM:SS</translation>
    </message>
    <message>
        <source>tag: &quot;%1&quot; darf höchstens 16 Zeichen haben (ASCII)</source>
        <translation>tag: &quot;%1&quot; puede tener como máximo 16 caracteres (ASCII)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl</source>
        <translation>%1: &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist kein Datum der Form yyyy-mm-dd</source>
        <translation>%1: &quot;%2&quot; no es una fecha de la forma yyyy-mm-dd</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Uhrzeit der Form hh:mm:ss</source>
        <translation>%1: &quot;%2&quot; no es una hora de la forma hh:mm:ss</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keiner der Werte %3</source>
        <translation>%1: &quot;%2&quot; no es ninguno de los valores %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</source>
        <translation>%1: &quot;%2&quot; no es un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; darf kein &quot;;&quot; enthalten (es trennt die Felder eines Befehls)</source>
        <translation>%1: el nombre &quot;%2&quot; no puede contener &quot;;&quot; (separa los campos de una orden)</translation>
    </message>
    <message>
        <source>%1: %2 %3 liegt außerhalb des Messbereichs des Sensors (%4 bis %5 %3)</source>
        <translation>%1: %2 %3 está fuera del rango de medida del sensor (%4 a %5 %3)</translation>
    </message>
    <message>
        <source>tare: &quot;%1&quot; ist weder off, on, WERT noch off oder on mit WERT</source>
        <translation>tare: &quot;%1&quot; no es ni off, ni on, ni VALOR, ni off u on con VALOR</translation>
    </message>
</context>
<context>
    <name>tSimulation</name>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>No se puede iniciar el instrumento simulado %1: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>No hay ningún número de puerto COM libre entre %2 y %3 para el instrumento simulado %1.</translation>
    </message>
    <message>
        <source>Die Druckkurve kann nicht gelesen werden: %1</source>
        <translation>No se puede leer la curva de presión: %1</translation>
    </message>
</context>
<context>
    <name>tStackedTrend</name>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Differenz %1 − %2</source>
        <translation>Diferencia %1 − %2</translation>
    </message>
    <message>
        <source>Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.</source>
        <translation>Con el ratón sobre las curvas: los valores de todos los instrumentos en ese momento.</translation>
    </message>
</context>
<context>
    <name>tStatisticsStep</name>
    <message>
        <source>Kennwerte</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Endwert</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Differenz (Ende − Anfang)</source>
        <translation>Diferencia (fin − inicio)</translation>
    </message>
    <message>
        <source>Änderung pro Stunde</source>
        <translation>Cambio por hora</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>– (ein Zeitpunkt)</source>
        <translation>– (un solo instante)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>Temperatur Anfang / Ende</source>
        <translation>Temperatura inicial / final</translation>
    </message>
    <message>
        <source>Temperaturänderung</source>
        <translation>Cambio de temperatura</translation>
    </message>
</context>
<context>
    <name>tTemperaturEinheit</name>
    <message>
        <source>Umrechnung nicht implementiert!</source>
        <translation>¡Conversión no implementada!</translation>
    </message>
    <message>
        <source>Einheit %1 nicht unterstützt!</source>
        <translation>¡Unidad %1 no compatible!</translation>
    </message>
</context>
<context>
    <name>tTesmo</name>
    <message>
        <source>Firmware-Upload abgebrochen</source>
        <translation>Carga del firmware cancelada</translation>
    </message>
    <message>
        <source>Falsche Datenlänge (erwartet = %1, empfangen = %2)</source>
        <translation>Longitud de datos incorrecta (esperada = %1, recibida = %2)</translation>
    </message>
</context>
<context>
    <name>tTestEvaluator</name>
    <message>
        <source>Auswertung eines Logs</source>
        <translation>Evaluación de un registro</translation>
    </message>
</context>
<context>
    <name>tTestFigures</name>
    <message>
        <source>keine</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Nr. %1 (%2)</source>
        <translation>n.º %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 Tage (%2 h)</source>
        <translation>%1 días (%2 h)</translation>
    </message>
    <message>
        <source>Druckprüfung</source>
        <translation>Prueba de presión</translation>
    </message>
    <message>
        <source>Druckabfall</source>
        <translation>Caída de presión</translation>
    </message>
    <message>
        <source>Erlaubter Druckabfall</source>
        <translation>Caída de presión permitida</translation>
    </message>
    <message>
        <source>Der Druck stieg um %1</source>
        <translation>La presión subió %1</translation>
    </message>
    <message>
        <source>Dichteprüfung</source>
        <translation>Prueba de densidad</translation>
    </message>
    <message>
        <source>Dichteabfall</source>
        <translation>Caída de densidad</translation>
    </message>
    <message>
        <source>Erlaubter Dichteabfall</source>
        <translation>Caída de densidad permitida</translation>
    </message>
    <message>
        <source>Die Dichte stieg um %1</source>
        <translation>La densidad subió %1</translation>
    </message>
    <message>
        <source>Prüfung auf Abfall</source>
        <translation>Prueba de caída</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Caída</translation>
    </message>
    <message>
        <source>Erlaubter Abfall</source>
        <translation>Caída permitida</translation>
    </message>
    <message>
        <source>Der Wert stieg um %1</source>
        <translation>El valor subió %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>tTestProgram</name>
    <message>
        <source>%1, Zeile %2, Spalte %3: %4</source>
        <translation>%1, línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel „%1“ (bekannt: %2)</source>
        <translation>clave desconocida «%1» (conocidas: %2)</translation>
    </message>
    <message>
        <source>ein Objekt {…} erwartet</source>
        <translation>se esperaba un objeto {…}</translation>
    </message>
    <message>
        <source>„%1“: eine Liste […] erwartet</source>
        <translation>«%1»: se esperaba una lista […]</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Einträge</source>
        <translation>«%1»: como máximo %2 entradas</translation>
    </message>
    <message>
        <source>„%1“: ein Text erwartet</source>
        <translation>«%1»: se esperaba un texto</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Zeichen</source>
        <translation>«%1»: como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>„%1“: ein Text oder {&quot;de&quot;: …, &quot;en&quot;: …} erwartet</source>
        <translation>«%1»: se esperaba un texto o {&quot;de&quot;: …, &quot;en&quot;: …}</translation>
    </message>
    <message>
        <source>„%1“ ist leer</source>
        <translation>«%1» está vacío</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl erwartet</source>
        <translation>«%1»: se esperaba un número</translation>
    </message>
    <message>
        <source>„%1“: true oder false erwartet</source>
        <translation>«%1»: se esperaba true o false</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>falta «%1»</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl oder ein Ausdruck erwartet</source>
        <translation>«%1»: se esperaba un número o una expresión</translation>
    </message>
    <message>
        <source>„%1“ kennt den Namen „%2“ nicht (bekannt: %3)</source>
        <translation>«%1» no conoce el nombre «%2» (conocidos: %3)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)</source>
        <translation>«%1» no es un nombre (letras, cifras, _; como máximo 40 caracteres)</translation>
    </message>
    <message>
        <source>der Name „%1“ ist schon vergeben</source>
        <translation>el nombre «%1» ya está en uso</translation>
    </message>
    <message>
        <source>„kind“: number, pressure, choice oder text erwartet, nicht „%1“</source>
        <translation>«kind»: se esperaba number, pressure, choice o text, no «%1»</translation>
    </message>
    <message>
        <source>„max“ ist kleiner als „min“</source>
        <translation>«max» es menor que «min»</translation>
    </message>
    <message>
        <source>„default“ liegt außerhalb von „min“ und „max“</source>
        <translation>«default» está fuera de «min» y «max»</translation>
    </message>
    <message>
        <source>„choices“ nur bei „kind“: „choice“</source>
        <translation>«choices» solo con «kind»: «choice»</translation>
    </message>
    <message>
        <source>„value“ fehlt</source>
        <translation>falta «value»</translation>
    </message>
    <message>
        <source>eine Auswahl braucht „choices“</source>
        <translation>una selección necesita «choices»</translation>
    </message>
    <message>
        <source>„default“ ist keiner der Werte von „choices“</source>
        <translation>«default» no es ninguno de los valores de «choices»</translation>
    </message>
    <message>
        <source>„kind“: eines von %1 erwartet, nicht „%2“</source>
        <translation>«kind»: se esperaba uno de %1, no «%2»</translation>
    </message>
    <message>
        <source>„from“: start oder maximum erwartet, nicht „%1“</source>
        <translation>«from»: se esperaba start o maximum, no «%1»</translation>
    </message>
    <message>
        <source>die Phase „%1“ gibt es schon</source>
        <translation>la fase «%1» ya existe</translation>
    </message>
    <message>
        <source>„start“: eines von %1 erwartet, nicht „%2“</source>
        <translation>«start»: se esperaba uno de %1, no «%2»</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium der Phase</source>
        <translation>una prolongación necesita un criterio de la fase</translation>
    </message>
    <message>
        <source>„criterion“ fehlt</source>
        <translation>falta «criterion»</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium</source>
        <translation>una prolongación necesita un criterio</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)</source>
        <translation>%1: %2 bytes, más de lo que puede ocupar un programa de prueba (%3 KiB)</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein JSON: %4</source>
        <translation>%1, línea %2, columna %3: no es JSON: %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in einem Objekt</source>
        <translation>%1, línea %2, columna %3: la clave «%4» aparece dos veces en un objeto</translation>
    </message>
    <message>
        <source>kein Prüfprogramm (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>no es un programa de prueba (falta &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>«formatVersion» debe ser un número entero a partir de 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die Datei geschrieben)</source>
        <translation>la versión de formato %1 es desconocida; este programa lee hasta la %2 (el fichero lo escribió un programa más reciente)</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>«id»: minúsculas, cifras, . _ -; como máximo 64 caracteres</translation>
    </message>
    <message>
        <source>„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)</source>
        <translation>«%1» no es una unidad de presión del programa (bar, mbar, Pa, kPa, psi …)</translation>
    </message>
    <message>
        <source>ein Druck als Eingabe braucht „pressureUnit“</source>
        <translation>una presión como entrada necesita «pressureUnit»</translation>
    </message>
    <message>
        <source>die Eingabe „testPressure“ muss ein Druck sein (&quot;kind&quot;: &quot;pressure&quot;)</source>
        <translation>la entrada «testPressure» debe ser una presión (&quot;kind&quot;: &quot;pressure&quot;)</translation>
    </message>
    <message>
        <source>„testPressure“ ist schon eine Eingabe</source>
        <translation>«testPressure» ya es una entrada</translation>
    </message>
    <message>
        <source>ein Prüfdruck braucht „pressureUnit“</source>
        <translation>una presión de prueba necesita «pressureUnit»</translation>
    </message>
    <message>
        <source>Anforderungen an das Messgerät brauchen „pressureUnit“</source>
        <translation>los requisitos del instrumento necesitan «pressureUnit»</translation>
    </message>
    <message>
        <source>„maxGapSeconds“ muss größer als null sein</source>
        <translation>«maxGapSeconds» debe ser mayor que cero</translation>
    </message>
    <message>
        <source>ein Prüfprogramm braucht mindestens eine Phase</source>
        <translation>un programa de prueba necesita al menos una fase</translation>
    </message>
    <message>
        <source>ein Zieldruck braucht „pressureUnit“</source>
        <translation>una presión objetivo necesita «pressureUnit»</translation>
    </message>
    <message>
        <source>„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)</source>
        <translation>«%1» no es un campo del protocolo (%2 o una entrada de texto)</translation>
    </message>
</context>
<context>
    <name>tTestProgramLibrary</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: más de %2 ficheros; la carpeta no se lee</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
</context>
<context>
    <name>tTestProtocol</name>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · creado %2</translation>
    </message>
    <message>
        <source>Werte des Prüfzeitraums (Schrittweite %1 s)</source>
        <translation>Valores del periodo de prueba (paso %1 s)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen Zeitraum.</source>
        <translation>La tabla termina tras %1 filas; un paso mayor muestra el periodo completo.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Lugar, fecha</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Firma %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Protocolo de prueba</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Encargo</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Prüfer</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Anlage / Ort</source>
        <translation>Instalación / lugar</translation>
    </message>
    <message>
        <source>Prüfobjekt</source>
        <translation>Objeto de prueba</translation>
    </message>
    <message>
        <source>Messgerät und Log</source>
        <translation>Instrumento y registro</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto de medida</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Werte im Log</source>
        <translation>Valores en el registro</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Mensurando</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)</source>
        <translation>Curva del registro completo (periodo de prueba sombreado)</translation>
    </message>
    <message>
        <source>Kein ausgewerteter Prüfzeitraum: %1</source>
        <translation>Ningún periodo de prueba evaluado: %1</translation>
    </message>
    <message>
        <source>Das Protokoll kann nicht gezeichnet werden.</source>
        <translation>No se puede dibujar el protocolo.</translation>
    </message>
    <message>
        <source>Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>El protocolo necesita una aplicación gráfica (aunque sea sin pantalla).</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Grabación de los valores en directo</translation>
    </message>
    <message>
        <source>Kein Nachweis der Daten (siehe „Nachweis der Daten“)</source>
        <translation>Sin prueba de los datos (véase «Prueba de los datos»)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei (CSV): %1</source>
        <translation>SHA-256 del fichero de valores (CSV): %1</translation>
    </message>
    <message>
        <source>Log-Archiv, Eintrag %1, SHA-256 des Logs: %2</source>
        <translation>Archivo de registros, entrada %1, SHA-256 del registro: %2</translation>
    </message>
    <message>
        <source>Nachweis der Daten</source>
        <translation>Prueba de los datos</translation>
    </message>
    <message>
        <source>Log-Archiv</source>
        <translation>Archivo de registros</translation>
    </message>
    <message>
        <source>Eintrag %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>SHA-256 des Logs</source>
        <translation>SHA-256 del registro</translation>
    </message>
    <message>
        <source>Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv geprüft mit „velk-qvt-cli archive verify %1“.</source>
        <translation>Cabecera y valores del registro tal como los entregó el instrumento; comprobados en el archivo con «velk-qvt-cli archive verify %1».</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Suma de verificación recalculada al pasar el archivo al nuevo formato</translation>
    </message>
    <message>
        <source>Werte-Datei (CSV)</source>
        <translation>Fichero de valores (CSV)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei</source>
        <translation>SHA-256 del fichero de valores</translation>
    </message>
    <message>
        <source>Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit „sha256sum“) muss diesem Wert gleichen.</source>
        <translation>El fichero acompaña al protocolo; su SHA-256 (calculada, por ejemplo, con «sha256sum») debe coincidir con este valor.</translation>
    </message>
    <message>
        <source>Nachweis</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll geschrieben.</source>
        <translation>Ninguna: el registro no está en el archivo y no se escribió ningún fichero de valores junto al protocolo.</translation>
    </message>
    <message>
        <source>Unterschrift des Prüfers %1</source>
        <translation>Firma del técnico %1</translation>
    </message>
    <message>
        <source>Unterschrift des Kunden %1</source>
        <translation>Firma del cliente %1</translation>
    </message>
    <message>
        <source>importiert aus der Datei „%1“</source>
        <translation>importado del fichero «%1»</translation>
    </message>
    <message>
        <source>SHA-256 der Datei</source>
        <translation>SHA-256 del fichero</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)</source>
        <translation>Curva del registro completo (fases sombreadas y numeradas)</translation>
    </message>
    <message>
        <source>Seriennummer des Messgeräts</source>
        <translation>Número de serie del instrumento</translation>
    </message>
    <message>
        <source>Firmware des Messgeräts</source>
        <translation>Firmware del instrumento</translation>
    </message>
    <message>
        <source>Messbereich des Messgeräts</source>
        <translation>Rango de medida del instrumento</translation>
    </message>
    <message>
        <source>Auflösung des Messgeräts</source>
        <translation>Resolución del instrumento</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)</source>
        <translation>última comprobación de calibración %1 (archivo, certificado %2)</translation>
    </message>
    <message>
        <source>nicht bekannt: vom Messgerät nicht gemeldet, keine Kalibrierprüfung im Archiv</source>
        <translation>desconocida: no comunicada por el instrumento, ninguna comprobación de calibración en el archivo</translation>
    </message>
</context>
<context>
    <name>tTestSection</name>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>BESTANDEN</source>
        <translation>SUPERADA</translation>
    </message>
    <message>
        <source>NICHT BESTANDEN</source>
        <translation>NO SUPERADA</translation>
    </message>
    <message>
        <source>NICHT ENTSCHIEDEN</source>
        <translation>NO DECIDIDA</translation>
    </message>
</context>
<context>
    <name>tUncertaintyStep</name>
    <message>
        <source>Die Genauigkeit darf nicht negativ sein.</source>
        <translation>La exactitud no puede ser negativa.</translation>
    </message>
    <message>
        <source>Der Umgebungsdruck muss größer als null sein.</source>
        <translation>La presión ambiente debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Incertidumbre de medida</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source> (kleinster Schritt der Werte im Log)</source>
        <translation> (menor paso de los valores del registro)</translation>
    </message>
    <message>
        <source> (aus den Stellen der Werte; sie ändern sich im Log nicht)</source>
        <translation> (a partir de los dígitos de los valores; no cambian en el registro)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>no indicada</translation>
    </message>
    <message>
        <source>Streuung um die Ausgleichsgerade</source>
        <translation>Dispersión respecto a la recta de regresión</translation>
    </message>
    <message>
        <source>Unsicherheit der Differenz</source>
        <translation>Incertidumbre de la diferencia</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Annahmen</source>
        <translation>Hipótesis</translation>
    </message>
    <message>
        <source>Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können (± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2.</source>
        <translation>resolución como distribución rectangular de un paso de ancho (u = paso/√12), exactitud como distribución rectangular ± a (u = a/√3), cada una al inicio y al final de forma independiente; dispersión como desviación típica de los valores respecto a la recta de regresión; para una tasa, la resolución como distribución rectangular de la mayor pendiente que medios pasos pueden dar a una recta de regresión (± 1,5 pasos / duración); incertidumbre expandida U = k · u con k = 2.</translation>
    </message>
    <message>
        <source>Die Auflösung muss größer als null sein.</source>
        <translation>La resolución debe ser mayor que cero.</translation>
    </message>
    <message>
        <source> (angegeben)</source>
        <translation> (indicada)</translation>
    </message>
</context>
<context>
    <name>tVerbindungsaufbau</name>
    <message>
        <source>Verbinden</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Inalámbrico</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>¡No se ha seleccionado ningún instrumento!</translation>
    </message>
</context>
<context>
    <name>tVorla_KnowHow</name>
    <message>
        <source>Die Firmwaredatei enthält keine Daten</source>
        <translation>El fichero de firmware no contiene datos</translation>
    </message>
    <message>
        <source>Die Firmwaredatei ist unvollständig: Adresse %1 fehlt</source>
        <translation>El fichero de firmware está incompleto: falta la dirección %1</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Updates</source>
        <translation>Error al inicializar la actualización</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen der Firmwaredatei</source>
        <translation>Error al cargar el fichero de firmware</translation>
    </message>
    <message>
        <source>Firmwareupdate abgebrochen</source>
        <translation>Actualización del firmware cancelada</translation>
    </message>
</context>
<context>
    <name>tWorkbook</name>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>No se puede escribir el libro &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Sie ist schon abgeschlossen.</source>
        <translation>Ya está cerrado.</translation>
    </message>
    <message>
        <source>Das Blatt &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>No se puede crear la hoja &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sie ist beim Schreiben unvollständig geblieben (%1); ist der Datenträger voll?</source>
        <translation>Quedó incompleto al escribirlo (%1); ¿está lleno el disco?</translation>
    </message>
</context>
<context>
    <name>tWorkplaceInstrument</name>
    <message>
        <source>nicht gestartet</source>
        <translation>no iniciado</translation>
    </message>
    <message>
        <source>verbindet</source>
        <translation>conectando</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>reconectando</translation>
    </message>
    <message>
        <source>in der Konfiguration</source>
        <translation>en su ventana de configuración</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>detenido</translation>
    </message>
</context>
<context>
    <name>tWorkplaceModel</name>
    <message>
        <source>stumm seit %1</source>
        <translation>sin respuesta desde %1</translation>
    </message>
    <message>
        <source>weg seit %1, verbindet erneut</source>
        <translation>ausente desde %1, reconectando</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>reconectando</translation>
    </message>
    <message>
        <source>keine Uhr</source>
        <translation>sin reloj</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto de medida</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Desviación del reloj</translation>
    </message>
</context>
</TS>
