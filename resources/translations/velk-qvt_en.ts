<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProfileDialogs</name>
    <message>
        <source>unverändert</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>written</translation>
    </message>
    <message>
        <source>vom Gerät abgelehnt</source>
        <translation>refused by the instrument</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>von Modell oder Firmware nicht angeboten</source>
        <translation>not offered by this model or firmware</translation>
    </message>
    <message>
        <source>durch Schreibschutz gesperrt</source>
        <translation>locked by write protection</translation>
    </message>
    <message>
        <source>vom Gerät so nicht übernehmbar</source>
        <translation>not accepted by this instrument</translation>
    </message>
    <message>
        <source>unbekannte Einstellung, übersprungen</source>
        <translation>unknown setting, skipped</translation>
    </message>
    <message>
        <source>nicht angehakt</source>
        <translation>not ticked</translation>
    </message>
    <message>
        <source>nicht geschrieben, das Gerät antwortet nicht</source>
        <translation>not written, the instrument does not answer</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>Der Ordner %1 für Zwischendateien kann nicht angelegt werden.</source>
        <translation>The folder %1 for intermediate files cannot be created.</translation>
    </message>
    <message>
        <source>In %1 kann keine Zwischendatei angelegt werden: %2</source>
        <translation>No intermediate file can be created in %1: %2</translation>
    </message>
</context>
<context>
    <name>TBluetoothMonitor</name>
    <message>
        <source>Wireless Monitor</source>
        <translation>Wireless Monitor</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>No device selected!</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 konnte nicht aufgehoben werden.</source>
        <translation>The pairing with %1 could not be removed.</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Low Energy</source>
        <translation>Low Energy</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Pairing herstellen</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Pairing aufheben</source>
        <translation>Unpair</translation>
    </message>
</context>
<context>
    <name>TdlgCalibration</name>
    <message>
        <source>Kalibrierung prüfen</source>
        <translation>Check calibration</translation>
    </message>
    <message>
        <source>Ablauf und Referenz</source>
        <translation>Sequence and reference</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Referenz (Typ)</source>
        <translation>Reference (type)</translation>
    </message>
    <message>
        <source>Seriennummer der Referenz</source>
        <translation>Reference&apos;s serial number</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Reference&apos;s calibration certificate</translation>
    </message>
    <message>
        <source>Messunsicherheit der Referenz (k = 2)</source>
        <translation>Reference&apos;s uncertainty (k = 2)</translation>
    </message>
    <message>
        <source>Toleranz (±)</source>
        <translation>Tolerance (±)</translation>
    </message>
    <message>
        <source>Schutzband der Messunsicherheit</source>
        <translation>Guard band of the uncertainty</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Durchführung</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Ablauf wählen und starten.</source>
        <translation>Choose a sequence and start.</translation>
    </message>
    <message>
        <source>Wert der Referenz</source>
        <translation>Reference&apos;s value</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Take</translation>
    </message>
    <message>
        <source>Prüfpunkt</source>
        <translation>Test point</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Prüfling</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Abw. auf</source>
        <translation>Error up</translation>
    </message>
    <message>
        <source>Abw. ab</source>
        <translation>Error down</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>U (k = 2)</source>
        <translation>U (k = 2)</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Justieren…</source>
        <translation>&amp;Adjust…</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Save calibration certificate…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne</source>
        <translation>%1 %2, measuring range %3 … %4 %5, accuracy %6 % of span</translation>
    </message>
    <message>
        <source>Das Gerät antwortet nicht: %1</source>
        <translation>The instrument does not answer: %1</translation>
    </message>
    <message>
        <source>Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?</source>
        <translation>The readings of this check are not saved. Close anyway?</translation>
    </message>
    <message>
        <source>Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, Messunsicherheit) angeben.</source>
        <translation>Please give the sequence, the tolerance and the reference (type, serial number, calibration certificate, uncertainty).</translation>
    </message>
    <message>
        <source>Eine neue Prüfung beginnen?</source>
        <translation>Begin a new check?</translation>
    </message>
    <message>
        <source>Die laufende Prüfung abbrechen?</source>
        <translation>Cancel the running check?</translation>
    </message>
    <message>
        <source>Keine Antwort: %1</source>
        <translation>No answer: %1</translation>
    </message>
    <message>
        <source>Prüfling: %1 %2 · %3 °C</source>
        <translation>Instrument: %1 %2 · %3 °C</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Ablauf beendet.</source>
        <translation>Sequence finished.</translation>
    </message>
    <message>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <source>Nach Justage</source>
        <translation>As left</translation>
    </message>
    <message>
        <source>Bei Eingang</source>
        <translation>As found</translation>
    </message>
    <message>
        <source>Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.</source>
        <translation>An adjustment (offset %1 %2, span %3) would leave at most %4 %2 error.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 schreiben?

Offset: %3 → %4 %5
Spanne: %6 → %7

Die bisherigen Werte bleiben im Log-Archiv, die Justage kann zurückgenommen werden.</source>
        <translation>Write the adjustment of %1 %2?

Offset: %3 → %4 %5
Span: %6 → %7

The values until now stay in the log archive; the adjustment can be undone.</translation>
    </message>
    <message>
        <source>nicht bestätigt</source>
        <translation>not confirmed</translation>
    </message>
    <message>
        <source>Die Justage konnte nicht geschrieben werden: %1</source>
        <translation>The adjustment could not be written: %1</translation>
    </message>
    <message>
        <source>Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten.</source>
        <translation>Adjustment written. Now start the check as left.</translation>
    </message>
    <message>
        <source>„As left“ &amp;starten</source>
        <translation>&amp;Start &quot;as left&quot;</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Save calibration certificate</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Der Kalibrierschein konnte nicht gespeichert werden: %1</source>
        <translation>The calibration certificate could not be saved: %1</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert.</source>
        <translation>Calibration certificate %1 saved.</translation>
    </message>
    <message>
        <source>Werte eingeben</source>
        <translation>Values typed in</translation>
    </message>
    <message>
        <source>Zweites Gerät</source>
        <translation>Second instrument</translation>
    </message>
    <message>
        <source>Referenzgerät &amp;wählen…</source>
        <translation>&amp;Choose reference instrument…</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Kalibrierintervall</source>
        <translation>Calibration interval</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <source>Bitte Ablauf und Toleranz angeben.</source>
        <translation>Please give the sequence and the tolerance.</translation>
    </message>
    <message>
        <source>Bitte das Referenzgerät wählen.</source>
        <translation>Please choose the reference instrument.</translation>
    </message>
    <message>
        <source>Referenz %1 %2: %3</source>
        <translation>Reference %1 %2: %3</translation>
    </message>
    <message>
        <source>Die Referenz antwortet nicht: %1</source>
        <translation>The reference does not answer: %1</translation>
    </message>
    <message>
        <source> · Referenz: %1 %2</source>
        <translation> · Reference: %1 %2</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Write protection</translation>
    </message>
    <message>
        <source>Die Justage ist schreibgeschützt. Bitte die PIN eingeben:</source>
        <translation>The adjustment is write-protected. Please enter the PIN:</translation>
    </message>
    <message>
        <source>Keine PIN eingegeben: nichts geschrieben.</source>
        <translation>No PIN entered: nothing was written.</translation>
    </message>
    <message>
        <source>aus der Genauigkeit</source>
        <translation>from its accuracy</translation>
    </message>
    <message>
        <source>Das Referenzgerät antwortet nicht: %1</source>
        <translation>The reference instrument does not answer: %1</translation>
    </message>
    <message>
        <source>Das Referenzgerät ist der Prüfling selbst.</source>
        <translation>The reference instrument is the instrument under test itself.</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7</source>
        <translation>%1 %2, range %3 … %4 %5, accuracy %6 %, calibrated on %7</translation>
    </message>
    <message>
        <source>(nicht angegeben)</source>
        <translation>(not told)</translation>
    </message>
    <message>
        <source>Referenzgerät wählen</source>
        <translation>Choose reference instrument</translation>
    </message>
    <message>
        <source>Tesmo am Anschluss:</source>
        <translation>Tesmo on port:</translation>
    </message>
    <message>
        <source>&amp;Drahtloses Gerät…</source>
        <translation>&amp;Wireless instrument…</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Calibration history of %1 %2</translation>
    </message>
    <message>
        <source>Justage &amp;zurücknehmen…</source>
        <translation>&amp;Undo adjustment…</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierung dieses Geräts.</source>
        <translation>The log archive holds no calibration of this instrument.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.</source>
        <translation>Calibration %1 kept its offset in no pressure unit.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?

Offset: %4 → %5 %6
Spanne: %7 → %8</source>
        <translation>Write back the adjustment %1 %2 had before calibration %3?

Offset: %4 → %5 %6
Span: %7 → %8</translation>
    </message>
    <message>
        <source>Zurückgeschrieben: Offset %1 %2, Spanne %3.</source>
        <translation>Written back: offset %1 %2, span %3.</translation>
    </message>
</context>
<context>
    <name>TdlgProfileApply</name>
    <message>
        <source>Profil anwenden</source>
        <translation>Apply profile</translation>
    </message>
    <message>
        <source>Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in dieser Reihenfolge geschrieben und zurückgelesen.</source>
        <translation>Profile %1 (%2 %3, saved from instrument %4). Ticked settings are written in this order and read back.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.</source>
        <translation>The instrument matches the profile; nothing to write.</translation>
    </message>
    <message>
        <source>%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.</source>
        <translation>%1 of %2 settings of the profile hold on the instrument now; %3 do not.</translation>
    </message>
    <message>
        <source>Abweichende Einstellungen: %1</source>
        <translation>Settings that differ: %1</translation>
    </message>
</context>
<context>
    <name>TdlgProfileSave</name>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und Uhrzeit gehören nicht ins Profil.</source>
        <translation>The settings of the instrument (serial number %1). PINs, serial number, date and time are not part of a profile.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Die Justage gehört zu einem einzelnen Sensor.</source>
        <translation>The adjustment belongs to one sensor.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>The profile could not be saved.</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profiles (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>&amp;Justage (%1 und %2) mitspeichern</source>
        <translation>Include the &amp;adjustment (%1 and %2)</translation>
    </message>
    <message>
        <source>%1 mitspeichern</source>
        <translation>Include %1</translation>
    </message>
    <message>
        <source>Sie benennt die Messstelle eines einzelnen Geräts.</source>
        <translation>It names the measuring point of one instrument.</translation>
    </message>
</context>
<context>
    <name>TfrmArchive</name>
    <message>
        <source>Der Log kann nicht gezeigt werden: %1</source>
        <translation>The log cannot be shown: %1</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Log %3</source>
        <translation>Archive – %1 %2 – Log %3</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht verfügbar: %1</source>
        <translation>The archive is not available: %1</translation>
    </message>
    <message>
        <source>%1 von %2 gespeicherten Logs</source>
        <translation>%1 of %2 stored logs</translation>
    </message>
    <message>
        <source>Der Log ist nicht mehr im Archiv.</source>
        <translation>The log is no longer in the archive.</translation>
    </message>
    <message>
        <source>Ordner für die CSV-Dateien wählen</source>
        <translation>Choose the folder for the CSV files</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 already exists.
Replace the file?</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit</source>
        <translation>Search: instrument, serial number, measuring point, log name, unit</translation>
    </message>
    <message>
        <source>Alle Geräte</source>
        <translation>All instruments</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>CSV-Dateien geschrieben: %1, im Ordner %2</source>
        <translation>CSV files written: %1, in the folder %2</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Aufzeichnung vom %3</source>
        <translation>Archive – %1 %2 – recording of %3</translation>
    </message>
    <message>
        <source>Archiviert vom</source>
        <translation>Archived from</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>The archive is switched off.</translation>
    </message>
    <message>
        <source>Das Archiv wird gelesen …</source>
        <translation>Reading the archive …</translation>
    </message>
    <message>
        <source>Log %1: nicht mehr im Archiv (inzwischen gelöscht)</source>
        <translation>Log %1: no longer in the archive (deleted meanwhile)</translation>
    </message>
    <message>
        <source>CSV-Datei speichern</source>
        <translation>Save CSV file</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.</source>
        <translation>The log is damaged: %1. It is not shown as measured data.</translation>
    </message>
    <message>
        <source>%1: beschädigt (%2), nicht geschrieben</source>
        <translation>%1: damaged (%2), not written</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Das Archiv ist gerade beschäftigt.</source>
        <translation>The archive is busy just now.</translation>
    </message>
    <message>
        <source>Diese Werte sind schon im Archiv (ID %1).</source>
        <translation>These values are in the archive already (ID %1).</translation>
    </message>
    <message>
        <source>Importiert: %1 (ID %2)</source>
        <translation>Imported: %1 (ID %2)</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Import a file</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>CSV and text files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?</source>
        <translation>The file names no unit. In which unit are its values?</translation>
    </message>
    <message>
        <source>Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):</source>
        <translation>The logger&apos;s serial number, for the test protocol (empty: not known):</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht importiert: %1</source>
        <translation>The file was not imported: %1</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses Programms als Log ins Archiv übernehmen</source>
        <translation>Take another logger&apos;s values (time;pressure[;temperature]) or a CSV file of this program into the archive as a log</translation>
    </message>
    <message>
        <source>Archiv – Import „%1“</source>
        <translation>Archive – import &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Archiv – %1 – Import „%2“</source>
        <translation>Archive – %1 – import &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Archiv-Export %1</source>
        <translation>Archive export %1</translation>
    </message>
    <message>
        <source>Arbeitsmappe speichern</source>
        <translation>Save workbook</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsmappen wählen</source>
        <translation>Choose the folder for the workbooks</translation>
    </message>
    <message>
        <source>%1 Logs in die Arbeitsmappe %2 geschrieben</source>
        <translation>%1 logs written to the workbook %2</translation>
    </message>
    <message>
        <source>Arbeitsmappen geschrieben: %1, im Ordner %2</source>
        <translation>Workbooks written: %1, in the folder %2</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern</source>
        <translation>Save the selected logs as CSV files or Excel workbooks</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals fehlt: Einträge wurden entfernt</source>
        <translation>Journal entry %1 is missing: entries were removed</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals wurde verändert</source>
        <translation>Journal entry %1 was changed</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder unterbrochen</source>
        <translation>Journal entry %1 does not follow the one before it: the chain was reordered or cut</translation>
    </message>
    <message>
        <source>%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt</source>
        <translation>%1 no. %2 was changed since journal entry %3 recorded it</translation>
    </message>
    <message>
        <source>%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt</source>
        <translation>%1 no. %2, recorded by journal entry %3, is missing</translation>
    </message>
    <message>
        <source>%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben</source>
        <translation>%1 no. %2 is in no journal entry: written behind the program&apos;s back</translation>
    </message>
    <message>
        <source>%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme</source>
        <translation>%1 no. %2: the kept file no longer matches its digest</translation>
    </message>
    <message>
        <source>Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4</source>
        <translation>Journal: %1 entries since %2, unbroken; last entry %3, SHA-256 %4</translation>
    </message>
    <message>
        <source>Journal unterbrochen: %1</source>
        <translation>Journal broken: %1</translation>
    </message>
    <message numerus="yes">
        <source>(und %n weitere Abweichung(en))</source>
        <translation>
            <numerusform>(and %n more difference)</numerusform>
            <numerusform>(and %n more differences)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 aus dem Archiv löschen?</source>
        <translation>Delete %1 from the archive?</translation>
    </message>
    <message>
        <source>Diese %1 Logs aus dem Archiv löschen?</source>
        <translation>Delete these %1 logs from the archive?</translation>
    </message>
    <message>
        <source>Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie wann und warum gelöscht hat.</source>
        <translation>Deleted logs disappear from the lists but stay stored; the journal records who deleted them, when and why.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Reason for the deletion (recorded in the journal):</translation>
    </message>
    <message numerus="yes">
        <source>%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>
            <numerusform>%n of the logs was archived less than %1 years ago and must be kept for the authority. Delete it all the same?</numerusform>
            <numerusform>%n of the logs were archived less than %1 years ago and must be kept for the authority. Delete them all the same?</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Messstelle</source>
        <translation>no measuring point</translation>
    </message>
    <message>
        <source>Messstelle zuordnen</source>
        <translation>Assign measuring point</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Measuring point</translation>
    </message>
    <message numerus="yes">
        <source>%n Log(s) zugeordnet</source>
        <translation>
            <numerusform>%n log assigned</numerusform>
            <numerusform>%n logs assigned</numerusform>
        </translation>
    </message>
    <message>
        <source>Messstelle zuordnen…</source>
        <translation>Assign measuring point…</translation>
    </message>
    <message>
        <source>Anlagenregister…</source>
        <translation>Equipment register…</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>%1: beschädigt – nicht gezeigt</source>
        <translation>%1: damaged – not shown</translation>
    </message>
    <message>
        <source>%1: ohne Datum – ab dem Anfang der Achse gezeigt</source>
        <translation>%1: without dates – shown from the start of the axis</translation>
    </message>
    <message>
        <source>%1: Uhrabweichung unbekannt – nicht verschoben</source>
        <translation>%1: clock offset unknown – not shifted</translation>
    </message>
    <message>
        <source>%1: von der Uhr des Computers gestempelt</source>
        <translation>%1: stamped by the computer&apos;s clock</translation>
    </message>
    <message>
        <source>%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben</source>
        <translation>%1: instrument clock %2 s against the computer – shifted by %3 s</translation>
    </message>
    <message>
        <source>Archiv – Logs auf einer Zeitachse</source>
        <translation>Archive – logs on one time axis</translation>
    </message>
    <message>
        <source>Auf einer Zeitachse</source>
        <translation>On one time axis</translation>
    </message>
    <message>
        <source>Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts verschoben</source>
        <translation>Show the selected logs in one chart, each shifted by its instrument&apos;s clock offset</translation>
    </message>
    <message>
        <source>Kalibrierungen…</source>
        <translation>Calibrations…</translation>
    </message>
</context>
<context>
    <name>TfrmArchiveSettings</name>
    <message>
        <source>Archiv-Speicherort</source>
        <translation>Archive location</translation>
    </message>
    <message>
        <source>Standarddatei: %1</source>
        <translation>Default file: %1</translation>
    </message>
    <message>
        <source>Andere Datei (SQLite):</source>
        <translation>Other file (SQLite):</translation>
    </message>
    <message>
        <source>Durchsuchen…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>PostgreSQL-Server:</source>
        <translation>PostgreSQL server:</translation>
    </message>
    <message>
        <source>Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder aus PGPASSWORD.</source>
        <translation>The password is not entered here: it comes from the PostgreSQL password file (~/.pgpass) or from PGPASSWORD.</translation>
    </message>
    <message>
        <source>Kein Archiv (heruntergeladene Logs werden nicht gespeichert)</source>
        <translation>No archive (downloaded logs are not kept)</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, solange sie gesetzt ist.</source>
        <translation>The environment variable VELKQVT_ARCHIVE is set and decides the archive as long as it is set.</translation>
    </message>
    <message>
        <source>Archivdatei wählen</source>
        <translation>Choose the archive file</translation>
    </message>
    <message>
        <source>Archivdateien (*.sqlite);;Alle Dateien (*)</source>
        <translation>Archive files (*.sqlite);;All files (*)</translation>
    </message>
    <message>
        <source>Kein Archiv: heruntergeladene Logs werden nicht gespeichert.</source>
        <translation>No archive: downloaded logs are not kept.</translation>
    </message>
    <message>
        <source>Bitte eine Datei angeben.</source>
        <translation>Please name a file.</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht gespeichert werden.</source>
        <translation>The setting could not be saved.</translation>
    </message>
    <message>
        <source>In Ordnung. Logs im Archiv: %1</source>
        <translation>OK. Logs in the archive: %1</translation>
    </message>
    <message>
        <source>postgresql://benutzer@server:5432/datenbank</source>
        <translation>postgresql://user@server:5432/database</translation>
    </message>
    <message>
        <source>Das Archiv wird geprüft …</source>
        <translation>Checking the archive …</translation>
    </message>
</context>
<context>
    <name>TfrmCalibrations</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>The archive is switched off.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Letzte Prüfung</source>
        <translation>Last check</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Largest error as found</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Next due</translation>
    </message>
    <message>
        <source>%1 – überfällig</source>
        <translation>%1 – overdue</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierprüfung.</source>
        <translation>The log archive holds no calibration check.</translation>
    </message>
    <message>
        <source>Geräte mit Kalibrierprüfung: %1 · überfällig: %2</source>
        <translation>Instruments with a calibration check: %1 · overdue: %2</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Calibration history of %1 %2</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Save calibration certificate…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Das Archiv enthält diese Kalibrierung nicht mehr.</source>
        <translation>The archive no longer holds this calibration.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).</source>
        <translation>Calibration %1 is no longer what was kept (its record or certificate was changed).</translation>
    </message>
    <message>
        <source>Kalibrierschein %1</source>
        <translation>Calibration certificate %1</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Save calibration certificate</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)</source>
        <translation>Calibration certificate %1 saved: %2 (SHA-256 %3)</translation>
    </message>
    <message>
        <source>Kalibrierungen</source>
        <translation>Calibrations</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;History…</translation>
    </message>
</context>
<context>
    <name>TfrmConfigInstrument</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>The instrument does not answer.</translation>
    </message>
    <message>
        <source>Fehler beim Ausschalten.</source>
        <translation>Error switching off.</translation>
    </message>
    <message>
        <source>Upload ... %1 %</source>
        <translation>Upload ... %1 %</translation>
    </message>
    <message>
        <source>Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.</source>
        <translation>Changes marked red have not been written to the instrument yet.</translation>
    </message>
    <message>
        <source>Log %1 wurde heruntergeladen, aber nicht exportiert.</source>
        <translation>Log %1 was downloaded but not exported.</translation>
    </message>
    <message>
        <source>Soll das Gerät ausgeschaltet werden?
Die Verbindung wird dabei beendet.</source>
        <translation>Switch the instrument off?
This ends the connection.</translation>
    </message>
    <message>
        <source>Gespeicherte Logs im Gerät: %1.</source>
        <translation>Logs stored in the instrument: %1.</translation>
    </message>
    <message>
        <source>Im Gerät können Logs gespeichert sein.</source>
        <translation>The instrument may hold stored logs.</translation>
    </message>
    <message>
        <source>Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite Logger heruntergeladen werden?</source>
        <translation>They may be lost in the firmware update. Download them first on the Logger page?</translation>
    </message>
    <message>
        <source>Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?
Die im Gerät gespeicherten Logs können dabei verloren gehen.</source>
        <translation>Update the instrument&apos;s firmware from version %1 to version %2?
The logs stored in the instrument may be lost.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden</source>
        <translation>Save the settings as a profile or apply a profile to the instrument</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gelesen werden.</source>
        <translation>The profile could not be read.</translation>
    </message>
    <message>
        <source>Profil anwenden</source>
        <translation>Apply profile</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profiles (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Das Profil kann auf dieses Gerät nicht angewendet werden.</source>
        <translation>The profile cannot be applied to this instrument.</translation>
    </message>
    <message>
        <source>Profil &amp;speichern…</source>
        <translation>&amp;Save profile…</translation>
    </message>
    <message>
        <source>Profil &amp;anwenden…</source>
        <translation>&amp;Apply profile…</translation>
    </message>
    <message>
        <source>Das Gerät misst gerade %1.
Dieser Wert wird als Null übernommen: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Auf Null zurücksetzen?</source>
        <translation>The instrument measures %1 now.
This value becomes zero: every following reading and log shows %1 less.

Set to zero?</translation>
    </message>
    <message>
        <source>Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Tara einschalten?</source>
        <translation>With the tare, %1 counts as zero: every following reading and log shows %1 less.

Switch the tare on?</translation>
    </message>
    <message>
        <source>Die neue Tara wurde nicht bestätigt; nichts geschrieben.</source>
        <translation>The new tare was not confirmed; nothing was written.</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung prüfen…</source>
        <translation>&amp;Check calibration…</translation>
    </message>
    <message>
        <source>Prüfung durchführen…</source>
        <translation>Run a test…</translation>
    </message>
    <message>
        <source>Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser Seite durchführen: geführt, mit Protokoll</source>
        <translation>Run a pressure or tightness test by a test program on this page&apos;s values: guided, with a protocol</translation>
    </message>
    <message>
        <source>Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen</source>
        <translation>Check the instrument against a reference, adjust it and issue a calibration certificate</translation>
    </message>
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>The configuration pages for this instrument follow with a later version of the program.</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmo</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Switch off instrument</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Please restart the instrument after the update and connect again.</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden.</source>
        <translation>Error connecting.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>The firmware is up to date.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>Firmware updates are supported from version %1 on. Please contact your distributor.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird gewartet, bis sie endet (höchstens %2 min).</source>
        <translation>The instrument on %1 is still sending an earlier transfer (a download that was cut off). Waiting until it ends (at most %2 min).</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>FW version</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>HW version</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Internal serial numbers</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Operating time (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Write protection</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Change PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Zero key disabled</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Menu key disabled</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Reset pressure to zero</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Peak min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Reset peak values</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Peak max.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Tare value</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Measuring range</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adjustment</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>User-defined units</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Units</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Switch off instrument</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Error connecting. Please check that wireless operation is enabled on the instrument and that the instrument is in range.</translation>
    </message>
    <message>
        <source>Die Firmware-Versionen können nicht verglichen werden.</source>
        <translation>The firmware versions cannot be compared.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>Firmware updates are supported from version %1 on. Please contact your distributor.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>The firmware is up to date.</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Please restart the instrument after the update and connect again.</translation>
    </message>
    <message>
        <source>Batterieladung zu niedrig, muss mindestens %1 % betragen.</source>
        <translation>Battery charge too low, it must be at least %1 %.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Upload abgeschlossen</source>
        <translation>Upload finished</translation>
    </message>
    <message>
        <source>Keine Verbindung: der Pairing Code wurde abgelehnt.</source>
        <translation>Not connected: the pairing code was declined.</translation>
    </message>
    <message>
        <source>Keine Verbindung.</source>
        <translation>No connection.</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>SF6 density</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>SF6 pressure</translation>
    </message>
    <message>
        <source>Pairing-Fehler</source>
        <translation>Pairing error</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Connection error</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>FW version</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>HW version</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Internal serial numbers</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Rechnerzeit übernehmen</source>
        <translation>Use computer time</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Operating time (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Write protection</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Change PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Zero key disabled</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Menu key disabled</translation>
    </message>
    <message>
        <source>Gerät schreibgeschützt</source>
        <translation>Instrument write-protected</translation>
    </message>
    <message>
        <source>Logger schreibgeschützt</source>
        <translation>Logger write-protected</translation>
    </message>
    <message>
        <source>Justage-PIN</source>
        <translation>Adjustment PIN</translation>
    </message>
    <message>
        <source>Justage schreibgeschützt</source>
        <translation>Adjustment write-protected</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Reset pressure to zero</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Peak min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Reset peak values</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Peak max.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Tare value</translation>
    </message>
    <message>
        <source>kg/dm³</source>
        <translation>kg/dm³</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Measuring range</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adjustment</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>User-defined units</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Do you really want to cancel the running transfer?</translation>
    </message>
    <message>
        <source>Trotzdem schließen?</source>
        <translation>Close anyway?</translation>
    </message>
</context>
<context>
    <name>TfrmExportSettings</name>
    <message>
        <source>Export-Einstellungen</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>Dezimaltrennzeichen</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Column separator</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stunden über 24 hinaus weiterzählen</source>
        <translation>Count hours on past 24</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn, z. B. 49:59:40.000 statt 01:59:40.000</source>
        <translation>Time since the start of the log, e.g. 49:59:40.000 instead of 01:59:40.000</translation>
    </message>
    <message>
        <source>Fehlerwerte als leere Felder</source>
        <translation>Error readings as empty fields</translation>
    </message>
    <message>
        <source>Messwerte, die das Gerät als Fehler gespeichert hat, bleiben in der Datei leer statt mit dem gespeicherten Wert (meist 0)</source>
        <translation>Readings the instrument stored as errors are left empty in the file instead of carrying the stored value (mostly 0)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>CSV-Datei (.csv)</source>
        <translation>CSV file (.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (.xlsx)</source>
        <translation>Excel workbook (.xlsx)</translation>
    </message>
    <message>
        <source>Alle gewählten Logs in eine Arbeitsmappe, ein Blatt je Log</source>
        <translation>All selected logs in one workbook, a sheet per log</translation>
    </message>
    <message>
        <source>Sonst wird jeder Log in eine Datei für sich geschrieben</source>
        <translation>Otherwise each log is written to a file of its own</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>ANSI-Codepage (wie bisher)</source>
        <translation>ANSI code page (as before)</translation>
    </message>
    <message>
        <source>UTF-8 mit Byte-Order-Mark</source>
        <translation>UTF-8 with byte-order mark</translation>
    </message>
    <message>
        <source>Zeitstempel nach ISO 8601 mit Zeitzone</source>
        <translation>Time stamps as ISO 8601 with time zone</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit wie 2026-03-03T08:00:00.000+01:00, mit dem Versatz, den dieser Computer zu der Zeit hatte; Zeiten ab Log-Beginn ohne Datum bleiben im Zeitformat</source>
        <translation>Date and time as 2026-03-03T08:00:00.000+01:00, with the offset this computer had at that time; times from the start of a log without a date keep the time format</translation>
    </message>
</context>
<context>
    <name>TfrmFileDownload</name>
    <message>
        <source>Datei wird heruntergeladen...</source>
        <translation>Downloading file...</translation>
    </message>
    <message>
        <source>Die neue Version liegt im Ordner %1</source>
        <translation>The new version is in the folder %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download fehlgeschlagen</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Starting download...</translation>
    </message>
    <message>
        <source>Entpacken der heruntergeladenen Datei fehlgeschlagen</source>
        <translation>Unpacking the downloaded file failed</translation>
    </message>
    <message>
        <source>Die neue Version wird entpackt...</source>
        <translation>Unpacking the new version...</translation>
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
        <translation>Current firmware version</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>Neueste Firmware-Version</source>
        <translation>Latest firmware version</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Achtung! Loggerdaten werden bei einem Firmware-Update gelöscht. Bitte bei Bedarf zunächst sichern.</source>
        <translation>Attention! A firmware update deletes the logger data. Please save it first if needed.</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmLiveTest</name>
    <message>
        <source>Prüfung durchführen</source>
        <translation>Run a test</translation>
    </message>
    <message>
        <source>Prüfung starten</source>
        <translation>Start the test</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Druck steht – jetzt beginnen</source>
        <translation>Pressure holds – begin now</translation>
    </message>
    <message>
        <source>Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des Druckaufbaus zeigt.</source>
        <translation>The first phase begins now, not only where the pressure curve shows the end of pressurisation.</translation>
    </message>
    <message>
        <source>Prüfung abbrechen…</source>
        <translation>Cancel the test…</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Protocol…</translation>
    </message>
    <message>
        <source>Bitte ein Prüfprogramm wählen.</source>
        <translation>Please choose a test program.</translation>
    </message>
    <message>
        <source>Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten.</source>
        <translation>The instrument has not reported a pressure yet; please wait a moment.</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: %1</source>
        <translation>The instrument does not answer: %1</translation>
    </message>
    <message>
        <source>Die Prüfung kann so nicht durchgeführt werden.

%1</source>
        <translation>The test cannot be run like this.

%1</translation>
    </message>
    <message>
        <source>Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1</source>
        <translation>The test&apos;s values are not stored in the archive: %1</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>The test was cancelled.</translation>
    </message>
    <message>
        <source>Die Prüfung ist beendet.</source>
        <translation>The test has ended.</translation>
    </message>
    <message>
        <source>Druckaufbau: %1</source>
        <translation>Pressurisation: %1</translation>
    </message>
    <message>
        <source>Phase %1 von %2: %3</source>
        <translation>Phase %1 of %2: %3</translation>
    </message>
    <message>
        <source> (verlängert)</source>
        <translation> (extended)</translation>
    </message>
    <message>
        <source>Warten auf Messwerte…</source>
        <translation>Waiting for values…</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>%1 to go</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine Lücke über %1 macht die Phase ungültig.</source>
        <translation>The instrument does not answer: the test&apos;s clock stands still until it answers again. A gap of more than %1 makes the phase invalid.</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>to come</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>ended</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Die Messwerte werden im Archiv abgelegt…</source>
        <translation>The values are being stored in the archive…</translation>
    </message>
    <message>
        <source>Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht fortgesetzt werden.</source>
        <translation>Cancel the test? It is stored in the archive as cancelled and cannot be continued.</translation>
    </message>
    <message>
        <source>Die abgelegte Aufzeichnung kann nicht gelesen werden: %1</source>
        <translation>The stored recording cannot be read: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Test protocol</translation>
    </message>
</context>
<context>
    <name>TfrmLoggerPage</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Anzahl Logs</source>
        <translation>Number of logs</translation>
    </message>
    <message>
        <source>Logger-Speicher</source>
        <translation>Logger memory</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Log interval (s)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Letzten Log löschen</source>
        <translation>Delete last log</translation>
    </message>
    <message>
        <source>Alle Logs löschen</source>
        <translation>Delete all logs</translation>
    </message>
    <message>
        <source>Log-Daten</source>
        <translation>Log data</translation>
    </message>
    <message>
        <source>Log-Auswahl</source>
        <translation>Log selection</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Stopzeit</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>Interne Seriennummer</source>
        <translation>Internal serial number</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Tara zu Beginn</source>
        <translation>Tare at start</translation>
    </message>
    <message>
        <source>Dichte zu Beginn</source>
        <translation>Density at start</translation>
    </message>
    <message>
        <source>Zero zu Beginn</source>
        <translation>Zero at start</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Druckeinheit</source>
        <translation>Pressure unit</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Measurand</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor benutzerdef. Einheit</source>
        <translation>Conversion factor of user unit</translation>
    </message>
    <message>
        <source>Name benutzerdef. Einheit</source>
        <translation>Name of user unit</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Log name</translation>
    </message>
    <message>
        <source>Rechtsklick für Optionen</source>
        <translation>Right-click for options</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>Measuring point no.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Aktualisieren (F5)</source>
        <translation>Refresh (F5)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Cancel the download</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Archiv…</source>
        <translation>Archive…</translation>
    </message>
    <message>
        <source>Die gespeicherten Logs aller Geräte zeigen</source>
        <translation>Show the stored logs of all instruments</translation>
    </message>
    <message>
        <source>Anzahl Datensätze</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Alle Datensätze des Logs: Messwerte, Temperaturen, Minima, Maxima, Nullpunkt und Marken. Die Liste zeigt davon die Messwerte, eine Zeile je Messwert.</source>
        <translation>Every record of the log: readings, temperatures, minimums, maximums, zero and markers. The list shows the readings of them, one row per reading.</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>SF6 density</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>SF6 pressure</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Density unit</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Liste (%1 Werte)</source>
        <translation>List (%1 values)</translation>
    </message>
    <message>
        <source>Den gezeigten Log als CSV-Datei oder Excel-Arbeitsmappe speichern</source>
        <translation>Save the log shown as a CSV file or an Excel workbook</translation>
    </message>
    <message>
        <source>Export …</source>
        <translation>Export …</translation>
    </message>
</context>
<context>
    <name>TfrmProtocol</name>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Test protocol</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Company</translation>
    </message>
    <message>
        <source>P&amp;rüfer</source>
        <translation>&amp;Technician</translation>
    </message>
    <message>
        <source>&amp;Kunde</source>
        <translation>C&amp;ustomer</translation>
    </message>
    <message>
        <source>Anlage / &amp;Ort</source>
        <translation>&amp;Site / location</translation>
    </message>
    <message>
        <source>Prüf&amp;objekt</source>
        <translation>Test &amp;object</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle des Prüfzeitraums</source>
        <translation>&amp;Value table of the test period</translation>
    </message>
    <message>
        <source>Sc&amp;hrittweite der Tabelle</source>
        <translation>Table ste&amp;p</translation>
    </message>
    <message>
        <source>&amp;PDF speichern…</source>
        <translation>Save &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei der Werte daneben speichern</source>
        <translation>Save the values beside it as a CSV &amp;file</translation>
    </message>
    <message>
        <source>Die Werte des Logs als CSV-Datei neben dem PDF (gleicher Name, .csv); das Protokoll nennt ihre SHA-256, so kann der Empfänger die Daten prüfen.</source>
        <translation>The log&apos;s values as a CSV file beside the PDF (same name, .csv); the protocol names its SHA-256, so the recipient can check the data.</translation>
    </message>
</context>
<context>
    <name>TfrmRegister</name>
    <message>
        <source>Schaltfeld</source>
        <translation>Switchgear bay</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Gas line</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Water main section</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>The archive is switched off.</translation>
    </message>
    <message>
        <source>SF6-Gasraum, %1 kg</source>
        <translation>SF6 gas compartment, %1 kg</translation>
    </message>
    <message>
        <source>Leitung, %1 l</source>
        <translation>Line, %1 l</translation>
    </message>
    <message>
        <source>%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg</source>
        <translation>%1: %2 measuring points; SF6 charge %3 kg, added %4 kg, recovered %5 kg</translation>
    </message>
    <message>
        <source>Eine Messstelle wählen, um ihre Einträge zu sehen.</source>
        <translation>Choose a measuring point to see its entries.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2): Leitung, Volumen %3 l, %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (no. %2): line, volume %3 l, %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (no. %2) · %3 · nominal charge %4 kg · rated filling density %5 kg/m³ · alarm at %6 kg/m³</translation>
    </message>
    <message>
        <source>Nachgefüllt %1 kg · zurückgewonnen %2 kg</source>
        <translation>Added %1 kg · recovered %2 kg</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Leak rate per year (%/year): %1</translation>
    </message>
    <message>
        <source>Alarmdichte voraussichtlich erreicht am &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Alarm density expected to be reached on &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>At the present trend the alarm density is not in sight</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Zugeordnete Logs: %1</source>
        <translation>Assigned logs: %1</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corrected by no. %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corrects no. %1: %2</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>added</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>recovered</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>tight</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>leaking</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Measuring point</translation>
    </message>
    <message>
        <source>SF6-Gasraum</source>
        <translation>SF6 gas compartment</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Tag des Geräts</source>
        <translation>Instrument&apos;s tag</translation>
    </message>
    <message>
        <source>Nennfüllmenge (kg)</source>
        <translation>Nominal charge (kg)</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte (kg/m³)</source>
        <translation>Rated filling density (kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte (kg/m³)</source>
        <translation>Alarm density (kg/m³)</translation>
    </message>
    <message>
        <source>Volumen (l)</source>
        <translation>Volume (l)</translation>
    </message>
    <message>
        <source>Werkstoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge (kg)</source>
        <translation>Quantity (kg)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Grund der Korrektur</source>
        <translation>Reason for the correction</translation>
    </message>
    <message>
        <source>Gas nachgefüllt</source>
        <translation>Gas added</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen</source>
        <translation>Gas recovered</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung</source>
        <translation>Leak check</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Undicht</source>
        <translation>Leaking</translation>
    </message>
    <message>
        <source>Leckrate (%/Jahr)</source>
        <translation>Leak rate (%/year)</translation>
    </message>
    <message>
        <source>Dichte bei 20 °C (kg/m³)</source>
        <translation>Density at 20 °C (kg/m³)</translation>
    </message>
    <message>
        <source>Protokoll im Archiv (Nr.)</source>
        <translation>Protocol in the archive (no.)</translation>
    </message>
    <message>
        <source>Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.</source>
        <translation>Entry %1 is corrected already; please correct the valid version.</translation>
    </message>
    <message>
        <source>Eintrag %1 korrigieren</source>
        <translation>Correct entry %1</translation>
    </message>
    <message>
        <source>Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält fest, wer ihn wann und warum gelöscht hat.</source>
        <translation>Delete entry %1? It disappears from the register but stays stored; the journal records who deleted it, when and why.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Reason for the deletion (recorded in the journal):</translation>
    </message>
    <message>
        <source>Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>The entry of %1 is younger than %2 years and must be kept for the authority. Delete it all the same?</translation>
    </message>
    <message>
        <source>Anlagenregister</source>
        <translation>Equipment register</translation>
    </message>
    <message>
        <source>Registerauszug speichern</source>
        <translation>Save record sheet</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Das Archiv konnte nicht gelesen werden.</source>
        <translation>The archive could not be read.</translation>
    </message>
    <message>
        <source>Registerauszug geschrieben: %1 (Journal Eintrag %2)</source>
        <translation>Record sheet written: %1 (journal entry %2)</translation>
    </message>
    <message>
        <source>Standort / Objekt / Messstelle</source>
        <translation>Site / object / measuring point</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Quantity kg</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Leak rate %/year</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Density kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Standort…</source>
        <translation>Site…</translation>
    </message>
    <message>
        <source>Objekt…</source>
        <translation>Object…</translation>
    </message>
    <message>
        <source>Messstelle…</source>
        <translation>Measuring point…</translation>
    </message>
    <message>
        <source>Gas nachgefüllt…</source>
        <translation>Gas added…</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen…</source>
        <translation>Gas recovered…</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung…</source>
        <translation>Leak check…</translation>
    </message>
    <message>
        <source>Korrigieren…</source>
        <translation>Correct…</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Registerauszug…</source>
        <translation>Record sheet…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmRegisterEntry</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>missing</translation>
    </message>
</context>
<context>
    <name>TfrmSprache</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Sprache der Programmoberfläche:</source>
        <translation>Please choose the language of the program:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Quvatra</source>
        <translation>Quvatra</translation>
    </message>
    <message>
        <source>Hier klicken, um das Update herunterzuladen</source>
        <translation>Click here to download the update</translation>
    </message>
    <message>
        <source>Neue Version %1 verfügbar</source>
        <translation>New version %1 available</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>&amp;Archiv…</source>
        <translation>&amp;Archive…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Sprache…</source>
        <translation>&amp;Language…</translation>
    </message>
    <message>
        <source>Archiv-Speicher&amp;ort…</source>
        <translation>Archive &amp;location…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der &amp;Prüfprogramme…</source>
        <translation>Shared folder of the &amp;test programs…</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)</source>
        <translation>Shared folder of the test programs (Cancel: none)</translation>
    </message>
    <message>
        <source>Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?</source>
        <translation>Use no shared folder of test programs any more (so far %1)?</translation>
    </message>
    <message>
        <source>Messplatz …</source>
        <translation>Workplace …</translation>
    </message>
    <message>
        <source>Mehrere Geräte zugleich auf einer Zeitachse</source>
        <translation>Several instruments at once on one time axis</translation>
    </message>
    <message>
        <source>&amp;Messplatz…</source>
        <translation>&amp;Workplace…</translation>
    </message>
    <message>
        <source>Kein Bluetooth-Adapter verfügbar.</source>
        <translation>No Bluetooth adapter available.</translation>
    </message>
</context>
<context>
    <name>TfrmWorkplace</name>
    <message>
        <source>Messplatz</source>
        <translation>Workplace</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen …</source>
        <translation>Add Tesmo …</translation>
    </message>
    <message>
        <source>Bluetooth-Gerät hinzufügen …</source>
        <translation>Add Bluetooth instrument …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Konfiguration …</source>
        <translation>Configuration …</translation>
    </message>
    <message>
        <source>Wiederverbinden anhalten</source>
        <translation>Stop reconnecting</translation>
    </message>
    <message>
        <source>Alle Uhren stellen …</source>
        <translation>Set all clocks …</translation>
    </message>
    <message>
        <source>Diagramme:</source>
        <translation>Charts:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Difference:</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Span:</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Aufzeichnen …</source>
        <translation>Record …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>je Messgröße</source>
        <translation>per measurand</translation>
    </message>
    <message>
        <source>je Gerät</source>
        <translation>per instrument</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Messplatz.</source>
        <translation>%1 is already part of the workplace.</translation>
    </message>
    <message>
        <source>Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden.</source>
        <translation>An instrument of the running recording can be removed only after the recording has ended.</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen</source>
        <translation>Add Tesmo</translation>
    </message>
    <message>
        <source>Anschluss:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt.</source>
        <translation>No connected instrument has a clock that can be set.</translation>
    </message>
    <message>
        <source>Die Uhren dieser Geräte auf die Zeit des Computers stellen?
%1</source>
        <translation>Set the clocks of these instruments to the computer&apos;s time?
%1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1</source>
        <translation>Recording finished: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)</source>
        <translation>Recording finished: %1; in the log archive as the set “%2” (%3 recordings)</translation>
    </message>
    <message>
        <source>Messplatz %1</source>
        <translation>Workplace %1</translation>
    </message>
    <message>
        <source>Das Intervall ändert sich erst nach dem Ende der Aufzeichnung.</source>
        <translation>The interval changes only after the recording has ended.</translation>
    </message>
    <message>
        <source>Wieder verbinden</source>
        <translation>Connect again</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1</source>
        <translation>● Recording: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung beenden und den Messplatz schließen?</source>
        <translation>End the recording and close the workplace?</translation>
    </message>
</context>
<context>
    <name>UnpackZip</name>
    <message>
        <source>Zu viele Einträge im Archiv</source>
        <translation>Too many entries in the archive</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad im Archiv: %1</source>
        <translation>Path not allowed in the archive: %1</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Archiv: %1</source>
        <translation>Symbolic link in the archive: %1</translation>
    </message>
    <message>
        <source>Eintrag ohne Größenangabe im Archiv: %1</source>
        <translation>Entry without a size in the archive: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß</source>
        <translation>The archive is too large</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicherplatz zum Entpacken (%1 MiB nötig, %2 MiB frei)</source>
        <translation>Not enough free disk space to unpack (%1 MiB needed, %2 MiB free)</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Zielordner: %1</source>
        <translation>Symbolic link in the target folder: %1</translation>
    </message>
    <message>
        <source>Ein Eintrag im Archiv ist größer als angegeben: %1</source>
        <translation>An entry of the archive is larger than it declares: %1</translation>
    </message>
</context>
<context>
    <name>WriteProtection</name>
    <message>
        <source>PIN-Änderung</source>
        <translation>PIN change</translation>
    </message>
    <message>
        <source>Bitte einen neuen PIN-Code eingeben:</source>
        <translation>Please enter a new PIN code:</translation>
    </message>
    <message>
        <source>Kein PIN-Code eingegeben.</source>
        <translation>No PIN code entered.</translation>
    </message>
    <message>
        <source>Änderung des PIN-Codes fehlgeschlagen.</source>
        <translation>Changing the PIN code failed.</translation>
    </message>
    <message>
        <source>PIN-Code wurde geändert.</source>
        <translation>The PIN code has been changed.</translation>
    </message>
</context>
<context>
    <name>tAppUtils</name>
    <message>
        <source>(Keine Versionsinfo)</source>
        <translation>(No version information)</translation>
    </message>
    <message>
        <source>Der Bezeichner &quot;%1&quot; verstößt gegen die Namensregeln für Bezeichner. Das Programm wird beendet. Bitte wenden Sie sich an den Entwickler.</source>
        <translation>The identifier &quot;%1&quot; breaks the naming rules for identifiers. The program will end. Please contact the developer.</translation>
    </message>
    <message>
        <source>VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis es wieder antwortet) und starten Sie VELK-QVT dann erneut.</source>
        <translation>VELK-QVT is already running but does not answer. Close the running program (or wait until it answers again), then start VELK-QVT again.</translation>
    </message>
</context>
<context>
    <name>tArchiveLocation</name>
    <message>
        <source>keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1</source>
        <translation>not a PostgreSQL address (postgresql://[user@]host[:port]/database): %1</translation>
    </message>
    <message>
        <source>die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)</source>
        <translation>the archive address must not hold a password (use PGPASSWORD or ~/.pgpass)</translation>
    </message>
    <message>
        <source>unbekannte Archivadresse: %1</source>
        <translation>unknown archive address: %1</translation>
    </message>
    <message>
        <source>keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine PostgreSQL-Adresse)</source>
        <translation>not an archive file: %1 (an archive is a file path or a PostgreSQL address)</translation>
    </message>
</context>
<context>
    <name>tArchiveTableModel</name>
    <message>
        <source>Gerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Measuring point</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Log name</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Number of values</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Recording of the live values</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Archived on</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Checksum recomputed when the archive was taken into the new format</translation>
    </message>
    <message>
        <source>ein Feld seines Eintrags ist länger, als das Programm es schreibt</source>
        <translation>a field of its entry is longer than the program writes it</translation>
    </message>
    <message>
        <source>sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein</source>
        <translation>its header no longer matches its checksum</translation>
    </message>
    <message>
        <source>seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein</source>
        <translation>its values no longer match their checksum</translation>
    </message>
    <message>
        <source>die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr</source>
        <translation>the stored checksum of the whole log no longer matches</translation>
    </message>
    <message>
        <source>Beschädigt: %1</source>
        <translation>Damaged: %1</translation>
    </message>
    <message>
        <source>Import „%1“</source>
        <translation>Import &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Messplatz-Aufzeichnung „%1“</source>
        <translation>Workplace recording “%1”</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Clock offset</translation>
    </message>
</context>
<context>
    <name>tArchiveWorker</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>The archive is switched off.</translation>
    </message>
</context>
<context>
    <name>tCOMPort</name>
    <message>
        <source>Der Anschluss %1 ist keinem Gerät zugeordnet.</source>
        <translation>Port %1 is not assigned to any device.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein; nach dem Aufnehmen in die Gruppe neu anmelden.</source>
        <translation>No permission for port %1 (%2). The user must be a member of the group &quot;dialout&quot;; log in again after being added to the group.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist nicht vorhanden.</source>
        <translation>Port %1 (%2) does not exist.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.</source>
        <translation>Port %1 (%2) is already in use by another program.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht geöffnet werden: %3</source>
        <translation>Port %1 (%2) cannot be opened: %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht reserviert werden: %3</source>
        <translation>Port %1 (%2) cannot be reserved: %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht eingestellt werden: %3</source>
        <translation>Port %1 (%2) cannot be configured: %3</translation>
    </message>
    <message>
        <source>RTS kann nicht gesetzt werden: %1</source>
        <translation>RTS cannot be set: %1</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: %2</source>
        <translation>Writing to COM%1 failed: %2</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 abgebrochen: das Programm wird beendet</source>
        <translation>Writing to COM%1 given up: the program is ending</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an</source>
        <translation>Writing to COM%1 failed: the port accepts no data</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen</source>
        <translation>Writing to COM%1 failed: the connection to the device is broken</translation>
    </message>
    <message>
        <source>Lesen von COM%1 fehlgeschlagen: %2</source>
        <translation>Reading from COM%1 failed: %2</translation>
    </message>
    <message>
        <source>Baudrate %1 wird nicht unterstützt</source>
        <translation>Baud rate %1 is not supported</translation>
    </message>
    <message>
        <source>%1 Datenbits werden nicht unterstützt</source>
        <translation>%1 data bits are not supported</translation>
    </message>
    <message>
        <source>Unbekannte Parität</source>
        <translation>Unknown parity</translation>
    </message>
    <message>
        <source>1,5 Stoppbits nur mit 5 Datenbits möglich</source>
        <translation>1.5 stop bits are only possible with 5 data bits</translation>
    </message>
    <message>
        <source>Unbekannte Stoppbits</source>
        <translation>Unknown stop bits</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist keine serielle Schnittstelle.</source>
        <translation>Port %1 (%2) is not a serial port.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.</source>
        <translation>Port %1 (%2) is the terminal of a running session, not a device.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: Simulator neu starten).</source>
        <translation>Port %1 (%2) is still reserved for a program that is no longer running. Unplug the device briefly (a simulated port: restart the simulator).</translation>
    </message>
</context>
<context>
    <name>tCalibrationCertificate</name>
    <message>
        <source>Kalibrierschein Nr. %1</source>
        <translation>Calibration certificate no. %1</translation>
    </message>
    <message>
        <source>Seite %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>SHA-256 der Ablesungen: %1</source>
        <translation>SHA-256 of the readings: %1</translation>
    </message>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · created %2</translation>
    </message>
    <message>
        <source>Prüfpunkt
%1</source>
        <translation>Test point
%1</translation>
    </message>
    <message>
        <source>Referenz
%1</source>
        <translation>Reference
%1</translation>
    </message>
    <message>
        <source>Prüfling
%1</source>
        <translation>Instrument
%1</translation>
    </message>
    <message>
        <source>Abw. auf
%1</source>
        <translation>Error up
%1</translation>
    </message>
    <message>
        <source>Abw. ab
%1</source>
        <translation>Error down
%1</translation>
    </message>
    <message>
        <source>Abw.
% Spanne</source>
        <translation>Error
% of span</translation>
    </message>
    <message>
        <source>Hysterese
%1</source>
        <translation>Hysteresis
%1</translation>
    </message>
    <message>
        <source>Wiederh.
%1</source>
        <translation>Repeatab.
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
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Ablesungen</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Größte Abweichung</source>
        <translation>Largest error</translation>
    </message>
    <message>
        <source>%1 %2 (Toleranz ±%3 %2)</source>
        <translation>%1 %2 (tolerance ±%3 %2)</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Least-squares line</translation>
    </message>
    <message>
        <source>Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3</source>
        <translation>Gain %1, offset %2 %3; would leave at most %4 %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Urteil nach Justage</source>
        <translation>Verdict as left</translation>
    </message>
    <message>
        <source>Urteil bei Eingang</source>
        <translation>Verdict as found</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Place, date</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Signature %1</translation>
    </message>
    <message>
        <source>Kalibrierschein</source>
        <translation>Calibration certificate</translation>
    </message>
    <message>
        <source>Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1</source>
        <translation>Check of a pressure gauge against a reference · No. %1</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Kalibrierstelle</source>
        <translation>Calibration laboratory</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Durchgeführt von</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Kalibriergegenstand</source>
        <translation>Item calibrated</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Measuring range</translation>
    </message>
    <message>
        <source>Genauigkeit laut Gerät</source>
        <translation>Accuracy as the instrument tells it</translation>
    </message>
    <message>
        <source>%1 % der Spanne</source>
        <translation>%1 % of span</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung laut Gerät</source>
        <translation>Last calibration as the instrument tells it</translation>
    </message>
    <message>
        <source>Zustand bei Eingang</source>
        <translation>Condition as received</translation>
    </message>
    <message>
        <source>betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4</source>
        <translation>in working order, adjustment offset %1 %2, span %3; verdict as found: %4</translation>
    </message>
    <message>
        <source>Referenz und Rückführung</source>
        <translation>Reference and traceability</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>%1 (Werte von Hand eingegeben)</source>
        <translation>%1 (values typed in)</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Reference&apos;s calibration certificate</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit (k = 2)</source>
        <translation>Expanded uncertainty (k = 2)</translation>
    </message>
    <message>
        <source>%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, rechteckverteilt)</source>
        <translation>%1 %2 (from the reference&apos;s accuracy, %3 % of span, rectangular distribution)</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung der Referenz</source>
        <translation>Reference&apos;s last calibration</translation>
    </message>
    <message>
        <source>Die Rückführung auf nationale Normale ist durch den Kalibrierschein der Referenz belegt.</source>
        <translation>Traceability to national standards is shown by the reference&apos;s calibration certificate.</translation>
    </message>
    <message>
        <source>Verfahren und Bedingungen</source>
        <translation>Method and conditions</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am Messbereichsende %6 s</source>
        <translation>%1: %2 preloads, %3 test points, %4 series, hold %5 s, at the top of the range %6 s</translation>
    </message>
    <message>
        <source>Stabilität</source>
        <translation>Stability</translation>
    </message>
    <message>
        <source>Temperatur des Prüflings</source>
        <translation>Instrument&apos;s temperature</translation>
    </message>
    <message>
        <source>Datum der Kalibrierung</source>
        <translation>Date of calibration</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Entscheidungsregel</source>
        <translation>Decision rule</translation>
    </message>
    <message>
        <source>Ergebnis bei Eingang (as found)</source>
        <translation>Result as found</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Offset vorher / berechnet</source>
        <translation>Offset before / computed</translation>
    </message>
    <message>
        <source>Spanne vorher / berechnet</source>
        <translation>Span before / computed</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Written</translation>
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
        <translation>Result as left</translation>
    </message>
    <message>
        <source>Gesamturteil</source>
        <translation>Overall verdict</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig</source>
        <translation>Next calibration due</translation>
    </message>
    <message>
        <source>Ablesungen (SHA-256)</source>
        <translation>Readings (SHA-256)</translation>
    </message>
    <message>
        <source>Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv abgelegt.</source>
        <translation>The results refer only to the item calibrated at the time of calibration. The readings are kept with this certificate in the log archive.</translation>
    </message>
    <message>
        <source>Der Kalibrierschein kann nicht gezeichnet werden.</source>
        <translation>The calibration certificate cannot be drawn.</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>tCalibrationCheck</name>
    <message>
        <source>Hysterese %1 bei %2 %3 größer als die Toleranz %4</source>
        <translation>hysteresis %1 at %2 %3 larger than the tolerance %4</translation>
    </message>
    <message>
        <source>Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4</source>
        <translation>error %1 at %2 %3 outside the tolerance ±%4</translation>
    </message>
    <message>
        <source>nicht an jedem Prüfpunkt gemessen</source>
        <translation>not measured at every test point</translation>
    </message>
    <message>
        <source>Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit</source>
        <translation>error within the tolerance, but in the guard band of the uncertainty</translation>
    </message>
    <message>
        <source>jede Abweichung und Hysterese innerhalb der Toleranz</source>
        <translation>every error and hysteresis within the tolerance</translation>
    </message>
    <message>
        <source>Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine Aussage</source>
        <translation>guard band: passed up to tolerance − U, failed beyond the tolerance, no statement between</translation>
    </message>
    <message>
        <source>einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht angerechnet)</source>
        <translation>simple acceptance: passed where the error lies within the tolerance (U stated, not taken into account)</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>keine Aussage</source>
        <translation>no statement</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch addiert.</source>
        <translation>Expanded uncertainty U (k = 2) per point from: the reference&apos;s uncertainty (its U / 2), the instrument&apos;s resolution, repeatability and hysteresis (each rectangular, width / (2·√3)), added in quadrature.</translation>
    </message>
    <message>
        <source>Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die Tara in den Offset. Bitte die Tara ausschalten.</source>
        <translation>The tare is switched on (%L1 %2): the errors would be those of the difference, and an adjustment would take the tare into the offset. Please switch the tare off.</translation>
    </message>
</context>
<context>
    <name>tCalibrationHistoryTable</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Largest error as found</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Justiert</source>
        <translation>Adjusted</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Next due</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.</source>
        <translation>When the next calibration is due is not known.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1 – überfällig.</source>
        <translation>Next calibration due on %1 – overdue.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1.</source>
        <translation>Next calibration due on %1.</translation>
    </message>
    <message>
        <source>verändert</source>
        <translation>changed</translation>
    </message>
</context>
<context>
    <name>tCalibrationRun</name>
    <message>
        <source>stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert liegt höchstens %3 %4 vom Sollwert</source>
        <translation>stable: over the last %1 s each value changes by at most %2 %4, and the value lies at most %3 %4 from the set point</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 halten</source>
        <translation>Preload %1 of %2: hold %3</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 einstellen</source>
        <translation>Preload %1 of %2: set %3</translation>
    </message>
    <message>
        <source>Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren</source>
        <translation>Move the pressure away from the test point %1 to approach it again</translation>
    </message>
    <message>
        <source>aufwärts</source>
        <translation>up</translation>
    </message>
    <message>
        <source>abwärts</source>
        <translation>down</translation>
    </message>
    <message>
        <source>%1, Ablesung %2 von %3</source>
        <translation>%1, reading %2 of %3</translation>
    </message>
    <message>
        <source>%1 halten (%2)</source>
        <translation>Hold %1 (%2)</translation>
    </message>
    <message>
        <source>%1 einstellen (%2)</source>
        <translation>Set %1 (%2)</translation>
    </message>
    <message>
        <source>Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)</source>
        <translation>Enter the reference&apos;s value at %1 (reading %2 of %3)</translation>
    </message>
    <message>
        <source>Ablauf beendet</source>
        <translation>Sequence finished</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequence</name>
    <message>
        <source>„%1“: 0 bis %2 Sekunden</source>
        <translation>&quot;%1&quot;: 0 to %2 seconds</translation>
    </message>
    <message>
        <source>„%1“: eine ganze Zahl von 0 bis %2</source>
        <translation>&quot;%1&quot;: a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)</source>
        <translation>%1: %2 bytes, larger than a calibration sequence may be (%3 KiB)</translation>
    </message>
    <message>
        <source>kein Prüfablauf (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>no calibration sequence (&quot;format&quot;: &quot;%1&quot; missing)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>&quot;formatVersion&quot; must be a whole number from 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2</source>
        <translation>format version %1 is unknown; this program reads up to %2</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>&quot;id&quot;: lower-case letters, digits, . _ -; at most 64 characters</translation>
    </message>
    <message>
        <source>ein Prüfpunkt in Prozent des Messbereichs erwartet</source>
        <translation>a test point in percent of the range expected</translation>
    </message>
    <message>
        <source>ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs</source>
        <translation>a test point lies between 0 and 100 % of the range</translation>
    </message>
    <message>
        <source>die Prüfpunkte steigen</source>
        <translation>the test points rise</translation>
    </message>
    <message>
        <source>2 bis %1 Prüfpunkte</source>
        <translation>2 to %1 test points</translation>
    </message>
    <message>
        <source>die Prüfpunkte reichen von 0 bis 100 % des Messbereichs</source>
        <translation>the test points reach from 0 to 100 % of the range</translation>
    </message>
    <message>
        <source>„up“ oder „down“ erwartet</source>
        <translation>&quot;up&quot; or &quot;down&quot; expected</translation>
    </message>
    <message>
        <source>auf eine Reihe aufwärts folgt eine abwärts und umgekehrt</source>
        <translation>a series up is followed by one down and the other way round</translation>
    </message>
    <message>
        <source>1 bis %1 Messreihen</source>
        <translation>1 to %1 series</translation>
    </message>
    <message>
        <source>die erste Messreihe geht aufwärts</source>
        <translation>the first series goes up</translation>
    </message>
    <message>
        <source>ein Prüfpunkt über 0 aus „points“ erwartet</source>
        <translation>a test point above 0 of &quot;points&quot; expected</translation>
    </message>
    <message>
        <source>„repeatPoints“ und „repeatCount“ nur zusammen</source>
        <translation>&quot;repeatPoints&quot; and &quot;repeatCount&quot; only together</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequences</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: more than %2 files; the folder is not read</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
</context>
<context>
    <name>tChoiceList</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Error executing the command</translation>
    </message>
</context>
<context>
    <name>tComProperties</name>
    <message>
        <source>Pseudoterminal</source>
        <translation>Pseudo-terminal</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
</context>
<context>
    <name>tDataDownload</name>
    <message>
        <source>Der Ordner %1 kann nicht für das Update verwendet werden: %2</source>
        <translation>The folder %1 cannot be used for the update: %2</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>er ist kein Ordner</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin schreiben</source>
        <translation>other users may write into it</translation>
    </message>
</context>
<context>
    <name>tEquipmentRegister</name>
    <message>
        <source>das Anlagenregister konnte nicht gelesen werden</source>
        <translation>the equipment register could not be read</translation>
    </message>
    <message>
        <source>der Eintrag konnte nicht ins Anlagenregister geschrieben werden</source>
        <translation>the entry could not be written to the equipment register</translation>
    </message>
    <message>
        <source>%1: eine Korrektur braucht einen Grund</source>
        <translation>%1: a correction needs a reason</translation>
    </message>
    <message>
        <source>%1: es gibt keinen Eintrag %2 dieser Art</source>
        <translation>%1: there is no entry %2 of this kind</translation>
    </message>
    <message>
        <source>%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: entry %2 is not the valid version (corrected or deleted already)</translation>
    </message>
    <message>
        <source>Der Eintrag wird nicht geschrieben: %1</source>
        <translation>The entry is not written: %1</translation>
    </message>
    <message>
        <source>er braucht einen Namen</source>
        <translation>it needs a name</translation>
    </message>
    <message>
        <source>der Name ist länger als 200 Zeichen</source>
        <translation>the name is longer than 200 characters</translation>
    </message>
    <message>
        <source>das Datum fehlt oder liegt in der Zukunft</source>
        <translation>the date is missing or in the future</translation>
    </message>
    <message>
        <source>ein Text ist länger als %1 Zeichen</source>
        <translation>a text is longer than %1 characters</translation>
    </message>
    <message>
        <source>es gibt keine Messstelle %1</source>
        <translation>there is no measuring point %1</translation>
    </message>
    <message>
        <source>die Messstelle %1 ist kein SF6-Gasraum</source>
        <translation>the measuring point %1 is no SF6 gas compartment</translation>
    </message>
    <message>
        <source>es gibt keinen Standort %1</source>
        <translation>there is no site %1</translation>
    </message>
    <message>
        <source>eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)</source>
        <translation>a measuring point is an SF6 gas compartment (sf6) or a line (line)</translation>
    </message>
    <message>
        <source>Füllmenge, Dichte und Volumen sind Zahlen von 0 an</source>
        <translation>charge, density and volume are numbers from 0 up</translation>
    </message>
    <message>
        <source>ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)</source>
        <translation>an SF6 gas compartment needs its nominal charge (kg) and its rated filling density (kg/m³)</translation>
    </message>
    <message>
        <source>die Alarmdichte liegt nicht unter der Bemessungsfülldichte</source>
        <translation>the alarm density is not below the rated filling density</translation>
    </message>
    <message>
        <source>es gibt kein Objekt %1</source>
        <translation>there is no object %1</translation>
    </message>
    <message>
        <source>die Gasmenge ist eine Zahl über 0 kg</source>
        <translation>the quantity of gas is a number above 0 kg</translation>
    </message>
    <message>
        <source>das ausführende Unternehmen fehlt</source>
        <translation>the company that did the work is missing</translation>
    </message>
    <message>
        <source>das Prüfverfahren fehlt</source>
        <translation>the test method is missing</translation>
    </message>
    <message>
        <source>Leckrate und Dichte sind Zahlen von 0 an</source>
        <translation>leak rate and density are numbers from 0 up</translation>
    </message>
    <message>
        <source>das Archiv hat keinen Log %1</source>
        <translation>the archive has no log %1</translation>
    </message>
    <message>
        <source>der Eintrag %1 konnte nicht gelöscht werden</source>
        <translation>the entry %1 could not be deleted</translation>
    </message>
    <message>
        <source>%1: eine Löschung braucht einen Grund</source>
        <translation>%1: a deletion needs a reason</translation>
    </message>
    <message>
        <source>%1: es gibt keinen solchen Eintrag</source>
        <translation>%1: there is no such entry</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: the entry is not the valid version (corrected or deleted already)</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>%1: the entry is younger than %2 years; its deletion must be confirmed twice</translation>
    </message>
</context>
<context>
    <name>tFileDownload</name>
    <message>
        <source>Der Server antwortet nicht (Zeitüberschreitung)</source>
        <translation>The server does not answer (time-out)</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Unbekannt (%1)</source>
        <translation>Unknown (%1)</translation>
    </message>
</context>
<context>
    <name>tInputFile</name>
    <message>
        <source>es ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>es ist weder eine Datei noch eine Pipe noch ein Gerät</source>
        <translation>it is neither a file nor a pipe nor a device</translation>
    </message>
    <message>
        <source>aus der Pipe kam in %1 s nichts (kein Programm schreibt hinein)</source>
        <translation>nothing came out of the pipe within %1 s (no program writes into it)</translation>
    </message>
    <message>
        <source>die Pipe brachte ihren Inhalt nicht innerhalb von %1 s</source>
        <translation>the pipe did not bring its content within %1 s</translation>
    </message>
</context>
<context>
    <name>tInstrumentStep</name>
    <message>
        <source>Eignung des Messgeräts</source>
        <translation>Fitness of the instrument</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>%1 %2, verlangt höchstens %3</source>
        <translation>%1 %2, at most %3 required</translation>
    </message>
    <message>
        <source>%1 %2, verlangt mindestens %3</source>
        <translation>%1 %2, at least %3 required</translation>
    </message>
    <message>
        <source> (verlangt: %1)</source>
        <translation> (required: %1)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>met</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>nicht bekannt (die Werte des Logs ändern sich nicht)</source>
        <translation>not known (the log&apos;s values do not change)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Measuring range</translation>
    </message>
    <message>
        <source>Das Messgerät ist für diese Prüfung nicht geeignet: %1</source>
        <translation>The instrument is not fit for this test: %1</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die Anforderungen des Prüfprogramms.</source>
        <translation>The instrument meets the test program&apos;s requirements.</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.</source>
        <translation>The instrument meets the requirements checked; not checked: %1.</translation>
    </message>
</context>
<context>
    <name>tInstrumentTexts</name>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Lograte</source>
        <translation>Log rate</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>SF6 density</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheit</source>
        <translation>User-defined unit</translation>
    </message>
    <message>
        <source>SF6-Druck abs</source>
        <translation>SF6 pressure abs</translation>
    </message>
    <message>
        <source>SF6-Druck g</source>
        <translation>SF6 pressure g</translation>
    </message>
    <message>
        <source>Benutzereinheit %1</source>
        <translation>User unit %1</translation>
    </message>
</context>
<context>
    <name>tJsonSource</name>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>unterminated object</translation>
    </message>
    <message>
        <source>Doppelpunkt nach dem Namen fehlt</source>
        <translation>missing name separator</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>unterminated array</translation>
    </message>
    <message>
        <source>Komma zwischen den Werten fehlt</source>
        <translation>missing value separator</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>illegal value</translation>
    </message>
    <message>
        <source>Text endet mitten in einer Zahl</source>
        <translation>invalid termination by number</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>illegal number</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>ungültiger UTF-8-Text</source>
        <translation>invalid UTF8 string</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Objekt</source>
        <translation>object is missing after a comma</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>too deeply nested document</translation>
    </message>
    <message>
        <source>Dokument zu groß</source>
        <translation>too large document</translation>
    </message>
    <message>
        <source>überzählige Zeichen am Ende des Dokuments</source>
        <translation>garbage at the end of the document</translation>
    </message>
    <message>
        <source>unbekannter Fehler %1</source>
        <translation>unknown error %1</translation>
    </message>
</context>
<context>
    <name>tKeptCalibrations</name>
    <message>
        <source>die Kalibrierung konnte nicht im Archiv abgelegt werden</source>
        <translation>the calibration could not be kept in the archive</translation>
    </message>
    <message>
        <source>die Kalibrierungen konnten nicht gelesen werden</source>
        <translation>the calibrations could not be read</translation>
    </message>
    <message>
        <source>die Kalibrierung konnte nicht gelesen werden</source>
        <translation>the calibration could not be read</translation>
    </message>
    <message>
        <source>die Rücknahme der Justage konnte nicht im Archiv vermerkt werden</source>
        <translation>the undoing of the adjustment could not be recorded in the archive</translation>
    </message>
</context>
<context>
    <name>tKeptProtocols</name>
    <message>
        <source>das Protokoll konnte nicht im Archiv abgelegt werden</source>
        <translation>the protocol could not be kept in the archive</translation>
    </message>
</context>
<context>
    <name>tLeakRateStep</name>
    <message>
        <source>Der Grenzwert der SF6-Leckrate muss größer als null sein.</source>
        <translation>The limit of the SF6 leak rate must be greater than zero.</translation>
    </message>
    <message>
        <source>SF6-Dichtheitsprüfung</source>
        <translation>SF6 leak test</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu verschiedenen Zeiten.</source>
        <translation>Period too short: a leak rate needs at least three valid values at different times.</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.</source>
        <translation>No leak rate: the fitted line does not start above zero.</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>SF6 leak rate</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Leak rate</translation>
    </message>
    <message>
        <source>%1 %/Jahr</source>
        <translation>%1 %/year</translation>
    </message>
    <message>
        <source>± %1 %/Jahr</source>
        <translation>± %1 %/year</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)</source>
        <translation>SF6 pressure, absolute, as the instrument gives it (referred to 20 °C by the instrument)</translation>
    </message>
    <message>
        <source>SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)</source>
        <translation>SF6 gauge pressure plus the ambient pressure %1 hPa (= %2 %3), so absolute (referred to 20 °C by the instrument)</translation>
    </message>
    <message>
        <source>SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)</source>
        <translation>SF6 density as the instrument gives it (referred to 20 °C)</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck kann nicht zu den Relativdrücken addiert werden.</source>
        <translation>No leak rate: the unit %1 is no known SF6 pressure unit, the ambient pressure cannot be added to the gauge pressures.</translation>
    </message>
    <message>
        <source> (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation> (a gain of %1 %/year, more than the expanded uncertainty ± %2 %/year, k = %3): nothing can be said about the tightness (warming, a filling or a fault).</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert %5 %/Jahr</source>
        <translation>leak rate %1 ± %2 %/year (k = %3): at most %4 %/year, not above the limit %5 %/year</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert %5 %/Jahr</source>
        <translation>leak rate %1 ± %2 %/year (k = %3): at least %4 %/year, above the limit %5 %/year</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es mindestens %4.</source>
        <translation>Period too short: the smallest leak rate it can tell (± %1 %/year, k = %2) is above the limit %3 %/year; at this resolution, accuracy and scatter it takes at least %4.</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.</source>
        <translation>leak rate %1 ± %2 %/year (k = %3) takes in the limit %4 %/year: not to be decided; a longer period makes the uncertainty smaller.</translation>
    </message>
    <message>
        <source>Berechnet auf</source>
        <translation>Computed on</translation>
    </message>
    <message>
        <source>Standardunsicherheit (k = 1)</source>
        <translation>Standard uncertainty (k = 1)</translation>
    </message>
    <message>
        <source>Erweiterte Unsicherheit (k = %1)</source>
        <translation>Expanded uncertainty (k = %1)</translation>
    </message>
    <message>
        <source>Anteile (k = 1)</source>
        <translation>Parts (k = 1)</translation>
    </message>
    <message>
        <source>Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3</source>
        <translation>scatter ± %1 %/year, resolution ± %2 %/year, accuracy %3</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Kleinste erkennbare Leckrate</source>
        <translation>Smallest leak rate it can tell</translation>
    </message>
    <message>
        <source>Nötige Dauer für den Grenzwert</source>
        <translation>Duration needed for the limit</translation>
    </message>
</context>
<context>
    <name>tLiveRecorder</name>
    <message>
        <source>Die Aufzeichnung %1 ist beendet.</source>
        <translation>The recording %1 is closed.</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>Gezeigter Zeitraum</source>
        <translation>Time span shown</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Der Verlauf folgt wieder den neuesten Werten</source>
        <translation>The trend follows the newest values again</translation>
    </message>
    <message>
        <source>Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)</source>
        <translation>Pause the trend to look at older values (the values are still collected)</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Jeden Messwert in eine CSV-Datei schreiben</source>
        <translation>Write every measured value into a CSV file</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Spitzen gelöscht</source>
        <translation>Peaks cleared</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>%1: Min. %2 · Max. %3 · Mittel %4 %5</source>
        <translation>%1: min. %2 · max. %3 · mean %4 %5</translation>
    </message>
    <message>
        <source>Seit Beginn: noch keine Werte</source>
        <translation>Since the start: no values yet</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1 (%2 Zeilen)</source>
        <translation>● Recording: %1 (%2 lines)</translation>
    </message>
    <message>
        <source>Aufzeichnung abgebrochen: %1</source>
        <translation>Recording stopped: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1</source>
        <translation>Recording %1</translation>
    </message>
    <message>
        <source>Seit Beginn (%1 Werte): %2
%3</source>
        <translation>Since the start (%1 values): %2
%3</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist vollständig.

%2</source>
        <translation>The recording was not stored in the log archive; the file %1 is complete.

%2</translation>
    </message>
    <message>
        <source>nicht im Log-Archiv abgelegt: %1</source>
        <translation>not stored in the log archive: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung im Log-Archiv abgelegt (ID %1)</source>
        <translation>Recording stored in the log archive (ID %1)</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.</source>
        <translation>When it ends, the recording is also stored in the log archive.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im Log-Archiv abgelegt.

%2

%3</source>
        <translation>The recording was neither written completely to the file %1 nor stored in the log archive.

%2

%3</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1</source>
        <translation>● Recording for the log archive only; the file stopped: %1</translation>
    </message>
    <message>
        <source>nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2</source>
        <translation>stored in the log archive only up to the failure (ID %1): %2</translation>
    </message>
    <message>
        <source>Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.</source>
        <translation>The last recording is still being stored in the log archive.</translation>
    </message>
    <message>
        <source>Aufzeichnung wird im Log-Archiv abgelegt …</source>
        <translation>Storing the recording in the log archive …</translation>
    </message>
    <message>
        <source>Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.</source>
        <translation>The workbook is written when the recording ends.</translation>
    </message>
</context>
<context>
    <name>tLogArchive</name>
    <message>
        <source>Log-Archiv %1: %2</source>
        <translation>log archive %1: %2</translation>
    </message>
    <message>
        <source>der SQLite-Treiber von Qt ist nicht installiert</source>
        <translation>the SQLite driver of Qt is not installed</translation>
    </message>
    <message>
        <source>der Ordner %1 kann nicht angelegt werden</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>der PostgreSQL-Treiber von Qt ist nicht installiert</source>
        <translation>the PostgreSQL driver of Qt is not installed</translation>
    </message>
    <message>
        <source>es ist kein Archiv eingestellt</source>
        <translation>no archive is set</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>ist kein Archiv oder ist beschädigt</source>
        <translation>is no archive or is damaged</translation>
    </message>
    <message>
        <source>ist eine Datenbank eines anderen Programms, kein Archiv</source>
        <translation>is a database of another program, no archive</translation>
    </message>
    <message>
        <source>kann nicht vorbereitet werden</source>
        <translation>cannot be prepared</translation>
    </message>
    <message>
        <source>wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es bleibt, wie es ist</source>
        <translation>was written by a newer program (schema %1, this program knows up to %2); it is left as it is</translation>
    </message>
    <message>
        <source>der Log konnte nicht gespeichert werden</source>
        <translation>the log could not be stored</translation>
    </message>
    <message>
        <source>die gespeicherten Logs konnten nicht gelesen werden</source>
        <translation>the stored logs could not be read</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelesen werden</source>
        <translation>the log %1 could not be read</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelöscht werden</source>
        <translation>the log %1 could not be deleted</translation>
    </message>
    <message>
        <source>ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen</source>
        <translation>another program has locked the archive for more than %1 s; please try again later</translation>
    </message>
    <message>
        <source>das Archiv ist schreibgeschützt (nur Lesen erlaubt)</source>
        <translation>the archive is read-only (reading only is allowed)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no room left on the disk</translation>
    </message>
    <message>
        <source>der Server hat länger als %1 s nicht geantwortet</source>
        <translation>the server did not answer for more than %1 s</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>ist nur zum Lesen geöffnet</source>
        <translation>is opened for reading only</translation>
    </message>
    <message>
        <source>ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt</source>
        <translation>is a link that another user placed in a shared folder; it is not followed</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>das Journal konnte nicht gelesen werden</source>
        <translation>the journal could not be read</translation>
    </message>
    <message>
        <source>eine Löschung braucht einen Grund</source>
        <translation>a deletion needs a reason</translation>
    </message>
    <message>
        <source>der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>the log is younger than %1 years; its deletion must be confirmed twice</translation>
    </message>
</context>
<context>
    <name>tLogArchiving</name>
    <message>
        <source>Log %1 nicht archiviert: %2</source>
        <translation>Log %1 not archived: %2</translation>
    </message>
    <message>
        <source>Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten.

%2</source>
        <translation>Log %1 was downloaded but not stored in the archive. It stays in the window; export it to keep it.

%2</translation>
    </message>
</context>
<context>
    <name>tLogChart</name>
    <message>
        <source>Keine Werte</source>
        <translation>No values</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn (h:mm:ss)</source>
        <translation>Time since the start of the log (h:mm:ss)</translation>
    </message>
    <message>
        <source> – Ausschnitt</source>
        <translation> – detail</translation>
    </message>
    <message>
        <source>Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles</source>
        <translation>Mouse wheel or drag: zoom · Right button: pan · Double-click: all</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zeit am %1</source>
        <translation>Time on %1</translation>
    </message>
</context>
<context>
    <name>tLogCsvExport</name>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Excel workbooks (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>tLogDownloadRunner</name>
    <message>
        <source>Verbleibend: %1</source>
        <translation>Remaining: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen: Header nicht lesbar</source>
        <translation>Log %1 not loaded: header unreadable</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Log-Headers</source>
        <translation>Error reading the log header</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen.</source>
        <translation>Log %1 not loaded.</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.</source>
        <translation>Connection to the instrument lost after %1 of %2 values.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.</source>
        <translation>Time-out: the instrument stopped answering after %1 of %2 values.</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Log-Werte</source>
        <translation>Error reading the log values</translation>
    </message>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the running transfer?</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen, Log %2 bleibt gezeigt.</source>
        <translation>Log %1 cancelled, log %2 still shown.</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen.</source>
        <translation>Log %1 cancelled.</translation>
    </message>
    <message>
        <source>Log %1 wird im Archiv gespeichert …</source>
        <translation>Storing log %1 in the archive …</translation>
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
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>tLogImport</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1: größer als %2 MiB</source>
        <translation>%1: larger than %2 MiB</translation>
    </message>
    <message>
        <source>%1: die Datei enthält keine Werte</source>
        <translation>%1: the file holds no values</translation>
    </message>
    <message>
        <source>%1: die Datei nennt keine Druckeinheit; bitte eine angeben</source>
        <translation>%1: the file names no pressure unit; give one</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine bekannte Einheit</source>
        <translation>%1: &quot;%2&quot; is no known unit</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Temperatureinheit (°C, °F, K)</source>
        <translation>%1: &quot;%2&quot; is no temperature unit (°C, °F, K)</translation>
    </message>
    <message>
        <source>%1: %2 Werte, mehr als ein Log aufnimmt (%3)</source>
        <translation>%1: %2 values, more than a log takes (%3)</translation>
    </message>
    <message>
        <source>Zeit und Druck erwartet, durch „%1“ getrennt</source>
        <translation>time and pressure expected, separated by &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, h:mm:ss oder Sekunden)</source>
        <translation>&quot;%1&quot; is no time (YYYY-MM-DD hh:mm:ss, also with a time zone, DD.MM.YYYY hh:mm:ss, h:mm:ss or seconds)</translation>
    </message>
    <message>
        <source>die Zeit ist anders geschrieben als in der ersten Zeile</source>
        <translation>the time is written differently from the first line</translation>
    </message>
    <message>
        <source>die Zeit läuft zurück</source>
        <translation>the time goes back</translation>
    </message>
    <message>
        <source>„%1“ ist kein Druck</source>
        <translation>&quot;%1&quot; is no pressure</translation>
    </message>
    <message>
        <source>„%1“ ist keine Temperatur</source>
        <translation>&quot;%1&quot; is no temperature</translation>
    </message>
</context>
<context>
    <name>tLogProgramFields</name>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: “%2” – %3</translation>
    </message>
    <message>
        <source>größer als null</source>
        <translation>greater than zero</translation>
    </message>
    <message>
        <source>Beginn der Phase %1: „%2“ ist keine Zeit des Logs</source>
        <translation>Start of phase %1: &quot;%2&quot; is no time of the log</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Freie Auswertung (ohne Prüfprogramm)</source>
        <translation>Free evaluation (no test program)</translation>
    </message>
    <message>
        <source>Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1</source>
        <translation>Test programs: shipped, from the shared folder and from %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Messgerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Beginn der Phasen</source>
        <translation>Start of the phases</translation>
    </message>
    <message>
        <source>Messbereich bis</source>
        <translation>Measuring range up to</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Accuracy ±</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>aus dem Log</source>
        <translation>from the log</translation>
    </message>
    <message>
        <source>Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase.</source>
        <translation>Empty: from the pressure curve. A time of the log moves the phase; a range dragged on the chart sets the start of the phase chosen last.</translation>
    </message>
</context>
<context>
    <name>tLogTestPanel</name>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Test period</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>h:mm:ss seit Log-Beginn</source>
        <translation>h:mm:ss since the log&apos;s start</translation>
    </message>
    <message>
        <source>Ganzer Log</source>
        <translation>Whole log</translation>
    </message>
    <message>
        <source>Mit Grenzwert prüfen</source>
        <translation>Test against a limit</translation>
    </message>
    <message>
        <source>Mindestdauer</source>
        <translation>Minimum duration</translation>
    </message>
    <message>
        <source>Temperaturkorrektur (ideales Gas)</source>
        <translation>Temperature correction (ideal gas)</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>SF6 leak rate</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Protocol…</translation>
    </message>
    <message>
        <source>Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Drag: test period · Wheel: zoom · Right-drag: pan</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Start and end of the test period must be times.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%/Jahr</source>
        <translation>%/year</translation>
    </message>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: “%2” – %3</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Accuracy ±</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Ambient pressure</translation>
    </message>
    <message>
        <source>Kein Ergebnis: %1</source>
        <translation>No result: %1</translation>
    </message>
    <message>
        <source>Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil.</source>
        <translation>Without a limit: the figures of the period only, no verdict.</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Test-protocol</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Test program</translation>
    </message>
    <message>
        <source>Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Drag: start of the phase chosen last · wheel: zoom · right-drag: pan</translation>
    </message>
</context>
<context>
    <name>tLogValueListModel</name>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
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
        <translation>The instrument does not answer.</translation>
    </message>
    <message>
        <source>Kein Gerät verbunden.</source>
        <translation>No instrument connected.</translation>
    </message>
</context>
<context>
    <name>tLoggerSettingsPanel</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Error executing the command</translation>
    </message>
    <message>
        <source>Letzten Log löschen?</source>
        <translation>Delete last log?</translation>
    </message>
    <message>
        <source>Alle Logs löschen?</source>
        <translation>Delete all logs?</translation>
    </message>
</context>
<context>
    <name>tOutputFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. In den Ordner &quot;%2&quot; kann nicht geschrieben werden: %3</source>
        <translation>Cannot create file &quot;%1&quot;. The folder &quot;%2&quot; cannot be written: %3</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.</source>
        <translation>It is a block device, which an export does not write to.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Socket, in den ein Export nicht schreibt.</source>
        <translation>It is a socket, which an export does not write to.</translation>
    </message>
    <message>
        <source>Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, das einen Datenstrom annimmt.</source>
        <translation>It is neither a file, nor a pipe, nor a device that takes a stream.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt.</source>
        <translation>It is a link that another user placed in a shared folder; it is not followed.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ins Leere zeigt.</source>
        <translation>It is a link that points at nothing.</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, dessen Datei sie danach nicht mehr wäre.</source>
        <translation>It belongs to another user, whose file it would no longer be.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).</source>
        <translation>The file is too large (it exceeds the file size limit).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Kein Programm liest aus der Pipe.</source>
        <translation>No program reads from the pipe.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat %1 s lang nichts genommen.</source>
        <translation>The program reading from the pipe has taken nothing for %1 s.</translation>
    </message>
</context>
<context>
    <name>tPairingPrompt</name>
    <message>
        <source>Pairing Code &quot;%1&quot; korrekt?</source>
        <translation>Pairing code &quot;%1&quot; correct?</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde abgelehnt.</source>
        <translation>Pairing with %1 was declined.</translation>
    </message>
    <message>
        <source>Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Please check that wireless is switched on at the instrument and that the instrument is in range.</translation>
    </message>
    <message>
        <source>%1 hat auf das Pairing nicht geantwortet.</source>
        <translation>%1 did not answer the pairing.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht geantwortet.</source>
        <translation>Pairing with %1 was given up after %2 s: the instrument did not answer.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 ist fehlgeschlagen.</source>
        <translation>Pairing with %1 failed.</translation>
    </message>
    <message>
        <source>Es läuft schon ein Pairing. Bitte es erst abschließen und dann %1 koppeln.</source>
        <translation>A pairing is already under way. Please finish it first and then pair %1.</translation>
    </message>
</context>
<context>
    <name>tPathes</name>
    <message>
        <source>Systemordner %1 nicht verfügbar</source>
        <translation>System folder %1 not available</translation>
    </message>
    <message>
        <source>Leerer Verzeichnis-String</source>
        <translation>Empty folder name</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>VELK Produktion</source>
        <translation>VELK Produktion</translation>
    </message>
    <message>
        <source>tKnownFolder wird nicht unterstützt</source>
        <translation>tKnownFolder is not supported</translation>
    </message>
</context>
<context>
    <name>tPendingEdit</name>
    <message>
        <source>Nicht ins Gerät geschrieben: %1</source>
        <translation>Not written to the instrument: %1</translation>
    </message>
</context>
<context>
    <name>tPeriodStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>The log holds no values.</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Start and end of the test period must be times.</translation>
    </message>
    <message>
        <source>Das Ende des Prüfzeitraums liegt vor seinem Beginn.</source>
        <translation>The end of the test period lies before its start.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum liegt außerhalb des Logs.</source>
        <translation>The test period lies outside the log.</translation>
    </message>
    <message>
        <source>Im Prüfzeitraum liegt kein Wert.</source>
        <translation>The test period holds no value.</translation>
    </message>
    <message numerus="yes">
        <source>Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).</source>
        <translation>
            <numerusform>The test period holds no valid value (%n error reading).</numerusform>
            <numerusform>The test period holds no valid value (%n error readings).</numerusform>
        </translation>
    </message>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Test period</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Number of values</translation>
    </message>
    <message>
        <source>Fehlerwerte (ausgeschlossen)</source>
        <translation>Error readings (excluded)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum wurde auf den Log begrenzt.</source>
        <translation>The test period was cut to the log.</translation>
    </message>
    <message>
        <source>Zeitbezug</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>seit Log-Beginn (der Log hat kein Datum)</source>
        <translation>from the log&apos;s start (the log has no date)</translation>
    </message>
</context>
<context>
    <name>tPhaseCriterion</name>
    <message>
        <source>%1 vom Höchstwert</source>
        <translation>%1 from the highest value</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % of the start value</translation>
    </message>
    <message>
        <source>Ein Grenzwert in Prozent braucht einen Anfangswert über null.</source>
        <translation>A limit in percent needs a start value above zero.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 greater than allowed (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, more than the expanded uncertainty ± %1 (k = %2): nothing can be said about the tightness (warming, a filling or a fault).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>The expanded uncertainty ± %1 (k = %2) is larger than the allowed drop %3: resolution and scatter do not suffice for this test.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3)</source>
        <translation>%1 %2 not greater than allowed (%3)</translation>
    </message>
    <message>
        <source>keines (die Phase wird abgewartet)</source>
        <translation>none (the phase is waited out)</translation>
    </message>
    <message>
        <source>kein Abfall über die Auflösung (%1)</source>
        <translation>no drop beyond the resolution (%1)</translation>
    </message>
    <message>
        <source>%1 höchstens %2 (%3)</source>
        <translation>%1 at most %2 (%3)</translation>
    </message>
    <message>
        <source>%1 höchstens %2</source>
        <translation>%1 at most %2</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>%1 %2 kleiner als verlangt (%3)</source>
        <translation>%1 %2 smaller than required (%3)</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>The expanded uncertainty ± %1 is larger than half the width of the range required: resolution and scatter do not suffice for this test.</translation>
    </message>
    <message>
        <source>%1 %2 im verlangten Bereich</source>
        <translation>%1 %2 within the range required</translation>
    </message>
    <message>
        <source>erfüllt: %1</source>
        <translation>met: %1</translation>
    </message>
    <message>
        <source>nicht erfüllt: %1</source>
        <translation>not met: %1</translation>
    </message>
    <message>
        <source>Leckrate höchstens %1 %/Jahr</source>
        <translation>leak rate at most %1 %/year</translation>
    </message>
    <message>
        <source>Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks berechnet.</source>
        <translation>A leak rate is computed only for a log of SF6 density or SF6 pressure.</translation>
    </message>
</context>
<context>
    <name>tPhaseStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>The log holds no values.</translation>
    </message>
    <message>
        <source>Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu finden.</source>
        <translation>The pressure does not reach %1 in the log; the start of the phase is not to be found.</translation>
    </message>
    <message>
        <source>Im Log ist kein Druckaufbau zu finden.</source>
        <translation>No pressurisation is to be found in the log.</translation>
    </message>
    <message>
        <source>Eine Druckabsenkung um %1 ist im Log nicht zu finden.</source>
        <translation>A release of %1 is not to be found in the log.</translation>
    </message>
    <message>
        <source>entfällt bei diesen Eingaben</source>
        <translation>left out with these inputs</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>follows</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source> Der Beginn lässt sich von Hand setzen.</source>
        <translation> The start can be set by hand.</translation>
    </message>
    <message>
        <source>Der Beginn %1 liegt außerhalb des Logs.</source>
        <translation>The start %1 lies outside the log.</translation>
    </message>
    <message>
        <source>läuft (noch %1)</source>
        <translation>running (%1 to go)</translation>
    </message>
    <message>
        <source>Der Log endet %1 vor dem Ende der Phase.</source>
        <translation>The log ends %1 before the end of the phase.</translation>
    </message>
    <message>
        <source>verlängert: %1</source>
        <translation>extended: %1</translation>
    </message>
    <message>
        <source>ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2</source>
        <translation>invalid: the pressure at the start (%1) is below the %2 required</translation>
    </message>
    <message>
        <source>ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)</source>
        <translation>invalid: %1 without a valid value (at most %2 allowed)</translation>
    </message>
    <message>
        <source>Phase %1: %2</source>
        <translation>Phase %1: %2</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>State</translation>
    </message>
    <message>
        <source> (aus dem Druckverlauf)</source>
        <translation> (from the pressure curve)</translation>
    </message>
    <message>
        <source> (von Hand gesetzt)</source>
        <translation> (set by hand)</translation>
    </message>
    <message>
        <source> (verlängert um %1)</source>
        <translation> (extended by %1)</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Anfang / Ende</source>
        <translation>Start / end</translation>
    </message>
    <message>
        <source>Höchst- / Tiefstwert</source>
        <translation>Highest / lowest value</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>± %1 (k = %2)</source>
        <translation>± %1 (k = %2)</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Leak rate</translation>
    </message>
    <message>
        <source>%1 %/Jahr ± %2 (k = %3)</source>
        <translation>%1 %/year ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Kriterium</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Longest gap</translation>
    </message>
    <message>
        <source>%1 (erlaubt %2)</source>
        <translation>%1 (%2 allowed)</translation>
    </message>
    <message>
        <source>wartet auf die Druckabsenkung um %1</source>
        <translation>waiting for the pressure to be let off by %1</translation>
    </message>
    <message>
        <source>wartet, bis der Druck %1 erreicht hat und steht</source>
        <translation>waiting for the pressure to reach %1 and hold</translation>
    </message>
    <message>
        <source>wartet, bis der Druck aufgebaut ist und steht</source>
        <translation>waiting for the pressure to be built up and hold</translation>
    </message>
    <message>
        <source>, Uhr angehalten für %1 (Verbindung unterbrochen)</source>
        <translation>, clock stopped for %1 (link lost)</translation>
    </message>
</context>
<context>
    <name>tPressureTestStep</name>
    <message>
        <source>Die Mindestprüfdauer darf nicht negativ sein.</source>
        <translation>The minimum test duration must not be negative.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für den Absolutdruck.</source>
        <translation>No temperature correction: the log is in gauge pressure; the gas law holds for absolute pressure.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.</source>
        <translation>No temperature correction: the log does not tell whether the pressure was measured absolute or gauge; the gas law holds for absolute pressure only.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, deren Nullpunkt nicht bekannt ist.</source>
        <translation>No temperature correction: the log is in a user-defined unit whose zero point is not known.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keinen Druck.</source>
        <translation>No temperature correction: the log holds no pressure.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keine Temperatur.</source>
        <translation>No temperature correction: the log holds no temperature.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten Nullpunkt.</source>
        <translation>No temperature correction: the temperature is not above absolute zero.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.</source>
        <translation>No temperature correction: the log&apos;s temperature unit is unknown.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum enthält nur einen gültigen Wert.</source>
        <translation>The test period holds only one valid value.</translation>
    </message>
    <message>
        <source>Prüfdauer %1 kürzer als verlangt (%2)</source>
        <translation>test duration %1 shorter than required (%2)</translation>
    </message>
    <message>
        <source>Mindestprüfdauer</source>
        <translation>Minimum test duration</translation>
    </message>
    <message>
        <source>Endwert temperaturkorrigiert</source>
        <translation>End value, temperature-corrected</translation>
    </message>
    <message>
        <source>Differenz temperaturkorrigiert</source>
        <translation>Difference, temperature-corrected</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf den gemessenen Werten</source>
        <translation>ideal gas, end value referred to the start temperature; the result rests on the measured values</translation>
    </message>
    <message>
        <source>Der erlaubte Abfall muss größer als null sein.</source>
        <translation>The allowed drop must be greater than zero.</translation>
    </message>
    <message>
        <source>Ein Abfall in Prozent braucht einen Anfangswert über null.</source>
        <translation>A drop in percent needs a start value above zero.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 greater than allowed (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, more than the expanded uncertainty ± %1 (k = %2): nothing can be said about the tightness (warming, a filling or a fault).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.</source>
        <translation>The expanded uncertainty ± %1 (k = %2) is greater than the allowed drop %3: resolution, accuracy and scatter do not suffice for this test.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4</source>
        <translation>%1 %2 not greater than allowed (%3), test duration %4</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % of the start value</translation>
    </message>
    <message>
        <source> (Anfang − Ende)</source>
        <translation> (start − end)</translation>
    </message>
    <message>
        <source>Unsicherheit des Abfalls</source>
        <translation>Uncertainty of the drop</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der Temperatur ab.</source>
        <translation>No temperature correction needed: the density of a closed gas volume does not depend on the temperature.</translation>
    </message>
</context>
<context>
    <name>tProfile</name>
    <message>
        <source>%1: kein Profil: %2 in Zeile %3, Spalte %4</source>
        <translation>%1: not a profile: %2 at line %3, column %4</translation>
    </message>
    <message>
        <source>%1: kein Profil dieses Programms</source>
        <translation>%1: not a profile of this program</translation>
    </message>
    <message>
        <source>%1: das Profil hat keine gültige Formatversion</source>
        <translation>%1: the profile has no valid format version</translation>
    </message>
    <message>
        <source>%1: das Profil hat die Formatversion %2; dieses Programm liest bis %3 (ein neueres Programm hat es geschrieben)</source>
        <translation>%1: the profile has format version %2; this program reads up to %3 (a newer program wrote it)</translation>
    </message>
    <message>
        <source>%1: die Gerätefamilie &quot;%2&quot; des Profils ist keine von %3, %4, %5</source>
        <translation>%1: the profile&apos;s family &quot;%2&quot; is not one of %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: das Profil enthält keine Einstellungen</source>
        <translation>%1: the profile has no settings</translation>
    </message>
    <message>
        <source>%1: der Wert von %2 ist kein Text</source>
        <translation>%1: the value of %2 is not a text</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: %2 bytes, larger than a profile may be (1 MB)</translation>
    </message>
    <message>
        <source>%1: größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: larger than a profile may be (1 MB)</translation>
    </message>
    <message>
        <source>Das Profil hat die Formatversion %1; dieses Programm liest bis %2.</source>
        <translation>the profile has format version %1; this program reads up to %2</translation>
    </message>
    <message>
        <source>Das Profil ist für ein %1, dieses Gerät ist ein %2.</source>
        <translation>the profile is for a %1, the instrument is a %2</translation>
    </message>
    <message>
        <source>%1 wird nie aus einem Profil übernommen</source>
        <translation>%1 is never taken from a profile</translation>
    </message>
    <message>
        <source>%1 gibt es bei diesem Modell oder dieser Firmware nicht</source>
        <translation>%1 is not offered by this model or firmware</translation>
    </message>
    <message>
        <source>%1 ist durch den Schreibschutz des Geräts gesperrt</source>
        <translation>%1 is locked by the instrument&apos;s write protection</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung dieses Programms; übersprungen</source>
        <translation>%1 is no setting of this program; skipped</translation>
    </message>
    <message>
        <source>%1: nicht gesendet, das Gerät antwortet nicht mehr</source>
        <translation>%1: not sent, the instrument stopped answering</translation>
    </message>
    <message>
        <source>%1: das Gerät hat danach den Wert %2</source>
        <translation>%1: the instrument holds %2 afterwards</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; steht zweimal im Profil</source>
        <translation>%1: the key &quot;%2&quot; appears twice in the profile</translation>
    </message>
    <message>
        <source>Das Profil nennt kein Modell; es passt nur auf Geräte des Modells, von dem es gespeichert wurde.</source>
        <translation>the profile names no model; it fits only instruments of the model it was saved from</translation>
    </message>
    <message>
        <source>Das Gerät nennt sein Modell nicht; ob das Profil passt, lässt sich nicht prüfen.</source>
        <translation>the instrument does not tell its model; whether the profile fits cannot be checked</translation>
    </message>
</context>
<context>
    <name>tProgramExpression</name>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>longer than %1 characters</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“</source>
        <translation>unexpected character &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ausdruck „%1“: %2 (Zeichen %3)</source>
        <translation>expression &quot;%1&quot;: %2 (character %3)</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>Ausdruck endet zu früh</source>
        <translation>the expression ends too early</translation>
    </message>
    <message>
        <source>„)“ fehlt</source>
        <translation>&quot;)&quot; is missing</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>no number</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>unknown function &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„)“ oder „,“ fehlt</source>
        <translation>&quot;)&quot; or &quot;,&quot; is missing</translation>
    </message>
    <message numerus="yes">
        <source>%1() mit %n Argument(en)</source>
        <translation>
            <numerusform>%1() with %n argument</numerusform>
            <numerusform>%1() with %n arguments</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist nicht angegeben</source>
        <translation>&quot;%1&quot; is not given</translation>
    </message>
    <message>
        <source>kein Ausdruck</source>
        <translation>no expression</translation>
    </message>
    <message>
        <source>„%1“ ergibt keine endliche Zahl</source>
        <translation>&quot;%1&quot; gives no finite number</translation>
    </message>
</context>
<context>
    <name>tProgramStep</name>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.</source>
        <translation>The test program &quot;%1&quot; has no number input &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.</source>
        <translation>The test program &quot;%1&quot; has no text input &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Eingabe fehlt: %1 (%2)</source>
        <translation>Input missing: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <translation>%1: no number</translation>
    </message>
    <message>
        <source>%1: %2 ist keiner der Werte %3</source>
        <translation>%1: %2 is none of the values %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3 %4</source>
        <translation>%1: %2 is less than %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 ist größer als %3 %4</source>
        <translation>%1: %2 is greater than %3 %4</translation>
    </message>
    <message>
        <source>Der Prüfdruck %1 %2 ist nicht größer als null.</source>
        <translation>The test pressure %1 %2 is not greater than zero.</translation>
    </message>
    <message>
        <source>Kein Prüfprogramm gewählt.</source>
        <translation>No test program chosen.</translation>
    </message>
    <message numerus="yes">
        <source>Das Prüfprogramm hat nur %n Phase(n).</source>
        <translation>
            <numerusform>The test program has only %n phase.</numerusform>
            <numerusform>The test program has only %n phases.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Messbereich muss größer als null sein.</source>
        <translation>The measuring range must be greater than zero.</translation>
    </message>
    <message>
        <source>Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.</source>
        <translation>The duration of the phase &quot;%1&quot; is %2 min; it must lie between 0 and %3 min.</translation>
    </message>
    <message>
        <source>Die Druckabsenkung der Phase „%1“ muss größer als null sein.</source>
        <translation>The release of the phase &quot;%1&quot; must be greater than zero.</translation>
    </message>
    <message>
        <source>Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.</source>
        <translation>An extension of the phase &quot;%1&quot; is %2 min; it must be greater than zero.</translation>
    </message>
    <message>
        <source>Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.</source>
        <translation>The log is in &quot;%1&quot;; the test program &quot;%2&quot; works with pressures in %3.</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Test program</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Rule book</translation>
    </message>
    <message>
        <source>Prüfart</source>
        <translation>Type of test</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Prüfdruck</source>
        <translation>Test pressure</translation>
    </message>
</context>
<context>
    <name>tProgramVerdictStep</name>
    <message>
        <source>Keine gültige Prüfung. %1</source>
        <translation>No valid test. %1</translation>
    </message>
    <message>
        <source>Die Prüfung läuft.</source>
        <translation>The test is running.</translation>
    </message>
    <message>
        <source>Jede Phase ist bestanden.</source>
        <translation>Every phase passed.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm entscheidet in keiner Phase.</source>
        <translation>The test program decides in no phase.</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Result of the test</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>– (noch keines)</source>
        <translation>– (none yet)</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>The test was cancelled.</translation>
    </message>
</context>
<context>
    <name>tProtocolOutput</name>
    <message>
        <source>Das Protokoll wurde nicht im Archiv abgelegt: %1</source>
        <translation>The protocol was not kept in the archive: %1</translation>
    </message>
    <message>
        <source>Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</source>
        <translation>The calibration checks in the archive cannot be read: %1</translation>
    </message>
    <message>
        <source>Das Protokoll des Prüfprogramms verlangt noch: %1</source>
        <translation>The test program&apos;s protocol still requires: %1</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht gedruckt: %1</source>
        <translation>The protocol was not printed: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll speichern</source>
        <translation>Save the test protocol</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 already exists.
Replace the file?</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht geschrieben: %1</source>
        <translation>The protocol was not written: %1</translation>
    </message>
</context>
<context>
    <name>tQnNumberEdit</name>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2.</source>
        <translation>Allowed values: %1 to %2.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben. %1</source>
        <translation>Please enter a number. %1</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>tRecordedLog</name>
    <message>
        <source>Der Kopf ist nicht der einer Aufzeichnung.</source>
        <translation>The header is not that of a recording.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.</source>
        <translation>The recording has format %1; this program reads up to %2.</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).</source>
        <translation>The values of the recording are damaged (%1 bytes).</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (Zeile %1).</source>
        <translation>The values of the recording are damaged (row %1).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1</source>
        <translation>The recording for the archive cannot be written on: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1</source>
        <translation>The recording for the archive cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>tRegisterSheet</name>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Schaltfeld</source>
        <translation>Switchgear bay</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Gas line</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Water main section</translation>
    </message>
    <message>
        <source>gelöscht</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corrected by no. %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corrects no. %1: %2</translation>
    </message>
    <message>
        <source>Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>The record sheet needs a graphical application (also without a screen).</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen</source>
        <translation>Records of SF6 equipment</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2</source>
        <translation>Records of SF6 equipment · made %1 · VELK-QVT %2</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen (Anlagenregister)</source>
        <translation>Records of SF6 equipment (equipment register)</translation>
    </message>
    <message>
        <source>Das Register enthält keine Anlage.</source>
        <translation>The register holds no equipment.</translation>
    </message>
    <message>
        <source>%1 %2 – Standort %3</source>
        <translation>%1 %2 – site %3</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Messstelle %1 (Nr. %2)</source>
        <translation>Measuring point %1 (no. %2)</translation>
    </message>
    <message>
        <source>Leitung, Volumen %1 l, %2</source>
        <translation>Line, volume %1 l, %2</translation>
    </message>
    <message>
        <source>Gasraum %1 (Nr. %2)</source>
        <translation>Gas compartment %1 (no. %2)</translation>
    </message>
    <message>
        <source>Gas %1, Nennfüllmenge %2 kg</source>
        <translation>Gas %1, nominal charge %2 kg</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³</source>
        <translation>Rated filling density %1 kg/m³, alarm at %2 kg/m³</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Gas nachgefüllt und zurückgewonnen</source>
        <translation>Gas added and recovered</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Quantity kg</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>added</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>recovered</translation>
    </message>
    <message>
        <source>Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg</source>
        <translation>Totals (valid entries): charge %1 kg, added %2 kg, recovered %3 kg</translation>
    </message>
    <message>
        <source>Dichtheitsprüfungen</source>
        <translation>Leak checks</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Leak rate %/year</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Density kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>tight</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>leaking</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Leak rate per year (%/year): %1</translation>
    </message>
    <message>
        <source>Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 (gerechnet ab %2, %3 kg/m³)</source>
        <translation>At the present trend the alarm density is expected to be reached on %1 (counted from %2, %3 kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>At the present trend the alarm density is not in sight</translation>
    </message>
    <message>
        <source>Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3</source>
        <translation>The archive&apos;s journal when this was made: entry %1, SHA-256 %2%3</translation>
    </message>
    <message>
        <source> – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN</source>
        <translation> – THE CHECK OF THE JOURNAL REPORTS DIFFERENCES</translation>
    </message>
    <message>
        <source>Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; &quot;velk-qvt-cli archive verify&quot; prüft die Kette.</source>
        <translation>Any later change of the archive changes this digest or appends new entries; &quot;velk-qvt-cli archive verify&quot; checks the chain.</translation>
    </message>
</context>
<context>
    <name>tSetting</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Auto-Aus</source>
        <translation>Auto-off</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Display light</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
    <message>
        <source>Benutzereinheit 1</source>
        <translation>User unit 1</translation>
    </message>
    <message>
        <source>Benutzereinheit 2</source>
        <translation>User unit 2</translation>
    </message>
    <message>
        <source>Benutzereinheit 3</source>
        <translation>User unit 3</translation>
    </message>
    <message>
        <source>Haupteinheit</source>
        <translation>Main unit</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Density unit</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>Alarm Min.</source>
        <translation>Alarm min.</translation>
    </message>
    <message>
        <source>Alarm Max.</source>
        <translation>Alarm max.</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Dichte Medium</source>
        <translation>Medium density</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Einheit Rate</source>
        <translation>Rate unit</translation>
    </message>
    <message>
        <source>Zeit für Mittelwert (s)</source>
        <translation>Averaging time (s)</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Display filter</translation>
    </message>
    <message>
        <source>Zweite Anzeige</source>
        <translation>Second display</translation>
    </message>
    <message>
        <source>Stellen der Anzeige</source>
        <translation>Display digits</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Spannefaktor</source>
        <translation>Span factor</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>Measuring point no.</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Log interval (s)</translation>
    </message>
    <message>
        <source>Log-Dauer</source>
        <translation>Log duration</translation>
    </message>
    <message>
        <source>Log-Startzeit</source>
        <translation>Log start time</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Spitzenwerte</source>
        <translation>Peak values</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>tSettingTexts</name>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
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
        <translation>%1: &quot;%2&quot; has no unit</translation>
    </message>
    <message>
        <source>%1 (auf diesem Gerät)</source>
        <translation>%1 (on this instrument)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl mit oder ohne Einheit</source>
        <translation>%1: &quot;%2&quot; is not a number with an optional unit</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; hat nicht die Form NAME:FAKTOR</source>
        <translation>%1: &quot;%2&quot; is not NAME:FACTOR</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; muss 1 bis %3 Zeichen haben (ASCII, ohne Leerzeichen)</source>
        <translation>%1: the name &quot;%2&quot; must have 1 to %3 characters (ASCII, no blanks)</translation>
    </message>
    <message>
        <source>%1: der Faktor muss größer als 0 sein</source>
        <translation>%1: the factor must be above 0</translation>
    </message>
    <message>
        <source>%1: die Spanne muss größer als 0 sein</source>
        <translation>%1: the span must be above 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist weder off noch H:MM:SS</source>
        <translation>%1: &quot;%2&quot; is not off or H:MM:SS</translation>
    </message>
    <message>
        <source>tag: &quot;%1&quot; darf höchstens 16 Zeichen haben (ASCII)</source>
        <translation>tag: &quot;%1&quot; must have at most 16 characters (ASCII)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl</source>
        <translation>%1: &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist kein Datum der Form yyyy-mm-dd</source>
        <translation>%1: &quot;%2&quot; is not a date yyyy-mm-dd</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Uhrzeit der Form hh:mm:ss</source>
        <translation>%1: &quot;%2&quot; is not a time of day hh:mm:ss</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keiner der Werte %3</source>
        <translation>%1: &quot;%2&quot; is not one of %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</source>
        <translation>%1: &quot;%2&quot; is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; darf kein &quot;;&quot; enthalten (es trennt die Felder eines Befehls)</source>
        <translation>%1: the name &quot;%2&quot; must not contain &quot;;&quot; (it separates the fields of a command)</translation>
    </message>
    <message>
        <source>%1: %2 %3 liegt außerhalb des Messbereichs des Sensors (%4 bis %5 %3)</source>
        <translation>%1: %2 %3 lies outside the sensor&apos;s range (%4 to %5 %3)</translation>
    </message>
    <message>
        <source>tare: &quot;%1&quot; ist weder off, on, WERT noch off oder on mit WERT</source>
        <translation>tare: &quot;%1&quot; is not off, on, VALUE, or off or on with a VALUE</translation>
    </message>
</context>
<context>
    <name>tSimulation</name>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>The simulated instrument %1 cannot be started: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>No COM port number between %2 and %3 is free for the simulated instrument %1.</translation>
    </message>
    <message>
        <source>Die Druckkurve kann nicht gelesen werden: %1</source>
        <translation>The pressure curve cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>tStackedTrend</name>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Differenz %1 − %2</source>
        <translation>Difference %1 − %2</translation>
    </message>
    <message>
        <source>Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.</source>
        <translation>Point at the curves with the mouse: the values of every instrument at that time.</translation>
    </message>
</context>
<context>
    <name>tStatisticsStep</name>
    <message>
        <source>Kennwerte</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>Endwert</source>
        <translation>End value</translation>
    </message>
    <message>
        <source>Differenz (Ende − Anfang)</source>
        <translation>Difference (end − start)</translation>
    </message>
    <message>
        <source>Änderung pro Stunde</source>
        <translation>Change per hour</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>– (ein Zeitpunkt)</source>
        <translation>– (one point in time)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Temperatur Anfang / Ende</source>
        <translation>Temperature start / end</translation>
    </message>
    <message>
        <source>Temperaturänderung</source>
        <translation>Temperature change</translation>
    </message>
</context>
<context>
    <name>tTemperaturEinheit</name>
    <message>
        <source>Umrechnung nicht implementiert!</source>
        <translation>Conversion not implemented!</translation>
    </message>
    <message>
        <source>Einheit %1 nicht unterstützt!</source>
        <translation>Unit %1 not supported!</translation>
    </message>
</context>
<context>
    <name>tTesmo</name>
    <message>
        <source>Firmware-Upload abgebrochen</source>
        <translation>Firmware upload cancelled</translation>
    </message>
    <message>
        <source>Falsche Datenlänge (erwartet = %1, empfangen = %2)</source>
        <translation>Wrong data length (expected = %1, received = %2)</translation>
    </message>
</context>
<context>
    <name>tTestEvaluator</name>
    <message>
        <source>Auswertung eines Logs</source>
        <translation>Evaluation of a log</translation>
    </message>
</context>
<context>
    <name>tTestFigures</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Nr. %1 (%2)</source>
        <translation>no. %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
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
        <translation>%1 days (%2 h)</translation>
    </message>
    <message>
        <source>Druckprüfung</source>
        <translation>Pressure test</translation>
    </message>
    <message>
        <source>Druckabfall</source>
        <translation>Pressure drop</translation>
    </message>
    <message>
        <source>Erlaubter Druckabfall</source>
        <translation>Allowed pressure drop</translation>
    </message>
    <message>
        <source>Der Druck stieg um %1</source>
        <translation>The pressure rose by %1</translation>
    </message>
    <message>
        <source>Dichteprüfung</source>
        <translation>Density test</translation>
    </message>
    <message>
        <source>Dichteabfall</source>
        <translation>Density drop</translation>
    </message>
    <message>
        <source>Erlaubter Dichteabfall</source>
        <translation>Allowed density drop</translation>
    </message>
    <message>
        <source>Die Dichte stieg um %1</source>
        <translation>The density rose by %1</translation>
    </message>
    <message>
        <source>Prüfung auf Abfall</source>
        <translation>Test for a drop</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Erlaubter Abfall</source>
        <translation>Allowed drop</translation>
    </message>
    <message>
        <source>Der Wert stieg um %1</source>
        <translation>The value rose by %1</translation>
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
        <translation>%1, line %2, column %3: %4</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel „%1“ (bekannt: %2)</source>
        <translation>unknown key &quot;%1&quot; (known: %2)</translation>
    </message>
    <message>
        <source>ein Objekt {…} erwartet</source>
        <translation>an object {…} expected</translation>
    </message>
    <message>
        <source>„%1“: eine Liste […] erwartet</source>
        <translation>&quot;%1&quot;: a list […] expected</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Einträge</source>
        <translation>&quot;%1&quot;: at most %2 entries</translation>
    </message>
    <message>
        <source>„%1“: ein Text erwartet</source>
        <translation>&quot;%1&quot;: a text expected</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Zeichen</source>
        <translation>&quot;%1&quot;: at most %2 characters</translation>
    </message>
    <message>
        <source>„%1“: ein Text oder {&quot;de&quot;: …, &quot;en&quot;: …} erwartet</source>
        <translation>&quot;%1&quot;: a text or {&quot;de&quot;: …, &quot;en&quot;: …} expected</translation>
    </message>
    <message>
        <source>„%1“ ist leer</source>
        <translation>&quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl erwartet</source>
        <translation>&quot;%1&quot;: a number expected</translation>
    </message>
    <message>
        <source>„%1“: true oder false erwartet</source>
        <translation>&quot;%1&quot;: true or false expected</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>&quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl oder ein Ausdruck erwartet</source>
        <translation>&quot;%1&quot;: a number or an expression expected</translation>
    </message>
    <message>
        <source>„%1“ kennt den Namen „%2“ nicht (bekannt: %3)</source>
        <translation>&quot;%1&quot; does not know the name &quot;%2&quot; (known: %3)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)</source>
        <translation>&quot;%1&quot; is no name (letters, digits, _; at most 40 characters)</translation>
    </message>
    <message>
        <source>der Name „%1“ ist schon vergeben</source>
        <translation>the name &quot;%1&quot; is taken</translation>
    </message>
    <message>
        <source>„kind“: number, pressure, choice oder text erwartet, nicht „%1“</source>
        <translation>&quot;kind&quot;: number, pressure, choice or text expected, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„max“ ist kleiner als „min“</source>
        <translation>&quot;max&quot; is less than &quot;min&quot;</translation>
    </message>
    <message>
        <source>„default“ liegt außerhalb von „min“ und „max“</source>
        <translation>&quot;default&quot; lies outside &quot;min&quot; and &quot;max&quot;</translation>
    </message>
    <message>
        <source>„choices“ nur bei „kind“: „choice“</source>
        <translation>&quot;choices&quot; only with &quot;kind&quot;: &quot;choice&quot;</translation>
    </message>
    <message>
        <source>„value“ fehlt</source>
        <translation>&quot;value&quot; is missing</translation>
    </message>
    <message>
        <source>eine Auswahl braucht „choices“</source>
        <translation>a choice needs &quot;choices&quot;</translation>
    </message>
    <message>
        <source>„default“ ist keiner der Werte von „choices“</source>
        <translation>&quot;default&quot; is none of the values of &quot;choices&quot;</translation>
    </message>
    <message>
        <source>„kind“: eines von %1 erwartet, nicht „%2“</source>
        <translation>&quot;kind&quot;: one of %1 expected, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>„from“: start oder maximum erwartet, nicht „%1“</source>
        <translation>&quot;from&quot;: start or maximum expected, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Phase „%1“ gibt es schon</source>
        <translation>the phase &quot;%1&quot; is there already</translation>
    </message>
    <message>
        <source>„start“: eines von %1 erwartet, nicht „%2“</source>
        <translation>&quot;start&quot;: one of %1 expected, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium der Phase</source>
        <translation>an extension needs a criterion of the phase</translation>
    </message>
    <message>
        <source>„criterion“ fehlt</source>
        <translation>&quot;criterion&quot; is missing</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium</source>
        <translation>an extension needs a criterion</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)</source>
        <translation>%1: %2 bytes, larger than a test program may be (%3 KiB)</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein JSON: %4</source>
        <translation>%1, line %2, column %3: no JSON: %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in einem Objekt</source>
        <translation>%1, line %2, column %3: the key &quot;%4&quot; appears twice in an object</translation>
    </message>
    <message>
        <source>kein Prüfprogramm (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>no test program (&quot;format&quot;: &quot;%1&quot; is missing)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>&quot;formatVersion&quot; must be a whole number from 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die Datei geschrieben)</source>
        <translation>format version %1 is unknown; this program reads up to %2 (a newer program wrote the file)</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>&quot;id&quot;: lower-case letters, digits, . _ -; at most 64 characters</translation>
    </message>
    <message>
        <source>„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)</source>
        <translation>&quot;%1&quot; is no pressure unit of the program (bar, mbar, Pa, kPa, psi …)</translation>
    </message>
    <message>
        <source>ein Druck als Eingabe braucht „pressureUnit“</source>
        <translation>a pressure as an input needs &quot;pressureUnit&quot;</translation>
    </message>
    <message>
        <source>die Eingabe „testPressure“ muss ein Druck sein (&quot;kind&quot;: &quot;pressure&quot;)</source>
        <translation>the input &quot;testPressure&quot; must be a pressure (&quot;kind&quot;: &quot;pressure&quot;)</translation>
    </message>
    <message>
        <source>„testPressure“ ist schon eine Eingabe</source>
        <translation>&quot;testPressure&quot; is an input already</translation>
    </message>
    <message>
        <source>ein Prüfdruck braucht „pressureUnit“</source>
        <translation>a test pressure needs &quot;pressureUnit&quot;</translation>
    </message>
    <message>
        <source>Anforderungen an das Messgerät brauchen „pressureUnit“</source>
        <translation>requirements of the instrument need &quot;pressureUnit&quot;</translation>
    </message>
    <message>
        <source>„maxGapSeconds“ muss größer als null sein</source>
        <translation>&quot;maxGapSeconds&quot; must be greater than zero</translation>
    </message>
    <message>
        <source>ein Prüfprogramm braucht mindestens eine Phase</source>
        <translation>a test program needs one phase at least</translation>
    </message>
    <message>
        <source>ein Zieldruck braucht „pressureUnit“</source>
        <translation>a target pressure needs &quot;pressureUnit&quot;</translation>
    </message>
    <message>
        <source>„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)</source>
        <translation>&quot;%1&quot; is no field of the protocol (%2 or a text input)</translation>
    </message>
</context>
<context>
    <name>tTestProgramLibrary</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: more than %2 files; the folder is not read</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
</context>
<context>
    <name>tTestProtocol</name>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · created %2</translation>
    </message>
    <message>
        <source>Werte des Prüfzeitraums (Schrittweite %1 s)</source>
        <translation>Values of the test period (step %1 s)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen Zeitraum.</source>
        <translation>The table ends after %1 rows; a larger step shows the whole period.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Place, date</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Signature %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Test protocol</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Prüfer</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Anlage / Ort</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Prüfobjekt</source>
        <translation>Test object</translation>
    </message>
    <message>
        <source>Messgerät und Log</source>
        <translation>Instrument and log</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Measuring point</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Werte im Log</source>
        <translation>Values in the log</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Measurand</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)</source>
        <translation>Course of the whole log (test period shaded)</translation>
    </message>
    <message>
        <source>Kein ausgewerteter Prüfzeitraum: %1</source>
        <translation>No evaluated test period: %1</translation>
    </message>
    <message>
        <source>Das Protokoll kann nicht gezeichnet werden.</source>
        <translation>The protocol cannot be drawn.</translation>
    </message>
    <message>
        <source>Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>The protocol needs a graphical application (a screen is not needed).</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Recording of the live values</translation>
    </message>
    <message>
        <source>Kein Nachweis der Daten (siehe „Nachweis der Daten“)</source>
        <translation>No evidence of the data (see “Evidence of the data”)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei (CSV): %1</source>
        <translation>SHA-256 of the values file (CSV): %1</translation>
    </message>
    <message>
        <source>Log-Archiv, Eintrag %1, SHA-256 des Logs: %2</source>
        <translation>Log archive, entry %1, SHA-256 of the log: %2</translation>
    </message>
    <message>
        <source>Nachweis der Daten</source>
        <translation>Evidence of the data</translation>
    </message>
    <message>
        <source>Log-Archiv</source>
        <translation>Log archive</translation>
    </message>
    <message>
        <source>Eintrag %1</source>
        <translation>Entry %1</translation>
    </message>
    <message>
        <source>SHA-256 des Logs</source>
        <translation>SHA-256 of the log</translation>
    </message>
    <message>
        <source>Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv geprüft mit „velk-qvt-cli archive verify %1“.</source>
        <translation>Header and values of the log as the instrument delivered them; checked in the archive with “velk-qvt-cli archive verify %1”.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Checksum recomputed when the archive was taken into the new format</translation>
    </message>
    <message>
        <source>Werte-Datei (CSV)</source>
        <translation>Values file (CSV)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei</source>
        <translation>SHA-256 of the values file</translation>
    </message>
    <message>
        <source>Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit „sha256sum“) muss diesem Wert gleichen.</source>
        <translation>The file accompanies the protocol; its SHA-256 (computed with “sha256sum”, for instance) must equal this value.</translation>
    </message>
    <message>
        <source>Nachweis</source>
        <translation>Evidence</translation>
    </message>
    <message>
        <source>Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll geschrieben.</source>
        <translation>None: the log is not in the archive, and no file of the values was written beside the protocol.</translation>
    </message>
    <message>
        <source>Unterschrift des Prüfers %1</source>
        <translation>Signature of the technician %1</translation>
    </message>
    <message>
        <source>Unterschrift des Kunden %1</source>
        <translation>Signature of the customer %1</translation>
    </message>
    <message>
        <source>importiert aus der Datei „%1“</source>
        <translation>imported from the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>SHA-256 der Datei</source>
        <translation>SHA-256 of the file</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)</source>
        <translation>Curve of the whole log (phases shaded and numbered)</translation>
    </message>
    <message>
        <source>Seriennummer des Messgeräts</source>
        <translation>Instrument&apos;s serial number</translation>
    </message>
    <message>
        <source>Firmware des Messgeräts</source>
        <translation>Instrument&apos;s firmware</translation>
    </message>
    <message>
        <source>Messbereich des Messgeräts</source>
        <translation>Instrument&apos;s measuring range</translation>
    </message>
    <message>
        <source>Auflösung des Messgeräts</source>
        <translation>Instrument&apos;s resolution</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)</source>
        <translation>last calibration check %1 (archive, certificate %2)</translation>
    </message>
    <message>
        <source>nicht bekannt: vom Messgerät nicht gemeldet, keine Kalibrierprüfung im Archiv</source>
        <translation>not known: not reported by the instrument, no calibration check in the archive</translation>
    </message>
</context>
<context>
    <name>tTestSection</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>BESTANDEN</source>
        <translation>PASSED</translation>
    </message>
    <message>
        <source>NICHT BESTANDEN</source>
        <translation>FAILED</translation>
    </message>
    <message>
        <source>NICHT ENTSCHIEDEN</source>
        <translation>UNDECIDED</translation>
    </message>
</context>
<context>
    <name>tUncertaintyStep</name>
    <message>
        <source>Die Genauigkeit darf nicht negativ sein.</source>
        <translation>The accuracy must not be negative.</translation>
    </message>
    <message>
        <source>Der Umgebungsdruck muss größer als null sein.</source>
        <translation>The ambient pressure must be greater than zero.</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Measurement uncertainty</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source> (kleinster Schritt der Werte im Log)</source>
        <translation> (smallest step of the values in the log)</translation>
    </message>
    <message>
        <source> (aus den Stellen der Werte; sie ändern sich im Log nicht)</source>
        <translation> (from the digits of the values; they do not change in the log)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Streuung um die Ausgleichsgerade</source>
        <translation>Scatter about the fitted line</translation>
    </message>
    <message>
        <source>Unsicherheit der Differenz</source>
        <translation>Uncertainty of the difference</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Annahmen</source>
        <translation>Assumptions</translation>
    </message>
    <message>
        <source>Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können (± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2.</source>
        <translation>resolution as a rectangular distribution one step wide (u = step/√12), accuracy as a rectangular distribution ± a (u = a/√3), each at start and end independently; scatter as the standard deviation of the values about the fitted line; for a rate the resolution as a rectangular distribution of the largest tilt half steps can give a fitted line (± 1.5 steps / duration); expanded uncertainty U = k · u with k = 2.</translation>
    </message>
    <message>
        <source>Die Auflösung muss größer als null sein.</source>
        <translation>The resolution must be greater than zero.</translation>
    </message>
    <message>
        <source> (angegeben)</source>
        <translation> (given)</translation>
    </message>
</context>
<context>
    <name>tVerbindungsaufbau</name>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>No device selected!</translation>
    </message>
</context>
<context>
    <name>tVorla_KnowHow</name>
    <message>
        <source>Die Firmwaredatei enthält keine Daten</source>
        <translation>The firmware file contains no data</translation>
    </message>
    <message>
        <source>Die Firmwaredatei ist unvollständig: Adresse %1 fehlt</source>
        <translation>The firmware file is incomplete: address %1 is missing</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Updates</source>
        <translation>Error initialising the update</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen der Firmwaredatei</source>
        <translation>Error uploading the firmware file</translation>
    </message>
    <message>
        <source>Firmwareupdate abgebrochen</source>
        <translation>Firmware update cancelled</translation>
    </message>
</context>
<context>
    <name>tWorkbook</name>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>The workbook &quot;%1&quot; cannot be written. %2</translation>
    </message>
    <message>
        <source>Sie ist schon abgeschlossen.</source>
        <translation>It is already complete.</translation>
    </message>
    <message>
        <source>Das Blatt &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The sheet &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Sie ist beim Schreiben unvollständig geblieben (%1); ist der Datenträger voll?</source>
        <translation>It was left incomplete while it was written (%1); is the disk full?</translation>
    </message>
</context>
<context>
    <name>tWorkplaceInstrument</name>
    <message>
        <source>nicht gestartet</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>verbindet</source>
        <translation>connecting</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>silent</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>reconnecting</translation>
    </message>
    <message>
        <source>in der Konfiguration</source>
        <translation>in its configuration window</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>stopped</translation>
    </message>
</context>
<context>
    <name>tWorkplaceModel</name>
    <message>
        <source>stumm seit %1</source>
        <translation>silent since %1</translation>
    </message>
    <message>
        <source>weg seit %1, verbindet erneut</source>
        <translation>away since %1, reconnecting</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>reconnecting</translation>
    </message>
    <message>
        <source>keine Uhr</source>
        <translation>no clock</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Measuring point</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Clock offset</translation>
    </message>
</context>
</TS>
