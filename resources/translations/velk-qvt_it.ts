<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProfileDialogs</name>
    <message>
        <source>unverändert</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>scritto</translation>
    </message>
    <message>
        <source>vom Gerät abgelehnt</source>
        <translation>rifiutato dallo strumento</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>von Modell oder Firmware nicht angeboten</source>
        <translation>non offerto da questo modello o firmware</translation>
    </message>
    <message>
        <source>durch Schreibschutz gesperrt</source>
        <translation>bloccato dalla protezione da scrittura</translation>
    </message>
    <message>
        <source>vom Gerät so nicht übernehmbar</source>
        <translation>non accettato così dallo strumento</translation>
    </message>
    <message>
        <source>unbekannte Einstellung, übersprungen</source>
        <translation>impostazione sconosciuta, saltata</translation>
    </message>
    <message>
        <source>nicht angehakt</source>
        <translation>non selezionato</translation>
    </message>
    <message>
        <source>nicht geschrieben, das Gerät antwortet nicht</source>
        <translation>non scritto, lo strumento non risponde</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>Der Ordner %1 für Zwischendateien kann nicht angelegt werden.</source>
        <translation>Impossibile creare la cartella %1 per i file intermedi.</translation>
    </message>
    <message>
        <source>In %1 kann keine Zwischendatei angelegt werden: %2</source>
        <translation>Impossibile creare un file intermedio in %1: %2</translation>
    </message>
</context>
<context>
    <name>TBluetoothMonitor</name>
    <message>
        <source>Wireless Monitor</source>
        <translation>Monitor wireless</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Nessun dispositivo selezionato!</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 konnte nicht aufgehoben werden.</source>
        <translation>Impossibile rimuovere l&apos;associazione con %1.</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Low Energy</source>
        <translation>Low Energy</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>Pairing herstellen</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Pairing aufheben</source>
        <translation>Dissocia</translation>
    </message>
</context>
<context>
    <name>TdlgCalibration</name>
    <message>
        <source>Kalibrierung prüfen</source>
        <translation>Verifica taratura</translation>
    </message>
    <message>
        <source>Ablauf und Referenz</source>
        <translation>Sequenza e riferimento</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Referenz (Typ)</source>
        <translation>Riferimento (tipo)</translation>
    </message>
    <message>
        <source>Seriennummer der Referenz</source>
        <translation>Numero di serie del riferimento</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Certificato di taratura del riferimento</translation>
    </message>
    <message>
        <source>Messunsicherheit der Referenz (k = 2)</source>
        <translation>Incertezza del riferimento (k = 2)</translation>
    </message>
    <message>
        <source>Toleranz (±)</source>
        <translation>Tolleranza (±)</translation>
    </message>
    <message>
        <source>Schutzband der Messunsicherheit</source>
        <translation>Banda di guardia dell&apos;incertezza</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Durchführung</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Ablauf wählen und starten.</source>
        <translation>Scegliere una sequenza e avviare.</translation>
    </message>
    <message>
        <source>Wert der Referenz</source>
        <translation>Valore del riferimento</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Acquisisci</translation>
    </message>
    <message>
        <source>Prüfpunkt</source>
        <translation>Punto di prova</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Prüfling</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Abw. auf</source>
        <translation>Errore salita</translation>
    </message>
    <message>
        <source>Abw. ab</source>
        <translation>Errore discesa</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Isteresi</translation>
    </message>
    <message>
        <source>U (k = 2)</source>
        <translation>U (k = 2)</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Justieren…</source>
        <translation>&amp;Regola…</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Salva certificato di taratura…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne</source>
        <translation>%1 %2, campo di misura %3 … %4 %5, accuratezza %6 % del campo</translation>
    </message>
    <message>
        <source>Das Gerät antwortet nicht: %1</source>
        <translation>Lo strumento non risponde: %1</translation>
    </message>
    <message>
        <source>Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?</source>
        <translation>Le letture di questa verifica non sono salvate. Chiudere comunque?</translation>
    </message>
    <message>
        <source>Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, Messunsicherheit) angeben.</source>
        <translation>Indicare sequenza, tolleranza e riferimento (tipo, numero di serie, certificato di taratura, incertezza).</translation>
    </message>
    <message>
        <source>Eine neue Prüfung beginnen?</source>
        <translation>Iniziare una nuova verifica?</translation>
    </message>
    <message>
        <source>Die laufende Prüfung abbrechen?</source>
        <translation>Interrompere la verifica in corso?</translation>
    </message>
    <message>
        <source>Keine Antwort: %1</source>
        <translation>Nessuna risposta: %1</translation>
    </message>
    <message>
        <source>Prüfling: %1 %2 · %3 °C</source>
        <translation>Strumento: %1 %2 · %3 °C</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Interrotta.</translation>
    </message>
    <message>
        <source>Ablauf beendet.</source>
        <translation>Sequenza terminata.</translation>
    </message>
    <message>
        <source>%1: %2 – %3</source>
        <translation>%1 – %2: %3</translation>
    </message>
    <message>
        <source>Nach Justage</source>
        <translation>Dopo la regolazione</translation>
    </message>
    <message>
        <source>Bei Eingang</source>
        <translation>Al ricevimento</translation>
    </message>
    <message>
        <source>Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.</source>
        <translation>Una regolazione (offset %1 %2, span %3) lascerebbe al massimo %4 %2 di errore.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 schreiben?

Offset: %3 → %4 %5
Spanne: %6 → %7

Die bisherigen Werte bleiben im Log-Archiv, die Justage kann zurückgenommen werden.</source>
        <translation>Scrivere la regolazione di %1 %2?

Offset: %3 → %4 %5
Span: %6 → %7

I valori attuali restano nell&apos;archivio delle registrazioni; la regolazione può essere annullata.</translation>
    </message>
    <message>
        <source>nicht bestätigt</source>
        <translation>non confermato</translation>
    </message>
    <message>
        <source>Die Justage konnte nicht geschrieben werden: %1</source>
        <translation>Impossibile scrivere la regolazione: %1</translation>
    </message>
    <message>
        <source>Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten.</source>
        <translation>Regolazione scritta. Avviare ora la verifica dopo la regolazione (as left).</translation>
    </message>
    <message>
        <source>„As left“ &amp;starten</source>
        <translation>&amp;Avvia «as left»</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Salva certificato di taratura</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Kalibrierschein konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare il certificato di taratura: %1</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert.</source>
        <translation>Certificato di taratura %1 salvato.</translation>
    </message>
    <message>
        <source>Werte eingeben</source>
        <translation>Valori inseriti</translation>
    </message>
    <message>
        <source>Zweites Gerät</source>
        <translation>Secondo strumento</translation>
    </message>
    <message>
        <source>Referenzgerät &amp;wählen…</source>
        <translation>&amp;Scegli strumento di riferimento…</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Kalibrierintervall</source>
        <translation>Intervallo di taratura</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Cronologia…</translation>
    </message>
    <message>
        <source>Bitte Ablauf und Toleranz angeben.</source>
        <translation>Indicare la sequenza e la tolleranza.</translation>
    </message>
    <message>
        <source>Bitte das Referenzgerät wählen.</source>
        <translation>Scegliere lo strumento di riferimento.</translation>
    </message>
    <message>
        <source>Referenz %1 %2: %3</source>
        <translation>Riferimento %1 %2: %3</translation>
    </message>
    <message>
        <source>Die Referenz antwortet nicht: %1</source>
        <translation>Il riferimento non risponde: %1</translation>
    </message>
    <message>
        <source> · Referenz: %1 %2</source>
        <translation> · Riferimento: %1 %2</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protezione da scrittura</translation>
    </message>
    <message>
        <source>Die Justage ist schreibgeschützt. Bitte die PIN eingeben:</source>
        <translation>La regolazione è protetta da scrittura. Inserire il PIN:</translation>
    </message>
    <message>
        <source>Keine PIN eingegeben: nichts geschrieben.</source>
        <translation>Nessun PIN inserito: nulla è stato scritto.</translation>
    </message>
    <message>
        <source>aus der Genauigkeit</source>
        <translation>dalla sua accuratezza</translation>
    </message>
    <message>
        <source>Das Referenzgerät antwortet nicht: %1</source>
        <translation>Lo strumento di riferimento non risponde: %1</translation>
    </message>
    <message>
        <source>Das Referenzgerät ist der Prüfling selbst.</source>
        <translation>Lo strumento di riferimento è lo strumento in prova stesso.</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7</source>
        <translation>%1 %2, campo di misura %3 … %4 %5, accuratezza %6 %, tarato il %7</translation>
    </message>
    <message>
        <source>(nicht angegeben)</source>
        <translation>(non indicato)</translation>
    </message>
    <message>
        <source>Referenzgerät wählen</source>
        <translation>Scegli strumento di riferimento</translation>
    </message>
    <message>
        <source>Tesmo am Anschluss:</source>
        <translation>Tesmo sulla porta:</translation>
    </message>
    <message>
        <source>&amp;Drahtloses Gerät…</source>
        <translation>Strumento &amp;wireless…</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Cronologia delle tarature di %1 %2</translation>
    </message>
    <message>
        <source>Justage &amp;zurücknehmen…</source>
        <translation>&amp;Annulla regolazione…</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierung dieses Geräts.</source>
        <translation>L&apos;archivio delle registrazioni non contiene tarature di questo strumento.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.</source>
        <translation>La taratura %1 non ha salvato il suo offset in un&apos;unità di pressione.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?

Offset: %4 → %5 %6
Spanne: %7 → %8</source>
        <translation>Riscrivere la regolazione che %1 %2 aveva prima della taratura %3?

Offset: %4 → %5 %6
Span: %7 → %8</translation>
    </message>
    <message>
        <source>Zurückgeschrieben: Offset %1 %2, Spanne %3.</source>
        <translation>Ripristinato: offset %1 %2, span %3.</translation>
    </message>
</context>
<context>
    <name>TdlgProfileApply</name>
    <message>
        <source>Profil anwenden</source>
        <translation>Applica profilo</translation>
    </message>
    <message>
        <source>Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in dieser Reihenfolge geschrieben und zurückgelesen.</source>
        <translation>Profilo %1 (%2 %3, salvato dallo strumento %4). Le impostazioni selezionate vengono scritte in quest&apos;ordine e rilette.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Scrivi</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.</source>
        <translation>Lo strumento corrisponde al profilo; niente da scrivere.</translation>
    </message>
    <message>
        <source>%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.</source>
        <translation>%1 delle %2 impostazioni del profilo valgono ora sullo strumento; %3 no.</translation>
    </message>
    <message>
        <source>Abweichende Einstellungen: %1</source>
        <translation>Impostazioni diverse: %1</translation>
    </message>
</context>
<context>
    <name>TdlgProfileSave</name>
    <message>
        <source>Profil speichern</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und Uhrzeit gehören nicht ins Profil.</source>
        <translation>Le impostazioni dello strumento (numero di serie %1). PIN, numero di serie, data e ora non fanno parte del profilo.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Die Justage gehört zu einem einzelnen Sensor.</source>
        <translation>La regolazione appartiene a un singolo sensore.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profili (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>&amp;Justage (%1 und %2) mitspeichern</source>
        <translation>Includi la &amp;regolazione (%1 e %2)</translation>
    </message>
    <message>
        <source>%1 mitspeichern</source>
        <translation>Includi %1</translation>
    </message>
    <message>
        <source>Sie benennt die Messstelle eines einzelnen Geräts.</source>
        <translation>Indica il punto di misura di un singolo strumento.</translation>
    </message>
</context>
<context>
    <name>TfrmArchive</name>
    <message>
        <source>Der Log kann nicht gezeigt werden: %1</source>
        <translation>Impossibile mostrare la registrazione: %1</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Log %3</source>
        <translation>Archivio – %1 %2 – Registrazione %3</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht verfügbar: %1</source>
        <translation>L&apos;archivio non è disponibile: %1</translation>
    </message>
    <message>
        <source>%1 von %2 gespeicherten Logs</source>
        <translation>%1 di %2 registrazioni memorizzate</translation>
    </message>
    <message>
        <source>Der Log ist nicht mehr im Archiv.</source>
        <translation>La registrazione non è più nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Ordner für die CSV-Dateien wählen</source>
        <translation>Scegli la cartella per i file CSV</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 esiste già.
Sostituire il file?</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit</source>
        <translation>Cerca: strumento, numero di serie, punto di misura, nome registrazione, unità</translation>
    </message>
    <message>
        <source>Alle Geräte</source>
        <translation>Tutti gli strumenti</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>CSV-Dateien geschrieben: %1, im Ordner %2</source>
        <translation>File CSV scritti: %1, nella cartella %2</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Aufzeichnung vom %3</source>
        <translation>Archivio – %1 %2 – acquisizione del %3</translation>
    </message>
    <message>
        <source>Archiviert vom</source>
        <translation>Archiviato dal</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archivio è disattivato.</translation>
    </message>
    <message>
        <source>Das Archiv wird gelesen …</source>
        <translation>Lettura dell&apos;archivio …</translation>
    </message>
    <message>
        <source>Log %1: nicht mehr im Archiv (inzwischen gelöscht)</source>
        <translation>Registrazione %1: non è più nell&apos;archivio (eliminata nel frattempo)</translation>
    </message>
    <message>
        <source>CSV-Datei speichern</source>
        <translation>Salva file CSV</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.</source>
        <translation>La registrazione è danneggiata: %1. Non viene mostrata come dati di misura.</translation>
    </message>
    <message>
        <source>%1: beschädigt (%2), nicht geschrieben</source>
        <translation>%1: danneggiata (%2), non scritta</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Das Archiv ist gerade beschäftigt.</source>
        <translation>L&apos;archivio è occupato in questo momento.</translation>
    </message>
    <message>
        <source>Diese Werte sind schon im Archiv (ID %1).</source>
        <translation>Questi valori sono già nell&apos;archivio (ID %1).</translation>
    </message>
    <message>
        <source>Importiert: %1 (ID %2)</source>
        <translation>Importato: %1 (ID %2)</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Importa un file</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>File CSV e di testo (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?</source>
        <translation>Il file non indica alcuna unità. In quale unità sono i suoi valori?</translation>
    </message>
    <message>
        <source>Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):</source>
        <translation>Numero di serie del datalogger, per il rapporto di prova (vuoto: sconosciuto):</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht importiert: %1</source>
        <translation>Il file non è stato importato: %1</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses Programms als Log ins Archiv übernehmen</source>
        <translation>Acquisire nell&apos;archivio come registrazione i valori di un altro datalogger (tempo;pressione[;temperatura]) o un file CSV di questo programma</translation>
    </message>
    <message>
        <source>Archiv – Import „%1“</source>
        <translation>Archivio – importazione “%1”</translation>
    </message>
    <message>
        <source>Archiv – %1 – Import „%2“</source>
        <translation>Archivio – %1 – importazione “%2”</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Cartelle di lavoro Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Archiv-Export %1</source>
        <translation>Esportazione archivio %1</translation>
    </message>
    <message>
        <source>Arbeitsmappe speichern</source>
        <translation>Salva cartella di lavoro</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsmappen wählen</source>
        <translation>Scegli la cartella per le cartelle di lavoro</translation>
    </message>
    <message>
        <source>%1 Logs in die Arbeitsmappe %2 geschrieben</source>
        <translation>%1 registrazioni scritte nella cartella di lavoro %2</translation>
    </message>
    <message>
        <source>Arbeitsmappen geschrieben: %1, im Ordner %2</source>
        <translation>Cartelle di lavoro scritte: %1, nella cartella %2</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern</source>
        <translation>Salva le registrazioni selezionate come file CSV o cartelle di lavoro Excel</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals fehlt: Einträge wurden entfernt</source>
        <translation>Manca la voce %1 del giornale: sono state rimosse delle voci</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals wurde verändert</source>
        <translation>La voce %1 del giornale è stata modificata</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder unterbrochen</source>
        <translation>La voce %1 del giornale non segue la precedente: la catena è stata riordinata o interrotta</translation>
    </message>
    <message>
        <source>%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt</source>
        <translation>%1 n. %2 è stato modificato da quando la voce %3 del giornale lo ha registrato</translation>
    </message>
    <message>
        <source>%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt</source>
        <translation>%1 n. %2, registrato dalla voce %3 del giornale, manca</translation>
    </message>
    <message>
        <source>%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben</source>
        <translation>%1 n. %2 non compare in nessuna voce del giornale: scritto aggirando il programma</translation>
    </message>
    <message>
        <source>%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme</source>
        <translation>%1 n. %2: il file conservato non corrisponde più alla sua somma di controllo</translation>
    </message>
    <message>
        <source>Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4</source>
        <translation>Giornale: %1 voci dal %2, senza lacune; ultima voce %3, SHA-256 %4</translation>
    </message>
    <message>
        <source>Journal unterbrochen: %1</source>
        <translation>Giornale interrotto: %1</translation>
    </message>
    <message numerus="yes">
        <source>(und %n weitere Abweichung(en))</source>
        <translation>
            <numerusform>(e %n altra differenza)</numerusform>
            <numerusform>(e altre %n differenze)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 aus dem Archiv löschen?</source>
        <translation>Eliminare %1 dall&apos;archivio?</translation>
    </message>
    <message>
        <source>Diese %1 Logs aus dem Archiv löschen?</source>
        <translation>Eliminare queste %1 registrazioni dall&apos;archivio?</translation>
    </message>
    <message>
        <source>Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie wann und warum gelöscht hat.</source>
        <translation>Le registrazioni eliminate scompaiono dagli elenchi ma restano memorizzate; il giornale registra chi le ha eliminate, quando e perché.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Motivo dell&apos;eliminazione (registrato nel giornale):</translation>
    </message>
    <message numerus="yes">
        <source>%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>
            <numerusform>%n delle registrazioni è stata archiviata meno di %1 anni fa e va conservata per l&apos;autorità. Eliminarla comunque?</numerusform>
            <numerusform>%n delle registrazioni sono state archiviate meno di %1 anni fa e vanno conservate per l&apos;autorità. Eliminarle comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Messstelle</source>
        <translation>nessun punto di misura</translation>
    </message>
    <message>
        <source>Messstelle zuordnen</source>
        <translation>Assegna punto di misura</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto di misura</translation>
    </message>
    <message numerus="yes">
        <source>%n Log(s) zugeordnet</source>
        <translation>
            <numerusform>%n registrazione assegnata</numerusform>
            <numerusform>%n registrazioni assegnate</numerusform>
        </translation>
    </message>
    <message>
        <source>Messstelle zuordnen…</source>
        <translation>Assegna punto di misura…</translation>
    </message>
    <message>
        <source>Anlagenregister…</source>
        <translation>Registro impianti…</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registrazione %1</translation>
    </message>
    <message>
        <source>%1: beschädigt – nicht gezeigt</source>
        <translation>%1: danneggiato – non mostrato</translation>
    </message>
    <message>
        <source>%1: ohne Datum – ab dem Anfang der Achse gezeigt</source>
        <translation>%1: senza date – mostrato dall&apos;inizio dell&apos;asse</translation>
    </message>
    <message>
        <source>%1: Uhrabweichung unbekannt – nicht verschoben</source>
        <translation>%1: scarto dell&apos;orologio sconosciuto – non spostato</translation>
    </message>
    <message>
        <source>%1: von der Uhr des Computers gestempelt</source>
        <translation>%1: marcato dall&apos;orologio del computer</translation>
    </message>
    <message>
        <source>%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben</source>
        <translation>%1: orologio dello strumento %2 s rispetto al computer – spostato di %3 s</translation>
    </message>
    <message>
        <source>Archiv – Logs auf einer Zeitachse</source>
        <translation>Archivio – registrazioni su un asse dei tempi</translation>
    </message>
    <message>
        <source>Auf einer Zeitachse</source>
        <translation>Su un asse dei tempi</translation>
    </message>
    <message>
        <source>Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts verschoben</source>
        <translation>Mostrare le registrazioni selezionate in un grafico, ciascuno spostato dello scarto dell&apos;orologio del suo strumento</translation>
    </message>
    <message>
        <source>Kalibrierungen…</source>
        <translation>Tarature…</translation>
    </message>
</context>
<context>
    <name>TfrmArchiveSettings</name>
    <message>
        <source>Archiv-Speicherort</source>
        <translation>Posizione dell&apos;archivio</translation>
    </message>
    <message>
        <source>Standarddatei: %1</source>
        <translation>File predefinito: %1</translation>
    </message>
    <message>
        <source>Andere Datei (SQLite):</source>
        <translation>Altro file (SQLite):</translation>
    </message>
    <message>
        <source>Durchsuchen…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>PostgreSQL-Server:</source>
        <translation>Server PostgreSQL:</translation>
    </message>
    <message>
        <source>Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder aus PGPASSWORD.</source>
        <translation>La password non si inserisce qui: proviene dal file delle password di PostgreSQL (~/.pgpass) o da PGPASSWORD.</translation>
    </message>
    <message>
        <source>Kein Archiv (heruntergeladene Logs werden nicht gespeichert)</source>
        <translation>Nessun archivio (le registrazioni scaricate non vengono conservate)</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, solange sie gesetzt ist.</source>
        <translation>La variabile d&apos;ambiente VELKQVT_ARCHIVE è impostata e determina l&apos;archivio finché resta impostata.</translation>
    </message>
    <message>
        <source>Archivdatei wählen</source>
        <translation>Scegli il file di archivio</translation>
    </message>
    <message>
        <source>Archivdateien (*.sqlite);;Alle Dateien (*)</source>
        <translation>File di archivio (*.sqlite);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Kein Archiv: heruntergeladene Logs werden nicht gespeichert.</source>
        <translation>Nessun archivio: le registrazioni scaricate non vengono conservate.</translation>
    </message>
    <message>
        <source>Bitte eine Datei angeben.</source>
        <translation>Indicare un file.</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare l&apos;impostazione.</translation>
    </message>
    <message>
        <source>In Ordnung. Logs im Archiv: %1</source>
        <translation>Tutto a posto. Registrazioni nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>postgresql://benutzer@server:5432/datenbank</source>
        <translation>postgresql://utente@server:5432/database</translation>
    </message>
    <message>
        <source>Das Archiv wird geprüft …</source>
        <translation>Verifica dell&apos;archivio …</translation>
    </message>
</context>
<context>
    <name>TfrmCalibrations</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archivio è disattivato.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Letzte Prüfung</source>
        <translation>Ultima verifica</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Errore massimo al ricevimento</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Prossima</translation>
    </message>
    <message>
        <source>%1 – überfällig</source>
        <translation>%1 – scaduta</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierprüfung.</source>
        <translation>L&apos;archivio delle registrazioni non contiene verifiche di taratura.</translation>
    </message>
    <message>
        <source>Geräte mit Kalibrierprüfung: %1 · überfällig: %2</source>
        <translation>Strumenti con verifica di taratura: %1 · scadute: %2</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Cronologia delle tarature di %1 %2</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Salva certificato di taratura…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Das Archiv enthält diese Kalibrierung nicht mehr.</source>
        <translation>L&apos;archivio non contiene più questa taratura.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).</source>
        <translation>La taratura %1 non è più quella conservata (registrazione o certificato modificato).</translation>
    </message>
    <message>
        <source>Kalibrierschein %1</source>
        <translation>Certificato di taratura %1</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Salva certificato di taratura</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)</source>
        <translation>Certificato di taratura %1 salvato: %2 (SHA-256 %3)</translation>
    </message>
    <message>
        <source>Kalibrierungen</source>
        <translation>Tarature</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Cronologia…</translation>
    </message>
</context>
<context>
    <name>TfrmConfigInstrument</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>Lo strumento non risponde.</translation>
    </message>
    <message>
        <source>Fehler beim Ausschalten.</source>
        <translation>Errore nello spegnimento.</translation>
    </message>
    <message>
        <source>Upload ... %1 %</source>
        <translation>Caricamento ... %1 %</translation>
    </message>
    <message>
        <source>Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.</source>
        <translation>Le modifiche segnate in rosso non sono ancora scritte nello strumento.</translation>
    </message>
    <message>
        <source>Log %1 wurde heruntergeladen, aber nicht exportiert.</source>
        <translation>La registrazione %1 è stata scaricata ma non esportata.</translation>
    </message>
    <message>
        <source>Soll das Gerät ausgeschaltet werden?
Die Verbindung wird dabei beendet.</source>
        <translation>Spegnere lo strumento?
La connessione verrà chiusa.</translation>
    </message>
    <message>
        <source>Gespeicherte Logs im Gerät: %1.</source>
        <translation>Registrazioni memorizzate nello strumento: %1.</translation>
    </message>
    <message>
        <source>Im Gerät können Logs gespeichert sein.</source>
        <translation>Lo strumento può contenere registrazioni memorizzate.</translation>
    </message>
    <message>
        <source>Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite Logger heruntergeladen werden?</source>
        <translation>Possono andare perse con l&apos;aggiornamento del firmware. Scaricarle prima nella pagina Datalogger?</translation>
    </message>
    <message>
        <source>Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?
Die im Gerät gespeicherten Logs können dabei verloren gehen.</source>
        <translation>Aggiornare il firmware dello strumento dalla versione %1 alla versione %2?
Le registrazioni memorizzate nello strumento possono andare perse.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>&amp;Profilo</translation>
    </message>
    <message>
        <source>Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden</source>
        <translation>Salva le impostazioni come profilo o applica un profilo allo strumento</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il profilo.</translation>
    </message>
    <message>
        <source>Profil anwenden</source>
        <translation>Applica profilo</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profili (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Das Profil kann auf dieses Gerät nicht angewendet werden.</source>
        <translation>Il profilo non può essere applicato a questo strumento.</translation>
    </message>
    <message>
        <source>Profil &amp;speichern…</source>
        <translation>&amp;Salva profilo…</translation>
    </message>
    <message>
        <source>Profil &amp;anwenden…</source>
        <translation>&amp;Applica profilo…</translation>
    </message>
    <message>
        <source>Das Gerät misst gerade %1.
Dieser Wert wird als Null übernommen: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Auf Null zurücksetzen?</source>
        <translation>Lo strumento misura ora %1.
Questo valore diventa lo zero: tutti i valori misurati e le registrazioni successivi mostreranno %1 in meno.

Azzerare?</translation>
    </message>
    <message>
        <source>Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Tara einschalten?</source>
        <translation>Con la tara, %1 vale come zero: tutti i valori misurati e le registrazioni successivi mostreranno %1 in meno.

Attivare la tara?</translation>
    </message>
    <message>
        <source>Die neue Tara wurde nicht bestätigt; nichts geschrieben.</source>
        <translation>La nuova tara non è stata confermata; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung prüfen…</source>
        <translation>&amp;Verifica taratura…</translation>
    </message>
    <message>
        <source>Prüfung durchführen…</source>
        <translation>Eseguire una prova…</translation>
    </message>
    <message>
        <source>Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser Seite durchführen: geführt, mit Protokoll</source>
        <translation>Eseguire una prova di pressione o di tenuta secondo un programma di prova con i valori misurati di questa pagina: guidata, con rapporto</translation>
    </message>
    <message>
        <source>Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen</source>
        <translation>Verificare lo strumento rispetto a un riferimento, regolarlo ed emettere un certificato di taratura</translation>
    </message>
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>Le pagine di configurazione per questo strumento arriveranno con una versione successiva del programma.</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmo</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Spegni strumento</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Avvia caricamento</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Riavviare lo strumento dopo l&apos;aggiornamento e ricollegarlo.</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden.</source>
        <translation>Errore di connessione.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Il firmware è aggiornato.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>L&apos;aggiornamento del firmware è supportato solo dalla versione %1. Rivolgersi al proprio distributore.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird gewartet, bis sie endet (höchstens %2 min).</source>
        <translation>Lo strumento su %1 sta ancora inviando un trasferimento precedente (uno scaricamento interrotto). Si attende che finisca (al massimo %2 min).</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Informazioni strumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Versione FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Versione HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Numeri di serie interni</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Ore di funzionamento (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protezione da scrittura</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Cambia PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Tasto Zero disattivato</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Tasto Menu disattivato</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Azzera la pressione</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Picco min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Azzera i valori di picco</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Picco max.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Valore di tara</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Regolazione</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Unità definite dall&apos;utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Fattore</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorla</name>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Avvia caricamento</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Spegni strumento</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Errore di connessione. Verificare che il funzionamento wireless sia attivato sullo strumento e che lo strumento sia nel raggio d&apos;azione.</translation>
    </message>
    <message>
        <source>Die Firmware-Versionen können nicht verglichen werden.</source>
        <translation>Impossibile confrontare le versioni del firmware.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>L&apos;aggiornamento del firmware è supportato solo dalla versione %1. Rivolgersi al proprio distributore.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Il firmware è aggiornato.</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Riavviare lo strumento dopo l&apos;aggiornamento e ricollegarlo.</translation>
    </message>
    <message>
        <source>Batterieladung zu niedrig, muss mindestens %1 % betragen.</source>
        <translation>Carica della batteria troppo bassa, deve essere almeno del %1 %.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Upload abgeschlossen</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Keine Verbindung: der Pairing Code wurde abgelehnt.</source>
        <translation>Nessuna connessione: il codice di associazione è stato rifiutato.</translation>
    </message>
    <message>
        <source>Keine Verbindung.</source>
        <translation>Nessuna connessione.</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densità SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Pressione SF6</translation>
    </message>
    <message>
        <source>Pairing-Fehler</source>
        <translation>Errore di associazione</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Errore di connessione</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Informazioni strumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Versione FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Versione HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Numeri di serie interni</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Rechnerzeit übernehmen</source>
        <translation>Usa l&apos;ora del computer</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Ore di funzionamento (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protezione da scrittura</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Cambia PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Tasto Zero disattivato</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Tasto Menu disattivato</translation>
    </message>
    <message>
        <source>Gerät schreibgeschützt</source>
        <translation>Strumento protetto da scrittura</translation>
    </message>
    <message>
        <source>Logger schreibgeschützt</source>
        <translation>Datalogger protetto da scrittura</translation>
    </message>
    <message>
        <source>Justage-PIN</source>
        <translation>PIN di regolazione</translation>
    </message>
    <message>
        <source>Justage schreibgeschützt</source>
        <translation>Regolazione protetta da scrittura</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Azzera la pressione</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Picco min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Azzera i valori di picco</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Picco max.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Velocità di variazione</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Valore di tara</translation>
    </message>
    <message>
        <source>kg/dm³</source>
        <translation>kg/dm³</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Regolazione</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Unità definite dall&apos;utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Fattore</translation>
    </message>
</context>
<context>
    <name>TfrmDeviceConfig</name>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Interrompere davvero il trasferimento in corso?</translation>
    </message>
    <message>
        <source>Trotzdem schließen?</source>
        <translation>Chiudere comunque?</translation>
    </message>
</context>
<context>
    <name>TfrmExportSettings</name>
    <message>
        <source>Export-Einstellungen</source>
        <translation>Impostazioni di esportazione</translation>
    </message>
    <message>
        <source>Dezimaltrennzeichen</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Separatore di colonna</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stunden über 24 hinaus weiterzählen</source>
        <translation>Contare le ore oltre 24</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn, z. B. 49:59:40.000 statt 01:59:40.000</source>
        <translation>Tempo dall&apos;inizio della registrazione, ad es. 49:59:40.000 anziché 01:59:40.000</translation>
    </message>
    <message>
        <source>Fehlerwerte als leere Felder</source>
        <translation>Valori in errore come campi vuoti</translation>
    </message>
    <message>
        <source>Messwerte, die das Gerät als Fehler gespeichert hat, bleiben in der Datei leer statt mit dem gespeicherten Wert (meist 0)</source>
        <translation>I valori misurati che lo strumento ha memorizzato come errori restano vuoti nel file invece di riportare il valore memorizzato (di solito 0)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>CSV-Datei (.csv)</source>
        <translation>File CSV (.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (.xlsx)</source>
        <translation>Cartella di lavoro Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Alle gewählten Logs in eine Arbeitsmappe, ein Blatt je Log</source>
        <translation>Tutte le registrazioni selezionate in una cartella di lavoro, un foglio per registrazione</translation>
    </message>
    <message>
        <source>Sonst wird jeder Log in eine Datei für sich geschrieben</source>
        <translation>Altrimenti ogni registrazione viene scritta in un file a sé</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>ANSI-Codepage (wie bisher)</source>
        <translation>Codepage ANSI (come finora)</translation>
    </message>
    <message>
        <source>UTF-8 mit Byte-Order-Mark</source>
        <translation>UTF-8 con BOM</translation>
    </message>
    <message>
        <source>Zeitstempel nach ISO 8601 mit Zeitzone</source>
        <translation>Marche temporali ISO 8601 con fuso orario</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit wie 2026-03-03T08:00:00.000+01:00, mit dem Versatz, den dieser Computer zu der Zeit hatte; Zeiten ab Log-Beginn ohne Datum bleiben im Zeitformat</source>
        <translation>Data e ora come 2026-03-03T08:00:00.000+01:00, con lo scostamento che questo computer aveva in quel momento; i tempi dall&apos;inizio di una registrazione senza data mantengono il formato ora</translation>
    </message>
</context>
<context>
    <name>TfrmFileDownload</name>
    <message>
        <source>Datei wird heruntergeladen...</source>
        <translation>Scaricamento del file...</translation>
    </message>
    <message>
        <source>Die neue Version liegt im Ordner %1</source>
        <translation>La nuova versione si trova nella cartella %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Download fehlgeschlagen</source>
        <translation>Scaricamento non riuscito</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Avvio dello scaricamento...</translation>
    </message>
    <message>
        <source>Entpacken der heruntergeladenen Datei fehlgeschlagen</source>
        <translation>Estrazione del file scaricato non riuscita</translation>
    </message>
    <message>
        <source>Die neue Version wird entpackt...</source>
        <translation>Estrazione della nuova versione...</translation>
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
        <translation>Versione attuale del firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Avvia caricamento</translation>
    </message>
    <message>
        <source>Neueste Firmware-Version</source>
        <translation>Ultima versione del firmware</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Achtung! Loggerdaten werden bei einem Firmware-Update gelöscht. Bitte bei Bedarf zunächst sichern.</source>
        <translation>Attenzione! Un aggiornamento del firmware cancella i dati del datalogger. Se necessario, salvarli prima.</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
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
        <translation>Eseguire una prova</translation>
    </message>
    <message>
        <source>Prüfung starten</source>
        <translation>Avvia la prova</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Druck steht – jetzt beginnen</source>
        <translation>Pressione stabile – inizia ora</translation>
    </message>
    <message>
        <source>Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des Druckaufbaus zeigt.</source>
        <translation>La prima fase inizia ora, non solo dove la curva di pressione mostra la fine della messa in pressione.</translation>
    </message>
    <message>
        <source>Prüfung abbrechen…</source>
        <translation>Interrompi la prova…</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Rapporto…</translation>
    </message>
    <message>
        <source>Bitte ein Prüfprogramm wählen.</source>
        <translation>Scegliere un programma di prova.</translation>
    </message>
    <message>
        <source>Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten.</source>
        <translation>Lo strumento di misura non ha ancora fornito una pressione; attendere un momento.</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: %1</source>
        <translation>Lo strumento di misura non risponde: %1</translation>
    </message>
    <message>
        <source>Die Prüfung kann so nicht durchgeführt werden.

%1</source>
        <translation>La prova non può essere eseguita così.

%1</translation>
    </message>
    <message>
        <source>Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1</source>
        <translation>I valori misurati della prova non vengono salvati nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>La prova è stata interrotta.</translation>
    </message>
    <message>
        <source>Die Prüfung ist beendet.</source>
        <translation>La prova è terminata.</translation>
    </message>
    <message>
        <source>Druckaufbau: %1</source>
        <translation>Messa in pressione: %1</translation>
    </message>
    <message>
        <source>Phase %1 von %2: %3</source>
        <translation>Fase %1 di %2: %3</translation>
    </message>
    <message>
        <source> (verlängert)</source>
        <translation> (prolungata)</translation>
    </message>
    <message>
        <source>Warten auf Messwerte…</source>
        <translation>In attesa di valori misurati…</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>ancora %1</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine Lücke über %1 macht die Phase ungültig.</source>
        <translation>Lo strumento di misura non risponde: il tempo della prova è fermo finché non risponde di nuovo. Una lacuna di oltre %1 rende la fase non valida.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>non previsto</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>a seguire</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>terminata</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>Die Messwerte werden im Archiv abgelegt…</source>
        <translation>I valori misurati vengono salvati nell&apos;archivio…</translation>
    </message>
    <message>
        <source>Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht fortgesetzt werden.</source>
        <translation>Interrompere la prova? Viene salvata nell&apos;archivio come interrotta e non può essere proseguita.</translation>
    </message>
    <message>
        <source>Die abgelegte Aufzeichnung kann nicht gelesen werden: %1</source>
        <translation>L&apos;acquisizione salvata non può essere letta: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Rapporto di prova</translation>
    </message>
</context>
<context>
    <name>TfrmLoggerPage</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Anzahl Logs</source>
        <translation>Numero di registrazioni</translation>
    </message>
    <message>
        <source>Logger-Speicher</source>
        <translation>Memoria del datalogger</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Intervallo di registrazione (s)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Letzten Log löschen</source>
        <translation>Elimina l&apos;ultima registrazione</translation>
    </message>
    <message>
        <source>Alle Logs löschen</source>
        <translation>Elimina tutte le registrazioni</translation>
    </message>
    <message>
        <source>Log-Daten</source>
        <translation>Dati della registrazione</translation>
    </message>
    <message>
        <source>Log-Auswahl</source>
        <translation>Selezione registrazione</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Stopzeit</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>Interne Seriennummer</source>
        <translation>Numero di serie interno</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Tara zu Beginn</source>
        <translation>Tara all&apos;inizio</translation>
    </message>
    <message>
        <source>Dichte zu Beginn</source>
        <translation>Densità all&apos;inizio</translation>
    </message>
    <message>
        <source>Zero zu Beginn</source>
        <translation>Zero all&apos;inizio</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Druckeinheit</source>
        <translation>Unità di pressione</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Misurando</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor benutzerdef. Einheit</source>
        <translation>Fattore di conversione unità utente</translation>
    </message>
    <message>
        <source>Name benutzerdef. Einheit</source>
        <translation>Nome unità utente</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nome registrazione</translation>
    </message>
    <message>
        <source>Rechtsklick für Optionen</source>
        <translation>Clic destro per le opzioni</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>N. punto di misura</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Aktualisieren (F5)</source>
        <translation>Aggiorna (F5)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Interrompi lo scaricamento</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Archiv…</source>
        <translation>Archivio…</translation>
    </message>
    <message>
        <source>Die gespeicherten Logs aller Geräte zeigen</source>
        <translation>Mostra le registrazioni memorizzate di tutti gli strumenti</translation>
    </message>
    <message>
        <source>Anzahl Datensätze</source>
        <translation>Numero di record</translation>
    </message>
    <message>
        <source>Alle Datensätze des Logs: Messwerte, Temperaturen, Minima, Maxima, Nullpunkt und Marken. Die Liste zeigt davon die Messwerte, eine Zeile je Messwert.</source>
        <translation>Tutti i record della registrazione: valori misurati, temperature, minimi, massimi, zero e marcatori. L&apos;elenco ne mostra i valori misurati, una riga per valore.</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>%1 record</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densità SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Pressione SF6</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Unità di densità</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Liste (%1 Werte)</source>
        <translation>Elenco (%1 valori)</translation>
    </message>
    <message>
        <source>Den gezeigten Log als CSV-Datei oder Excel-Arbeitsmappe speichern</source>
        <translation>Salva la registrazione mostrata come file CSV o cartella di lavoro Excel</translation>
    </message>
    <message>
        <source>Export …</source>
        <translation>Esporta …</translation>
    </message>
</context>
<context>
    <name>TfrmProtocol</name>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Rapporto di prova</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Azienda</translation>
    </message>
    <message>
        <source>P&amp;rüfer</source>
        <translation>&amp;Tecnico</translation>
    </message>
    <message>
        <source>&amp;Kunde</source>
        <translation>C&amp;liente</translation>
    </message>
    <message>
        <source>Anlage / &amp;Ort</source>
        <translation>Impianto / l&amp;uogo</translation>
    </message>
    <message>
        <source>Prüf&amp;objekt</source>
        <translation>&amp;Oggetto della prova</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle des Prüfzeitraums</source>
        <translation>Tabella dei &amp;valori del periodo di prova</translation>
    </message>
    <message>
        <source>Sc&amp;hrittweite der Tabelle</source>
        <translation>&amp;Passo della tabella</translation>
    </message>
    <message>
        <source>&amp;PDF speichern…</source>
        <translation>Salva P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei der Werte daneben speichern</source>
        <translation>Salva i valori accanto in un &amp;file CSV</translation>
    </message>
    <message>
        <source>Die Werte des Logs als CSV-Datei neben dem PDF (gleicher Name, .csv); das Protokoll nennt ihre SHA-256, so kann der Empfänger die Daten prüfen.</source>
        <translation>I valori della registrazione in un file CSV accanto al PDF (stesso nome, .csv); il rapporto ne indica lo SHA-256, così il destinatario può verificare i dati.</translation>
    </message>
</context>
<context>
    <name>TfrmRegister</name>
    <message>
        <source>Schaltfeld</source>
        <translation>Stallo</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Condotta gas</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Tratto di condotta idrica</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archivio è disattivato.</translation>
    </message>
    <message>
        <source>SF6-Gasraum, %1 kg</source>
        <translation>Compartimento SF6, %1 kg</translation>
    </message>
    <message>
        <source>Leitung, %1 l</source>
        <translation>Condotta, %1 l</translation>
    </message>
    <message>
        <source>%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg</source>
        <translation>%1: %2 punti di misura; carica SF6 %3 kg, rabboccati %4 kg, recuperati %5 kg</translation>
    </message>
    <message>
        <source>Eine Messstelle wählen, um ihre Einträge zu sehen.</source>
        <translation>Scegliere un punto di misura per vederne le voci.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2): Leitung, Volumen %3 l, %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (n. %2): condotta, volume %3 l, %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (n. %2) · %3 · carica nominale %4 kg · densità di riempimento nominale %5 kg/m³ · allarme a %6 kg/m³</translation>
    </message>
    <message>
        <source>Nachgefüllt %1 kg · zurückgewonnen %2 kg</source>
        <translation>Rabboccati %1 kg · recuperati %2 kg</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Tasso di perdita annuo (%/anno): %1</translation>
    </message>
    <message>
        <source>Alarmdichte voraussichtlich erreicht am &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Densità di allarme raggiunta presumibilmente il &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Densità di allarme non prevedibile con l&apos;andamento attuale</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etichetta %1</translation>
    </message>
    <message>
        <source>Zugeordnete Logs: %1</source>
        <translation>Registrazioni assegnate: %1</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corretto dal n. %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corregge il n. %1: %2</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>rabboccato</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>recuperato</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>a tenuta</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>non a tenuta</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>SF6-Gasraum</source>
        <translation>Compartimento SF6</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Condotta</translation>
    </message>
    <message>
        <source>Tag des Geräts</source>
        <translation>Etichetta dello strumento</translation>
    </message>
    <message>
        <source>Nennfüllmenge (kg)</source>
        <translation>Carica nominale (kg)</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte (kg/m³)</source>
        <translation>Densità di riempimento nominale (kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte (kg/m³)</source>
        <translation>Densità di allarme (kg/m³)</translation>
    </message>
    <message>
        <source>Volumen (l)</source>
        <translation>Volume (l)</translation>
    </message>
    <message>
        <source>Werkstoff</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Menge (kg)</source>
        <translation>Quantità (kg)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Bombola</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>Grund der Korrektur</source>
        <translation>Motivo della correzione</translation>
    </message>
    <message>
        <source>Gas nachgefüllt</source>
        <translation>Gas rabboccato</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen</source>
        <translation>Gas recuperato</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung</source>
        <translation>Prova di tenuta</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Undicht</source>
        <translation>Non a tenuta</translation>
    </message>
    <message>
        <source>Leckrate (%/Jahr)</source>
        <translation>Tasso di perdita (%/anno)</translation>
    </message>
    <message>
        <source>Dichte bei 20 °C (kg/m³)</source>
        <translation>Densità a 20 °C (kg/m³)</translation>
    </message>
    <message>
        <source>Protokoll im Archiv (Nr.)</source>
        <translation>Rapporto nell&apos;archivio (n.)</translation>
    </message>
    <message>
        <source>Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.</source>
        <translation>La voce %1 è già corretta; correggere la versione valida.</translation>
    </message>
    <message>
        <source>Eintrag %1 korrigieren</source>
        <translation>Correggi la voce %1</translation>
    </message>
    <message>
        <source>Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält fest, wer ihn wann und warum gelöscht hat.</source>
        <translation>Eliminare la voce %1? Scompare dal registro ma resta memorizzata; il giornale registra chi l&apos;ha eliminata, quando e perché.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Motivo dell&apos;eliminazione (registrato nel giornale):</translation>
    </message>
    <message>
        <source>Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>La voce del %1 ha meno di %2 anni e va conservata per l&apos;autorità. Eliminarla comunque?</translation>
    </message>
    <message>
        <source>Anlagenregister</source>
        <translation>Registro impianti</translation>
    </message>
    <message>
        <source>Registerauszug speichern</source>
        <translation>Salva estratto del registro</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Archiv konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere l&apos;archivio.</translation>
    </message>
    <message>
        <source>Registerauszug geschrieben: %1 (Journal Eintrag %2)</source>
        <translation>Estratto del registro scritto: %1 (voce del giornale %2)</translation>
    </message>
    <message>
        <source>Standort / Objekt / Messstelle</source>
        <translation>Sito / oggetto / punto di misura</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Quantità kg</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Inserito da</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Tasso di perdita %/anno</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Densità kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Standort…</source>
        <translation>Sito…</translation>
    </message>
    <message>
        <source>Objekt…</source>
        <translation>Oggetto…</translation>
    </message>
    <message>
        <source>Messstelle…</source>
        <translation>Punto di misura…</translation>
    </message>
    <message>
        <source>Gas nachgefüllt…</source>
        <translation>Gas rabboccato…</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen…</source>
        <translation>Gas recuperato…</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung…</source>
        <translation>Prova di tenuta…</translation>
    </message>
    <message>
        <source>Korrigieren…</source>
        <translation>Correggi…</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Registerauszug…</source>
        <translation>Estratto del registro…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>mancante</translation>
    </message>
</context>
<context>
    <name>TfrmSprache</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Sprache der Programmoberfläche:</source>
        <translation>Scegliere la lingua del programma:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quvatra</source>
        <translation>Quvatra</translation>
    </message>
    <message>
        <source>Hier klicken, um das Update herunterzuladen</source>
        <translation>Fare clic qui per scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Neue Version %1 verfügbar</source>
        <translation>Nuova versione %1 disponibile</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>IT</translation>
    </message>
    <message>
        <source>&amp;Archiv…</source>
        <translation>&amp;Archivio…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>I&amp;mpostazioni</translation>
    </message>
    <message>
        <source>&amp;Sprache…</source>
        <translation>&amp;Lingua…</translation>
    </message>
    <message>
        <source>Archiv-Speicher&amp;ort…</source>
        <translation>&amp;Posizione dell&apos;archivio…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der &amp;Prüfprogramme…</source>
        <translation>Cartella comune dei programmi di p&amp;rova…</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)</source>
        <translation>Cartella comune dei programmi di prova (Annulla: nessuna)</translation>
    </message>
    <message>
        <source>Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?</source>
        <translation>Non usare più una cartella comune dei programmi di prova (finora %1)?</translation>
    </message>
    <message>
        <source>Messplatz …</source>
        <translation>Postazione di misura …</translation>
    </message>
    <message>
        <source>Mehrere Geräte zugleich auf einer Zeitachse</source>
        <translation>Più strumenti contemporaneamente su un unico asse dei tempi</translation>
    </message>
    <message>
        <source>&amp;Messplatz…</source>
        <translation>&amp;Postazione di misura…</translation>
    </message>
    <message>
        <source>Kein Bluetooth-Adapter verfügbar.</source>
        <translation>Nessun adattatore Bluetooth disponibile.</translation>
    </message>
</context>
<context>
    <name>TfrmWorkplace</name>
    <message>
        <source>Messplatz</source>
        <translation>Postazione di misura</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen …</source>
        <translation>Aggiungi Tesmo …</translation>
    </message>
    <message>
        <source>Bluetooth-Gerät hinzufügen …</source>
        <translation>Aggiungi strumento Bluetooth …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Konfiguration …</source>
        <translation>Configurazione …</translation>
    </message>
    <message>
        <source>Wiederverbinden anhalten</source>
        <translation>Ferma la riconnessione</translation>
    </message>
    <message>
        <source>Alle Uhren stellen …</source>
        <translation>Regola tutti gli orologi …</translation>
    </message>
    <message>
        <source>Diagramme:</source>
        <translation>Grafici:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Differenza:</translation>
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
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Aufzeichnen …</source>
        <translation>Acquisisci …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>je Messgröße</source>
        <translation>per misurando</translation>
    </message>
    <message>
        <source>je Gerät</source>
        <translation>per strumento</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Messplatz.</source>
        <translation>%1 fa già parte della postazione di misura.</translation>
    </message>
    <message>
        <source>Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden.</source>
        <translation>Uno strumento dell&apos;acquisizione in corso può essere rimosso solo al termine di questa.</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen</source>
        <translation>Aggiungi Tesmo</translation>
    </message>
    <message>
        <source>Anschluss:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt.</source>
        <translation>Nessuno strumento connesso ha un orologio regolabile.</translation>
    </message>
    <message>
        <source>Die Uhren dieser Geräte auf die Zeit des Computers stellen?
%1</source>
        <translation>Regolare gli orologi di questi strumenti sull&apos;ora del computer?
%1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1</source>
        <translation>Acquisizione terminata: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)</source>
        <translation>Acquisizione terminata: %1; nell&apos;archivio delle registrazioni come l&apos;insieme «%2» (%3 acquisizioni)</translation>
    </message>
    <message>
        <source>Messplatz %1</source>
        <translation>Postazione di misura %1</translation>
    </message>
    <message>
        <source>Das Intervall ändert sich erst nach dem Ende der Aufzeichnung.</source>
        <translation>L&apos;intervallo cambia solo al termine dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Wieder verbinden</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Termina l&apos;acquisizione</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1</source>
        <translation>● Acquisizione in corso: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung beenden und den Messplatz schließen?</source>
        <translation>Terminare l&apos;acquisizione e chiudere la postazione di misura?</translation>
    </message>
</context>
<context>
    <name>UnpackZip</name>
    <message>
        <source>Zu viele Einträge im Archiv</source>
        <translation>Troppe voci nell&apos;archivio</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad im Archiv: %1</source>
        <translation>Percorso non ammesso nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Archiv: %1</source>
        <translation>Collegamento simbolico nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Eintrag ohne Größenangabe im Archiv: %1</source>
        <translation>Voce senza indicazione di dimensione nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß</source>
        <translation>L&apos;archivio è troppo grande</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Impossibile creare %1</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicherplatz zum Entpacken (%1 MiB nötig, %2 MiB frei)</source>
        <translation>Spazio libero su disco insufficiente per l&apos;estrazione (%1 MiB necessari, %2 MiB liberi)</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Zielordner: %1</source>
        <translation>Collegamento simbolico nella cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>Ein Eintrag im Archiv ist größer als angegeben: %1</source>
        <translation>Una voce dell&apos;archivio è più grande di quanto dichiarato: %1</translation>
    </message>
</context>
<context>
    <name>WriteProtection</name>
    <message>
        <source>PIN-Änderung</source>
        <translation>Modifica PIN</translation>
    </message>
    <message>
        <source>Bitte einen neuen PIN-Code eingeben:</source>
        <translation>Inserire un nuovo codice PIN:</translation>
    </message>
    <message>
        <source>Kein PIN-Code eingegeben.</source>
        <translation>Nessun codice PIN inserito.</translation>
    </message>
    <message>
        <source>Änderung des PIN-Codes fehlgeschlagen.</source>
        <translation>Modifica del codice PIN non riuscita.</translation>
    </message>
    <message>
        <source>PIN-Code wurde geändert.</source>
        <translation>Il codice PIN è stato modificato.</translation>
    </message>
</context>
<context>
    <name>tAppUtils</name>
    <message>
        <source>(Keine Versionsinfo)</source>
        <translation>(Nessuna informazione sulla versione)</translation>
    </message>
    <message>
        <source>Der Bezeichner &quot;%1&quot; verstößt gegen die Namensregeln für Bezeichner. Das Programm wird beendet. Bitte wenden Sie sich an den Entwickler.</source>
        <translation>L&apos;identificatore &quot;%1&quot; viola le regole di denominazione degli identificatori. Il programma verrà chiuso. Rivolgersi allo sviluppatore.</translation>
    </message>
    <message>
        <source>VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis es wieder antwortet) und starten Sie VELK-QVT dann erneut.</source>
        <translation>VELK-QVT è già in esecuzione ma non risponde. Chiudere il programma in esecuzione (o attendere che risponda di nuovo), quindi riavviare VELK-QVT.</translation>
    </message>
</context>
<context>
    <name>tArchiveLocation</name>
    <message>
        <source>keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1</source>
        <translation>non è un indirizzo PostgreSQL (postgresql://[utente@]host[:porta]/database): %1</translation>
    </message>
    <message>
        <source>die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)</source>
        <translation>l&apos;indirizzo dell&apos;archivio non deve contenere una password (usare PGPASSWORD o ~/.pgpass)</translation>
    </message>
    <message>
        <source>unbekannte Archivadresse: %1</source>
        <translation>indirizzo di archivio sconosciuto: %1</translation>
    </message>
    <message>
        <source>keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine PostgreSQL-Adresse)</source>
        <translation>non è un file di archivio: %1 (un archivio è un percorso di file o un indirizzo PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>tArchiveTableModel</name>
    <message>
        <source>Gerät</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nome registrazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Numero di valori</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Acquisizione dei valori in tempo reale</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Archiviato il</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registrazione %1</translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Somma di controllo ricalcolata al passaggio dell&apos;archivio al nuovo formato</translation>
    </message>
    <message>
        <source>ein Feld seines Eintrags ist länger, als das Programm es schreibt</source>
        <translation>un campo della sua voce è più lungo di quanto il programma scriva</translation>
    </message>
    <message>
        <source>sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein</source>
        <translation>la sua intestazione non corrisponde più alla sua somma di controllo</translation>
    </message>
    <message>
        <source>seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein</source>
        <translation>i suoi valori non corrispondono più alla loro somma di controllo</translation>
    </message>
    <message>
        <source>die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr</source>
        <translation>la somma di controllo memorizzata dell&apos;intera registrazione non corrisponde più</translation>
    </message>
    <message>
        <source>Beschädigt: %1</source>
        <translation>Danneggiata: %1</translation>
    </message>
    <message>
        <source>Import „%1“</source>
        <translation>Importazione “%1”</translation>
    </message>
    <message>
        <source>Messplatz-Aufzeichnung „%1“</source>
        <translation>Acquisizione della postazione di misura «%1»</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Scarto dell&apos;orologio</translation>
    </message>
</context>
<context>
    <name>tArchiveWorker</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archivio è disattivato.</translation>
    </message>
</context>
<context>
    <name>tCOMPort</name>
    <message>
        <source>Der Anschluss %1 ist keinem Gerät zugeordnet.</source>
        <translation>La porta %1 non è assegnata ad alcun dispositivo.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein; nach dem Aufnehmen in die Gruppe neu anmelden.</source>
        <translation>Nessuna autorizzazione per la porta %1 (%2). L&apos;utente deve essere membro del gruppo &quot;dialout&quot;; dopo l&apos;aggiunta al gruppo ripetere l&apos;accesso.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist nicht vorhanden.</source>
        <translation>La porta %1 (%2) non esiste.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.</source>
        <translation>La porta %1 (%2) è già usata da un altro programma.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht geöffnet werden: %3</source>
        <translation>Impossibile aprire la porta %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht reserviert werden: %3</source>
        <translation>Impossibile riservare la porta %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht eingestellt werden: %3</source>
        <translation>Impossibile configurare la porta %1 (%2): %3</translation>
    </message>
    <message>
        <source>RTS kann nicht gesetzt werden: %1</source>
        <translation>Impossibile impostare RTS: %1</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: %2</source>
        <translation>Scrittura su COM%1 non riuscita: %2</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 abgebrochen: das Programm wird beendet</source>
        <translation>Scrittura su COM%1 interrotta: il programma si sta chiudendo</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an</source>
        <translation>Scrittura su COM%1 non riuscita: la porta non accetta dati</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen</source>
        <translation>Scrittura su COM%1 non riuscita: la connessione al dispositivo è interrotta</translation>
    </message>
    <message>
        <source>Lesen von COM%1 fehlgeschlagen: %2</source>
        <translation>Lettura da COM%1 non riuscita: %2</translation>
    </message>
    <message>
        <source>Baudrate %1 wird nicht unterstützt</source>
        <translation>Velocità di %1 baud non supportata</translation>
    </message>
    <message>
        <source>%1 Datenbits werden nicht unterstützt</source>
        <translation>%1 bit di dati non supportati</translation>
    </message>
    <message>
        <source>Unbekannte Parität</source>
        <translation>Parità sconosciuta</translation>
    </message>
    <message>
        <source>1,5 Stoppbits nur mit 5 Datenbits möglich</source>
        <translation>1,5 bit di stop possibile solo con 5 bit di dati</translation>
    </message>
    <message>
        <source>Unbekannte Stoppbits</source>
        <translation>Bit di stop sconosciuti</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist keine serielle Schnittstelle.</source>
        <translation>La porta %1 (%2) non è una porta seriale.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.</source>
        <translation>La porta %1 (%2) è il terminale di una sessione in corso, non un dispositivo.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: Simulator neu starten).</source>
        <translation>La porta %1 (%2) è ancora riservata a un programma che non è più in esecuzione. Scollegare brevemente il dispositivo dal computer (per una porta simulata: riavviare il simulatore).</translation>
    </message>
</context>
<context>
    <name>tCalibrationCertificate</name>
    <message>
        <source>Kalibrierschein Nr. %1</source>
        <translation>Certificato di taratura n. %1</translation>
    </message>
    <message>
        <source>Seite %1 / %2</source>
        <translation>Pagina %1 / %2</translation>
    </message>
    <message>
        <source>SHA-256 der Ablesungen: %1</source>
        <translation>SHA-256 delle letture: %1</translation>
    </message>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · creato il %2</translation>
    </message>
    <message>
        <source>Prüfpunkt
%1</source>
        <translation>Punto di prova
%1</translation>
    </message>
    <message>
        <source>Referenz
%1</source>
        <translation>Riferimento
%1</translation>
    </message>
    <message>
        <source>Prüfling
%1</source>
        <translation>Strumento
%1</translation>
    </message>
    <message>
        <source>Abw. auf
%1</source>
        <translation>Errore salita
%1</translation>
    </message>
    <message>
        <source>Abw. ab
%1</source>
        <translation>Errore discesa
%1</translation>
    </message>
    <message>
        <source>Abw.
% Spanne</source>
        <translation>Errore
% del campo</translation>
    </message>
    <message>
        <source>Hysterese
%1</source>
        <translation>Isteresi
%1</translation>
    </message>
    <message>
        <source>Wiederh.
%1</source>
        <translation>Ripetib.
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
        <translation>Esito</translation>
    </message>
    <message>
        <source>Ablesungen</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Größte Abweichung</source>
        <translation>Errore massimo</translation>
    </message>
    <message>
        <source>%1 %2 (Toleranz ±%3 %2)</source>
        <translation>%1 %2 (tolleranza ±%3 %2)</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Retta dei minimi quadrati</translation>
    </message>
    <message>
        <source>Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3</source>
        <translation>Pendenza %1, intercetta %2 %3; resterebbe al massimo %4 %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>Urteil nach Justage</source>
        <translation>Esito dopo la regolazione</translation>
    </message>
    <message>
        <source>Urteil bei Eingang</source>
        <translation>Esito al ricevimento</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Luogo, data</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Firma %1</translation>
    </message>
    <message>
        <source>Kalibrierschein</source>
        <translation>Certificato di taratura</translation>
    </message>
    <message>
        <source>Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1</source>
        <translation>Verifica di un manometro digitale rispetto a un riferimento · n. %1</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Incarico</translation>
    </message>
    <message>
        <source>Kalibrierstelle</source>
        <translation>Laboratorio di taratura</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Durchgeführt von</source>
        <translation>Eseguito da</translation>
    </message>
    <message>
        <source>Kalibriergegenstand</source>
        <translation>Oggetto tarato</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>Genauigkeit laut Gerät</source>
        <translation>Accuratezza indicata dallo strumento</translation>
    </message>
    <message>
        <source>%1 % der Spanne</source>
        <translation>%1 % del campo</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung laut Gerät</source>
        <translation>Ultima taratura indicata dallo strumento</translation>
    </message>
    <message>
        <source>Zustand bei Eingang</source>
        <translation>Stato al ricevimento</translation>
    </message>
    <message>
        <source>betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4</source>
        <translation>funzionante, regolazione offset %1 %2, span %3; esito al ricevimento: %4</translation>
    </message>
    <message>
        <source>Referenz und Rückführung</source>
        <translation>Riferimento e riferibilità</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>%1 (Werte von Hand eingegeben)</source>
        <translation>%1 (valori inseriti a mano)</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Certificato di taratura del riferimento</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit (k = 2)</source>
        <translation>Incertezza estesa (k = 2)</translation>
    </message>
    <message>
        <source>%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, rechteckverteilt)</source>
        <translation>%1 %2 (dall&apos;accuratezza del riferimento, %3 % del campo, distribuzione rettangolare)</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung der Referenz</source>
        <translation>Ultima taratura del riferimento</translation>
    </message>
    <message>
        <source>Die Rückführung auf nationale Normale ist durch den Kalibrierschein der Referenz belegt.</source>
        <translation>La riferibilità ai campioni nazionali è attestata dal certificato di taratura del riferimento.</translation>
    </message>
    <message>
        <source>Verfahren und Bedingungen</source>
        <translation>Metodo e condizioni</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am Messbereichsende %6 s</source>
        <translation>%1: %2 precarichi, %3 punti di prova, %4 serie, attesa %5 s, a fondo scala %6 s</translation>
    </message>
    <message>
        <source>Stabilität</source>
        <translation>Stabilità</translation>
    </message>
    <message>
        <source>Temperatur des Prüflings</source>
        <translation>Temperatura dello strumento</translation>
    </message>
    <message>
        <source>Datum der Kalibrierung</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Entscheidungsregel</source>
        <translation>Regola decisionale</translation>
    </message>
    <message>
        <source>Ergebnis bei Eingang (as found)</source>
        <translation>Risultato al ricevimento (as found)</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Offset vorher / berechnet</source>
        <translation>Offset prima / calcolato</translation>
    </message>
    <message>
        <source>Spanne vorher / berechnet</source>
        <translation>Span prima / calcolato</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Scritto</translation>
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
        <translation>Risultato dopo la regolazione (as left)</translation>
    </message>
    <message>
        <source>Gesamturteil</source>
        <translation>Esito complessivo</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig</source>
        <translation>Prossima taratura</translation>
    </message>
    <message>
        <source>Ablesungen (SHA-256)</source>
        <translation>Letture (SHA-256)</translation>
    </message>
    <message>
        <source>Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv abgelegt.</source>
        <translation>I risultati si riferiscono solo all&apos;oggetto tarato al momento della taratura. Le letture sono conservate con questo certificato nell&apos;archivio delle registrazioni.</translation>
    </message>
    <message>
        <source>Der Kalibrierschein kann nicht gezeichnet werden.</source>
        <translation>Impossibile disegnare il certificato di taratura.</translation>
    </message>
</context>
<context>
    <name>tCalibrationCheck</name>
    <message>
        <source>Hysterese %1 bei %2 %3 größer als die Toleranz %4</source>
        <translation>isteresi %1 a %2 %3 maggiore della tolleranza %4</translation>
    </message>
    <message>
        <source>Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4</source>
        <translation>errore %1 a %2 %3 fuori tolleranza ±%4</translation>
    </message>
    <message>
        <source>nicht an jedem Prüfpunkt gemessen</source>
        <translation>non misurato in ogni punto di prova</translation>
    </message>
    <message>
        <source>Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit</source>
        <translation>errore entro la tolleranza, ma nella banda di guardia dell&apos;incertezza</translation>
    </message>
    <message>
        <source>jede Abweichung und Hysterese innerhalb der Toleranz</source>
        <translation>ogni errore e isteresi entro la tolleranza</translation>
    </message>
    <message>
        <source>Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine Aussage</source>
        <translation>banda di guardia: superata fino a tolleranza − U, non superata oltre la tolleranza, nessuna dichiarazione nel mezzo</translation>
    </message>
    <message>
        <source>einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht angerechnet)</source>
        <translation>accettazione semplice: superata dove l&apos;errore è entro la tolleranza (U indicata, non considerata)</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>superata</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>non superata</translation>
    </message>
    <message>
        <source>keine Aussage</source>
        <translation>nessuna dichiarazione</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch addiert.</source>
        <translation>Incertezza estesa U (k = 2) per punto da: incertezza del riferimento (il suo U / 2), risoluzione, ripetibilità e isteresi dello strumento (ciascuna rettangolare, ampiezza / (2·√3)), sommate in quadratura.</translation>
    </message>
    <message>
        <source>Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die Tara in den Offset. Bitte die Tara ausschalten.</source>
        <translation>La tara è attivata (%L1 %2): gli errori sarebbero quelli della differenza e una regolazione porterebbe la tara nell&apos;offset. Disattivare la tara.</translation>
    </message>
</context>
<context>
    <name>tCalibrationHistoryTable</name>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Errore massimo al ricevimento</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Justiert</source>
        <translation>Regolato</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Prossima</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.</source>
        <translation>Non è noto quando sia prevista la prossima taratura.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1 – überfällig.</source>
        <translation>Prossima taratura il %1 – scaduta.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1.</source>
        <translation>Prossima taratura il %1.</translation>
    </message>
    <message>
        <source>verändert</source>
        <translation>modificato</translation>
    </message>
</context>
<context>
    <name>tCalibrationRun</name>
    <message>
        <source>stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert liegt höchstens %3 %4 vom Sollwert</source>
        <translation>stabile: negli ultimi %1 s ogni valore varia al massimo di %2 %4 e il valore dista al massimo %3 %4 dal valore nominale</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 halten</source>
        <translation>Precarico %1 di %2: mantenere %3</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 einstellen</source>
        <translation>Precarico %1 di %2: impostare %3</translation>
    </message>
    <message>
        <source>Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren</source>
        <translation>Allontanare la pressione dal punto di prova %1 per raggiungerlo di nuovo</translation>
    </message>
    <message>
        <source>aufwärts</source>
        <translation>in salita</translation>
    </message>
    <message>
        <source>abwärts</source>
        <translation>in discesa</translation>
    </message>
    <message>
        <source>%1, Ablesung %2 von %3</source>
        <translation>%1, lettura %2 di %3</translation>
    </message>
    <message>
        <source>%1 halten (%2)</source>
        <translation>Mantenere %1 (%2)</translation>
    </message>
    <message>
        <source>%1 einstellen (%2)</source>
        <translation>Impostare %1 (%2)</translation>
    </message>
    <message>
        <source>Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)</source>
        <translation>Inserire il valore del riferimento a %1 (lettura %2 di %3)</translation>
    </message>
    <message>
        <source>Ablauf beendet</source>
        <translation>Sequenza terminata</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequence</name>
    <message>
        <source>„%1“: 0 bis %2 Sekunden</source>
        <translation>«%1»: da 0 a %2 secondi</translation>
    </message>
    <message>
        <source>„%1“: eine ganze Zahl von 0 bis %2</source>
        <translation>«%1»: un numero intero da 0 a %2</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)</source>
        <translation>%1: %2 byte, più di quanto possa essere una sequenza (%3 KiB)</translation>
    </message>
    <message>
        <source>kein Prüfablauf (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>non è una sequenza (manca &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>«formatVersion» deve essere un numero intero da 1 in su</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2</source>
        <translation>versione di formato %1 sconosciuta; questo programma legge fino alla %2</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>«id»: minuscole, cifre, . _ -; al massimo 64 caratteri</translation>
    </message>
    <message>
        <source>ein Prüfpunkt in Prozent des Messbereichs erwartet</source>
        <translation>atteso un punto di prova in percentuale del campo di misura</translation>
    </message>
    <message>
        <source>ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs</source>
        <translation>un punto di prova è compreso tra 0 e 100 % del campo di misura</translation>
    </message>
    <message>
        <source>die Prüfpunkte steigen</source>
        <translation>i punti di prova sono crescenti</translation>
    </message>
    <message>
        <source>2 bis %1 Prüfpunkte</source>
        <translation>da 2 a %1 punti di prova</translation>
    </message>
    <message>
        <source>die Prüfpunkte reichen von 0 bis 100 % des Messbereichs</source>
        <translation>i punti di prova vanno da 0 a 100 % del campo di misura</translation>
    </message>
    <message>
        <source>„up“ oder „down“ erwartet</source>
        <translation>atteso «up» o «down»</translation>
    </message>
    <message>
        <source>auf eine Reihe aufwärts folgt eine abwärts und umgekehrt</source>
        <translation>a una serie in salita segue una in discesa e viceversa</translation>
    </message>
    <message>
        <source>1 bis %1 Messreihen</source>
        <translation>da 1 a %1 serie</translation>
    </message>
    <message>
        <source>die erste Messreihe geht aufwärts</source>
        <translation>la prima serie è in salita</translation>
    </message>
    <message>
        <source>ein Prüfpunkt über 0 aus „points“ erwartet</source>
        <translation>atteso un punto di prova maggiore di 0 di «points»</translation>
    </message>
    <message>
        <source>„repeatPoints“ und „repeatCount“ nur zusammen</source>
        <translation>«repeatPoints» e «repeatCount» solo insieme</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequences</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: più di %2 file; la cartella non viene letta</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: impossibile leggere (%2)</translation>
    </message>
</context>
<context>
    <name>tChoiceList</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Errore nell&apos;esecuzione del comando</translation>
    </message>
</context>
<context>
    <name>tComProperties</name>
    <message>
        <source>Pseudoterminal</source>
        <translation>Pseudoterminale</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Porta seriale</translation>
    </message>
</context>
<context>
    <name>tDataDownload</name>
    <message>
        <source>Der Ordner %1 kann nicht für das Update verwendet werden: %2</source>
        <translation>La cartella %1 non può essere usata per l&apos;aggiornamento: %2</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>er ist kein Ordner</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin schreiben</source>
        <translation>altri utenti possono scriverci</translation>
    </message>
</context>
<context>
    <name>tEquipmentRegister</name>
    <message>
        <source>das Anlagenregister konnte nicht gelesen werden</source>
        <translation>impossibile leggere il registro impianti</translation>
    </message>
    <message>
        <source>der Eintrag konnte nicht ins Anlagenregister geschrieben werden</source>
        <translation>impossibile scrivere la voce nel registro impianti</translation>
    </message>
    <message>
        <source>%1: eine Korrektur braucht einen Grund</source>
        <translation>%1: una correzione richiede un motivo</translation>
    </message>
    <message>
        <source>%1: es gibt keinen Eintrag %2 dieser Art</source>
        <translation>%1: non esiste una voce %2 di questo tipo</translation>
    </message>
    <message>
        <source>%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: la voce %2 non è la versione valida (già corretta o eliminata)</translation>
    </message>
    <message>
        <source>Der Eintrag wird nicht geschrieben: %1</source>
        <translation>La voce non viene scritta: %1</translation>
    </message>
    <message>
        <source>er braucht einen Namen</source>
        <translation>serve un nome</translation>
    </message>
    <message>
        <source>der Name ist länger als 200 Zeichen</source>
        <translation>il nome supera i 200 caratteri</translation>
    </message>
    <message>
        <source>das Datum fehlt oder liegt in der Zukunft</source>
        <translation>la data manca o è nel futuro</translation>
    </message>
    <message>
        <source>ein Text ist länger als %1 Zeichen</source>
        <translation>un testo supera i %1 caratteri</translation>
    </message>
    <message>
        <source>es gibt keine Messstelle %1</source>
        <translation>non esiste il punto di misura %1</translation>
    </message>
    <message>
        <source>die Messstelle %1 ist kein SF6-Gasraum</source>
        <translation>il punto di misura %1 non è un compartimento SF6</translation>
    </message>
    <message>
        <source>es gibt keinen Standort %1</source>
        <translation>non esiste il sito %1</translation>
    </message>
    <message>
        <source>eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)</source>
        <translation>un punto di misura è un compartimento SF6 (sf6) o una condotta (line)</translation>
    </message>
    <message>
        <source>Füllmenge, Dichte und Volumen sind Zahlen von 0 an</source>
        <translation>carica, densità e volume sono numeri da 0 in su</translation>
    </message>
    <message>
        <source>ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)</source>
        <translation>un compartimento SF6 richiede la sua carica nominale (kg) e la sua densità di riempimento nominale (kg/m³)</translation>
    </message>
    <message>
        <source>die Alarmdichte liegt nicht unter der Bemessungsfülldichte</source>
        <translation>la densità di allarme non è inferiore alla densità di riempimento nominale</translation>
    </message>
    <message>
        <source>es gibt kein Objekt %1</source>
        <translation>non esiste l&apos;oggetto %1</translation>
    </message>
    <message>
        <source>die Gasmenge ist eine Zahl über 0 kg</source>
        <translation>la quantità di gas è un numero maggiore di 0 kg</translation>
    </message>
    <message>
        <source>das ausführende Unternehmen fehlt</source>
        <translation>manca l&apos;azienda che ha eseguito il lavoro</translation>
    </message>
    <message>
        <source>das Prüfverfahren fehlt</source>
        <translation>manca il metodo di prova</translation>
    </message>
    <message>
        <source>Leckrate und Dichte sind Zahlen von 0 an</source>
        <translation>tasso di perdita e densità sono numeri da 0 in su</translation>
    </message>
    <message>
        <source>das Archiv hat keinen Log %1</source>
        <translation>l&apos;archivio non ha la registrazione %1</translation>
    </message>
    <message>
        <source>der Eintrag %1 konnte nicht gelöscht werden</source>
        <translation>impossibile eliminare la voce %1</translation>
    </message>
    <message>
        <source>%1: eine Löschung braucht einen Grund</source>
        <translation>%1: un&apos;eliminazione richiede un motivo</translation>
    </message>
    <message>
        <source>%1: es gibt keinen solchen Eintrag</source>
        <translation>%1: questa voce non esiste</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: la voce non è la versione valida (già corretta o eliminata)</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>%1: la voce ha meno di %2 anni; la sua eliminazione va confermata due volte</translation>
    </message>
</context>
<context>
    <name>tFileDownload</name>
    <message>
        <source>Der Server antwortet nicht (Zeitüberschreitung)</source>
        <translation>Il server non risponde (timeout)</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>Il file è troppo grande</translation>
    </message>
    <message>
        <source>Unbekannt (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
</context>
<context>
    <name>tInputFile</name>
    <message>
        <source>es ist ein Ordner</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>es ist weder eine Datei noch eine Pipe noch ein Gerät</source>
        <translation>non è né un file, né una pipe, né un dispositivo</translation>
    </message>
    <message>
        <source>aus der Pipe kam in %1 s nichts (kein Programm schreibt hinein)</source>
        <translation>dalla pipe non è arrivato nulla in %1 s (nessun programma ci scrive)</translation>
    </message>
    <message>
        <source>die Pipe brachte ihren Inhalt nicht innerhalb von %1 s</source>
        <translation>la pipe non ha fornito il suo contenuto entro %1 s</translation>
    </message>
</context>
<context>
    <name>tInstrumentStep</name>
    <message>
        <source>Eignung des Messgeräts</source>
        <translation>Idoneità dello strumento di misura</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>al massimo %1</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>almeno %1</translation>
    </message>
    <message>
        <source>%1 %2, verlangt höchstens %3</source>
        <translation>%1 %2, richiesto al massimo %3</translation>
    </message>
    <message>
        <source>%1 %2, verlangt mindestens %3</source>
        <translation>%1 %2, richiesto almeno %3</translation>
    </message>
    <message>
        <source> (verlangt: %1)</source>
        <translation> (richiesto: %1)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>non soddisfatto</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>soddisfatto</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>nicht bekannt (die Werte des Logs ändern sich nicht)</source>
        <translation>sconosciuta (i valori della registrazione non cambiano)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuratezza</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>Das Messgerät ist für diese Prüfung nicht geeignet: %1</source>
        <translation>Lo strumento di misura non è idoneo a questa prova: %1</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die Anforderungen des Prüfprogramms.</source>
        <translation>Lo strumento di misura soddisfa i requisiti del programma di prova.</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.</source>
        <translation>Lo strumento di misura soddisfa i requisiti verificati; non verificato: %1.</translation>
    </message>
</context>
<context>
    <name>tInstrumentTexts</name>
    <message>
        <source>Aus</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Lograte</source>
        <translation>Frequenza di registrazione</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densità SF6</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheit</source>
        <translation>Unità definita dall&apos;utente</translation>
    </message>
    <message>
        <source>SF6-Druck abs</source>
        <translation>Pressione SF6 ass</translation>
    </message>
    <message>
        <source>SF6-Druck g</source>
        <translation>Pressione SF6 rel</translation>
    </message>
    <message>
        <source>Benutzereinheit %1</source>
        <translation>Unità utente %1</translation>
    </message>
</context>
<context>
    <name>tJsonSource</name>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>oggetto non chiuso</translation>
    </message>
    <message>
        <source>Doppelpunkt nach dem Namen fehlt</source>
        <translation>due punti mancanti dopo il nome</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>lista non chiusa</translation>
    </message>
    <message>
        <source>Komma zwischen den Werten fehlt</source>
        <translation>virgola mancante tra i valori</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>valore non valido</translation>
    </message>
    <message>
        <source>Text endet mitten in einer Zahl</source>
        <translation>il testo termina a metà di un numero</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>numero non valido</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>sequenza di escape non valida</translation>
    </message>
    <message>
        <source>ungültiger UTF-8-Text</source>
        <translation>testo UTF-8 non valido</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>testo non chiuso</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Objekt</source>
        <translation>manca un oggetto dopo una virgola</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>annidamento troppo profondo</translation>
    </message>
    <message>
        <source>Dokument zu groß</source>
        <translation>documento troppo grande</translation>
    </message>
    <message>
        <source>überzählige Zeichen am Ende des Dokuments</source>
        <translation>caratteri in eccesso alla fine del documento</translation>
    </message>
    <message>
        <source>unbekannter Fehler %1</source>
        <translation>errore sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>tKeptCalibrations</name>
    <message>
        <source>die Kalibrierung konnte nicht im Archiv abgelegt werden</source>
        <translation>impossibile conservare la taratura nell&apos;archivio</translation>
    </message>
    <message>
        <source>die Kalibrierungen konnten nicht gelesen werden</source>
        <translation>impossibile leggere le tarature</translation>
    </message>
    <message>
        <source>die Kalibrierung konnte nicht gelesen werden</source>
        <translation>impossibile leggere la taratura</translation>
    </message>
    <message>
        <source>die Rücknahme der Justage konnte nicht im Archiv vermerkt werden</source>
        <translation>impossibile annotare nell&apos;archivio l&apos;annullamento della regolazione</translation>
    </message>
</context>
<context>
    <name>tKeptProtocols</name>
    <message>
        <source>das Protokoll konnte nicht im Archiv abgelegt werden</source>
        <translation>impossibile conservare il rapporto nell&apos;archivio</translation>
    </message>
</context>
<context>
    <name>tLeakRateStep</name>
    <message>
        <source>Der Grenzwert der SF6-Leckrate muss größer als null sein.</source>
        <translation>Il limite del tasso di perdita SF6 deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>SF6-Dichtheitsprüfung</source>
        <translation>Prova di tenuta SF6</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu verschiedenen Zeiten.</source>
        <translation>Periodo troppo breve: un tasso di perdita richiede almeno tre valori validi in momenti diversi.</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.</source>
        <translation>Nessun tasso di perdita: la retta di regressione non parte sopra lo zero.</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Tasso di perdita SF6</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Tasso di perdita</translation>
    </message>
    <message>
        <source>%1 %/Jahr</source>
        <translation>%1 %/anno</translation>
    </message>
    <message>
        <source>± %1 %/Jahr</source>
        <translation>± %1 %/anno</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)</source>
        <translation>Pressione SF6 assoluta, come la fornisce lo strumento (riferita a 20 °C dallo strumento)</translation>
    </message>
    <message>
        <source>SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)</source>
        <translation>Pressione relativa SF6 più la pressione ambiente %1 hPa (= %2 %3), quindi assoluta (riferita a 20 °C dallo strumento)</translation>
    </message>
    <message>
        <source>SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)</source>
        <translation>Densità SF6 come la fornisce lo strumento (riferita a 20 °C)</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck kann nicht zu den Relativdrücken addiert werden.</source>
        <translation>Nessun tasso di perdita: l&apos;unità %1 non è un&apos;unità di pressione SF6 nota, la pressione ambiente non può essere sommata alle pressioni relative.</translation>
    </message>
    <message>
        <source> (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation> (un aumento di %1 %/anno, più dell&apos;incertezza estesa ± %2 %/anno, k = %3): nessuna conclusione sulla tenuta (un riscaldamento, un rabbocco o un guasto).</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert %5 %/Jahr</source>
        <translation>Tasso di perdita %1 ± %2 %/anno (k = %3): al massimo %4 %/anno, non oltre il limite %5 %/anno</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert %5 %/Jahr</source>
        <translation>Tasso di perdita %1 ± %2 %/anno (k = %3): almeno %4 %/anno, oltre il limite %5 %/anno</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es mindestens %4.</source>
        <translation>Periodo troppo breve: il minimo tasso di perdita rilevabile (± %1 %/anno, k = %2) supera il limite %3 %/anno; con questa risoluzione, accuratezza e dispersione servono almeno %4.</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.</source>
        <translation>Tasso di perdita %1 ± %2 %/anno (k = %3) comprende il limite %4 %/anno: non decidibile; un periodo più lungo riduce l&apos;incertezza.</translation>
    </message>
    <message>
        <source>Berechnet auf</source>
        <translation>Calcolato su</translation>
    </message>
    <message>
        <source>Standardunsicherheit (k = 1)</source>
        <translation>Incertezza tipo (k = 1)</translation>
    </message>
    <message>
        <source>Erweiterte Unsicherheit (k = %1)</source>
        <translation>Incertezza estesa (k = %1)</translation>
    </message>
    <message>
        <source>Anteile (k = 1)</source>
        <translation>Componenti (k = 1)</translation>
    </message>
    <message>
        <source>Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3</source>
        <translation>Dispersione ± %1 %/anno, risoluzione ± %2 %/anno, accuratezza %3</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Kleinste erkennbare Leckrate</source>
        <translation>Minimo tasso di perdita rilevabile</translation>
    </message>
    <message>
        <source>Nötige Dauer für den Grenzwert</source>
        <translation>Durata necessaria per il limite</translation>
    </message>
</context>
<context>
    <name>tLiveRecorder</name>
    <message>
        <source>Die Aufzeichnung %1 ist beendet.</source>
        <translation>L&apos;acquisizione %1 è terminata.</translation>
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
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Gezeigter Zeitraum</source>
        <translation>Periodo mostrato</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Der Verlauf folgt wieder den neuesten Werten</source>
        <translation>L&apos;andamento segue di nuovo i valori più recenti</translation>
    </message>
    <message>
        <source>Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)</source>
        <translation>Mettere in pausa l&apos;andamento per vedere valori più vecchi (i valori continuano a essere raccolti)</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Ferma acquisizione</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Jeden Messwert in eine CSV-Datei schreiben</source>
        <translation>Scrivi ogni valore misurato in un file CSV</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Spitzen gelöscht</source>
        <translation>Picchi azzerati</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>%1: Min. %2 · Max. %3 · Mittel %4 %5</source>
        <translation>%1: min. %2 · max. %3 · media %4 %5</translation>
    </message>
    <message>
        <source>Seit Beginn: noch keine Werte</source>
        <translation>Dall&apos;inizio: ancora nessun valore</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1 (%2 Zeilen)</source>
        <translation>● Acquisizione in corso: %1 (%2 righe)</translation>
    </message>
    <message>
        <source>Aufzeichnung abgebrochen: %1</source>
        <translation>Acquisizione interrotta: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1</source>
        <translation>Acquisizione %1</translation>
    </message>
    <message>
        <source>Seit Beginn (%1 Werte): %2
%3</source>
        <translation>Dall&apos;inizio (%1 valori): %2
%3</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist vollständig.

%2</source>
        <translation>L&apos;acquisizione non è stata depositata nell&apos;archivio delle registrazioni; il file %1 è completo.

%2</translation>
    </message>
    <message>
        <source>nicht im Log-Archiv abgelegt: %1</source>
        <translation>non depositata nell&apos;archivio delle registrazioni: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung im Log-Archiv abgelegt (ID %1)</source>
        <translation>Acquisizione depositata nell&apos;archivio delle registrazioni (ID %1)</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.</source>
        <translation>Al termine, l&apos;acquisizione viene depositata anche nell&apos;archivio delle registrazioni.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im Log-Archiv abgelegt.

%2

%3</source>
        <translation>L&apos;acquisizione non è stata né scritta completamente nel file %1, né depositata nell&apos;archivio delle registrazioni.

%2

%3</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1</source>
        <translation>● Acquisizione in corso solo per l&apos;archivio delle registrazioni; il file è interrotto: %1</translation>
    </message>
    <message>
        <source>nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2</source>
        <translation>depositata nell&apos;archivio delle registrazioni solo fino all&apos;errore (ID %1): %2</translation>
    </message>
    <message>
        <source>Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.</source>
        <translation>L&apos;ultima acquisizione è ancora in fase di deposito nell&apos;archivio delle registrazioni.</translation>
    </message>
    <message>
        <source>Aufzeichnung wird im Log-Archiv abgelegt …</source>
        <translation>Deposito dell&apos;acquisizione nell&apos;archivio delle registrazioni …</translation>
    </message>
    <message>
        <source>Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.</source>
        <translation>La cartella di lavoro viene scritta al termine dell&apos;acquisizione.</translation>
    </message>
</context>
<context>
    <name>tLogArchive</name>
    <message>
        <source>Log-Archiv %1: %2</source>
        <translation>Archivio delle registrazioni %1: %2</translation>
    </message>
    <message>
        <source>der SQLite-Treiber von Qt ist nicht installiert</source>
        <translation>il driver SQLite di Qt non è installato</translation>
    </message>
    <message>
        <source>der Ordner %1 kann nicht angelegt werden</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>der PostgreSQL-Treiber von Qt ist nicht installiert</source>
        <translation>il driver PostgreSQL di Qt non è installato</translation>
    </message>
    <message>
        <source>es ist kein Archiv eingestellt</source>
        <translation>nessun archivio è configurato</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>non può essere aperto</translation>
    </message>
    <message>
        <source>ist kein Archiv oder ist beschädigt</source>
        <translation>non è un archivio o è danneggiato</translation>
    </message>
    <message>
        <source>ist eine Datenbank eines anderen Programms, kein Archiv</source>
        <translation>è un database di un altro programma, non un archivio</translation>
    </message>
    <message>
        <source>kann nicht vorbereitet werden</source>
        <translation>non può essere preparato</translation>
    </message>
    <message>
        <source>wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es bleibt, wie es ist</source>
        <translation>è stato scritto da un programma più recente (schema %1, questo programma conosce fino al %2); resta com&apos;è</translation>
    </message>
    <message>
        <source>der Log konnte nicht gespeichert werden</source>
        <translation>impossibile memorizzare la registrazione</translation>
    </message>
    <message>
        <source>die gespeicherten Logs konnten nicht gelesen werden</source>
        <translation>impossibile leggere le registrazioni memorizzate</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelesen werden</source>
        <translation>impossibile leggere la registrazione %1</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelöscht werden</source>
        <translation>impossibile eliminare la registrazione %1</translation>
    </message>
    <message>
        <source>ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen</source>
        <translation>un altro programma blocca l&apos;archivio da più di %1 s; riprovare più tardi</translation>
    </message>
    <message>
        <source>das Archiv ist schreibgeschützt (nur Lesen erlaubt)</source>
        <translation>l&apos;archivio è protetto da scrittura (consentita solo la lettura)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>spazio esaurito sul supporto dati</translation>
    </message>
    <message>
        <source>der Server hat länger als %1 s nicht geantwortet</source>
        <translation>il server non ha risposto per più di %1 s</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>ist nur zum Lesen geöffnet</source>
        <translation>è aperto in sola lettura</translation>
    </message>
    <message>
        <source>ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt</source>
        <translation>è un collegamento che un altro utente ha messo in una cartella comune; non viene seguito</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>das Journal konnte nicht gelesen werden</source>
        <translation>impossibile leggere il giornale</translation>
    </message>
    <message>
        <source>eine Löschung braucht einen Grund</source>
        <translation>un&apos;eliminazione richiede un motivo</translation>
    </message>
    <message>
        <source>der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>la registrazione ha meno di %1 anni; la sua eliminazione va confermata due volte</translation>
    </message>
</context>
<context>
    <name>tLogArchiving</name>
    <message>
        <source>Log %1 nicht archiviert: %2</source>
        <translation>Registrazione %1 non archiviata: %2</translation>
    </message>
    <message>
        <source>Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten.

%2</source>
        <translation>La registrazione %1 è stata scaricata ma non memorizzata nell&apos;archivio. Resta nella finestra; esportarla per conservarla.

%2</translation>
    </message>
</context>
<context>
    <name>tLogChart</name>
    <message>
        <source>Keine Werte</source>
        <translation>Nessun valore</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn (h:mm:ss)</source>
        <translation>Tempo dall&apos;inizio della registrazione (h:mm:ss)</translation>
    </message>
    <message>
        <source> – Ausschnitt</source>
        <translation> – dettaglio</translation>
    </message>
    <message>
        <source>Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles</source>
        <translation>Rotella/trascinare: zoom · trascinare col tasto destro: spostare · doppio clic: tutto</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Zeit am %1</source>
        <translation>Ora del %1</translation>
    </message>
</context>
<context>
    <name>tLogCsvExport</name>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 esiste già.
Sostituire il file?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Cartelle di lavoro Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>tLogDownloadRunner</name>
    <message>
        <source>Verbleibend: %1</source>
        <translation>Rimanente: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen: Header nicht lesbar</source>
        <translation>Registrazione %1 non caricata: intestazione illeggibile</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Log-Headers</source>
        <translation>Errore nella lettura dell&apos;intestazione della registrazione</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen.</source>
        <translation>Registrazione %1 non caricata.</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.</source>
        <translation>Connessione allo strumento interrotta dopo %1 valori su %2.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.</source>
        <translation>Timeout: lo strumento non ha più risposto dopo %1 valori su %2.</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Log-Werte</source>
        <translation>Errore nella lettura dei valori della registrazione</translation>
    </message>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Interrompere davvero il trasferimento in corso?</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen, Log %2 bleibt gezeigt.</source>
        <translation>Registrazione %1 interrotta, la registrazione %2 resta visualizzata.</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen.</source>
        <translation>Registrazione %1 interrotta.</translation>
    </message>
    <message>
        <source>Log %1 wird im Archiv gespeichert …</source>
        <translation>Memorizzazione della registrazione %1 nell&apos;archivio …</translation>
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
        <translation>Acquisizione</translation>
    </message>
</context>
<context>
    <name>tLogImport</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1: größer als %2 MiB</source>
        <translation>%1: più di %2 MiB</translation>
    </message>
    <message>
        <source>%1: die Datei enthält keine Werte</source>
        <translation>%1: il file non contiene valori</translation>
    </message>
    <message>
        <source>%1: die Datei nennt keine Druckeinheit; bitte eine angeben</source>
        <translation>%1: il file non indica alcuna unità di pressione; indicarne una</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine bekannte Einheit</source>
        <translation>%1: “%2” non è un&apos;unità nota</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Temperatureinheit (°C, °F, K)</source>
        <translation>%1: “%2” non è un&apos;unità di temperatura (°C, °F, K)</translation>
    </message>
    <message>
        <source>%1: %2 Werte, mehr als ein Log aufnimmt (%3)</source>
        <translation>%1: %2 valori, più di quanti una registrazione ne possa contenere (%3)</translation>
    </message>
    <message>
        <source>Zeit und Druck erwartet, durch „%1“ getrennt</source>
        <translation>attesi tempo e pressione, separati da “%1”</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, h:mm:ss oder Sekunden)</source>
        <translation>“%1” non è un&apos;ora (AAAA-MM-GG hh:mm:ss, anche con fuso orario, GG.MM.AAAA hh:mm:ss, h:mm:ss o secondi)</translation>
    </message>
    <message>
        <source>die Zeit ist anders geschrieben als in der ersten Zeile</source>
        <translation>l&apos;ora è scritta diversamente dalla prima riga</translation>
    </message>
    <message>
        <source>die Zeit läuft zurück</source>
        <translation>il tempo va all&apos;indietro</translation>
    </message>
    <message>
        <source>„%1“ ist kein Druck</source>
        <translation>“%1” non è una pressione</translation>
    </message>
    <message>
        <source>„%1“ ist keine Temperatur</source>
        <translation>“%1” non è una temperatura</translation>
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
        <translation>maggiore di zero</translation>
    </message>
    <message>
        <source>Beginn der Phase %1: „%2“ ist keine Zeit des Logs</source>
        <translation>Inizio della fase %1: “%2” non è un istante della registrazione</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>non previsto</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>Freie Auswertung (ohne Prüfprogramm)</source>
        <translation>Valutazione libera (senza programma di prova)</translation>
    </message>
    <message>
        <source>Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1</source>
        <translation>Programmi di prova: forniti, dalla cartella comune e da %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Dati inseriti</translation>
    </message>
    <message>
        <source>Messgerät</source>
        <translation>Strumento di misura</translation>
    </message>
    <message>
        <source>Beginn der Phasen</source>
        <translation>Inizio delle fasi</translation>
    </message>
    <message>
        <source>Messbereich bis</source>
        <translation>Campo di misura fino a</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Accuratezza ±</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>aus dem Log</source>
        <translation>dalla registrazione</translation>
    </message>
    <message>
        <source>Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase.</source>
        <translation>Vuoto: dall&apos;andamento della pressione. Un istante della registrazione sposta la fase; un intervallo trascinato sul grafico fissa l&apos;inizio dell&apos;ultima fase scelta.</translation>
    </message>
</context>
<context>
    <name>tLogTestPanel</name>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Periodo di prova</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>h:mm:ss seit Log-Beginn</source>
        <translation>h:mm:ss dall&apos;inizio</translation>
    </message>
    <message>
        <source>Ganzer Log</source>
        <translation>Registrazione intera</translation>
    </message>
    <message>
        <source>Mit Grenzwert prüfen</source>
        <translation>Verifica con un limite</translation>
    </message>
    <message>
        <source>Mindestdauer</source>
        <translation>Durata minima</translation>
    </message>
    <message>
        <source>Temperaturkorrektur (ideales Gas)</source>
        <translation>Correzione di temperatura (gas ideale)</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Tasso di perdita SF6</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Rapporto…</translation>
    </message>
    <message>
        <source>Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Trascinare: periodo di prova · rotella: zoom · trascinare col tasto destro: spostare</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Inizio e fine del periodo di prova devono essere istanti di tempo.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%/Jahr</source>
        <translation>%/anno</translation>
    </message>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: “%2” – %3</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Accuratezza ±</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Pressione ambiente</translation>
    </message>
    <message>
        <source>Kein Ergebnis: %1</source>
        <translation>Nessun risultato: %1</translation>
    </message>
    <message>
        <source>Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil.</source>
        <translation>Senza limite: solo i valori caratteristici del periodo, nessun esito.</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Rapporto-prova</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Programma di prova</translation>
    </message>
    <message>
        <source>Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Trascinare: inizio dell&apos;ultima fase scelta · rotella: zoom · trascinare col tasto destro: spostare</translation>
    </message>
</context>
<context>
    <name>tLogValueListModel</name>
    <message>
        <source>Zeit</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>tLoggerHost</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>Lo strumento non risponde.</translation>
    </message>
    <message>
        <source>Kein Gerät verbunden.</source>
        <translation>Nessuno strumento collegato.</translation>
    </message>
</context>
<context>
    <name>tLoggerSettingsPanel</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Errore nell&apos;esecuzione del comando</translation>
    </message>
    <message>
        <source>Letzten Log löschen?</source>
        <translation>Eliminare l&apos;ultima registrazione?</translation>
    </message>
    <message>
        <source>Alle Logs löschen?</source>
        <translation>Eliminare tutte le registrazioni?</translation>
    </message>
</context>
<context>
    <name>tOutputFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. In den Ordner &quot;%2&quot; kann nicht geschrieben werden: %3</source>
        <translation>Impossibile creare il file &quot;%1&quot;. Impossibile scrivere nella cartella &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>La destinazione è una cartella.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.</source>
        <translation>La destinazione è un dispositivo a blocchi, su cui un&apos;esportazione non scrive.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Socket, in den ein Export nicht schreibt.</source>
        <translation>La destinazione è un socket, in cui un&apos;esportazione non scrive.</translation>
    </message>
    <message>
        <source>Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, das einen Datenstrom annimmt.</source>
        <translation>La destinazione non è né un file, né una pipe, né un dispositivo che accetti un flusso di dati.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>Non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>La cartella &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt.</source>
        <translation>La destinazione è un collegamento che un altro utente ha messo in una cartella comune; non viene seguito.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ins Leere zeigt.</source>
        <translation>La destinazione è un collegamento che non punta a nulla.</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, dessen Datei sie danach nicht mehr wäre.</source>
        <translation>Il file appartiene a un altro utente, al quale poi non apparterrebbe più.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Il supporto dati è pieno.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft.</source>
        <translation>La quota del disco è esaurita.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).</source>
        <translation>Il file è troppo grande (supera il limite di dimensione dei file).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>Il file system è protetto da scrittura.</translation>
    </message>
    <message>
        <source>Kein Programm liest aus der Pipe.</source>
        <translation>Nessun programma legge dalla pipe.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat %1 s lang nichts genommen.</source>
        <translation>Il programma che legge dalla pipe non ha preso nulla per %1 s.</translation>
    </message>
</context>
<context>
    <name>tPairingPrompt</name>
    <message>
        <source>Pairing Code &quot;%1&quot; korrekt?</source>
        <translation>Il codice di associazione &quot;%1&quot; è corretto?</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde abgelehnt.</source>
        <translation>L&apos;associazione con %1 è stata rifiutata.</translation>
    </message>
    <message>
        <source>Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Verificare che il funzionamento wireless sia attivato sullo strumento e che lo strumento sia nel raggio d&apos;azione.</translation>
    </message>
    <message>
        <source>%1 hat auf das Pairing nicht geantwortet.</source>
        <translation>%1 non ha risposto all&apos;associazione.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht geantwortet.</source>
        <translation>L&apos;associazione con %1 è stata interrotta dopo %2 s: lo strumento non ha risposto.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 ist fehlgeschlagen.</source>
        <translation>L&apos;associazione con %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Es läuft schon ein Pairing. Bitte es erst abschließen und dann %1 koppeln.</source>
        <translation>È già in corso un&apos;associazione. Concluderla prima e poi associare %1.</translation>
    </message>
</context>
<context>
    <name>tPathes</name>
    <message>
        <source>Systemordner %1 nicht verfügbar</source>
        <translation>Cartella di sistema %1 non disponibile</translation>
    </message>
    <message>
        <source>Leerer Verzeichnis-String</source>
        <translation>Nome di cartella vuoto</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Impossibile creare %1</translation>
    </message>
    <message>
        <source>VELK Produktion</source>
        <translation>VELK Produktion</translation>
    </message>
    <message>
        <source>tKnownFolder wird nicht unterstützt</source>
        <translation>tKnownFolder non è supportato</translation>
    </message>
</context>
<context>
    <name>tPendingEdit</name>
    <message>
        <source>Nicht ins Gerät geschrieben: %1</source>
        <translation>Non scritto nello strumento: %1</translation>
    </message>
</context>
<context>
    <name>tPeriodStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>La registrazione non contiene valori.</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Inizio e fine del periodo di prova devono essere istanti di tempo.</translation>
    </message>
    <message>
        <source>Das Ende des Prüfzeitraums liegt vor seinem Beginn.</source>
        <translation>La fine del periodo di prova precede il suo inizio.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum liegt außerhalb des Logs.</source>
        <translation>Il periodo di prova è al di fuori della registrazione.</translation>
    </message>
    <message>
        <source>Im Prüfzeitraum liegt kein Wert.</source>
        <translation>Il periodo di prova non contiene valori.</translation>
    </message>
    <message numerus="yes">
        <source>Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).</source>
        <translation>
            <numerusform>Il periodo di prova non contiene alcun valore valido (%n valore in errore).</numerusform>
            <numerusform>Il periodo di prova non contiene alcun valore valido (%n valori in errore).</numerusform>
        </translation>
    </message>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Periodo di prova</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Numero di valori</translation>
    </message>
    <message>
        <source>Fehlerwerte (ausgeschlossen)</source>
        <translation>Valori in errore (esclusi)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum wurde auf den Log begrenzt.</source>
        <translation>Il periodo di prova è stato limitato alla registrazione.</translation>
    </message>
    <message>
        <source>Zeitbezug</source>
        <translation>Riferimento temporale</translation>
    </message>
    <message>
        <source>seit Log-Beginn (der Log hat kein Datum)</source>
        <translation>dall&apos;inizio della registrazione (la registrazione non ha data)</translation>
    </message>
</context>
<context>
    <name>tPhaseCriterion</name>
    <message>
        <source>%1 vom Höchstwert</source>
        <translation>%1 rispetto al valore massimo</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % del valore iniziale</translation>
    </message>
    <message>
        <source>Ein Grenzwert in Prozent braucht einen Anfangswert über null.</source>
        <translation>Un limite in percentuale richiede un valore iniziale maggiore di zero.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 oltre il consentito (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, più dell&apos;incertezza estesa ± %1 (k = %2): nessuna conclusione sulla tenuta (un riscaldamento, un rabbocco o un guasto).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>L&apos;incertezza estesa ± %1 (k = %2) è maggiore del calo consentito %3: risoluzione e dispersione non bastano per questa prova.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3)</source>
        <translation>%1 %2 non oltre il consentito (%3)</translation>
    </message>
    <message>
        <source>keines (die Phase wird abgewartet)</source>
        <translation>nessuno (si attende la fine della fase)</translation>
    </message>
    <message>
        <source>kein Abfall über die Auflösung (%1)</source>
        <translation>nessun calo oltre la risoluzione (%1)</translation>
    </message>
    <message>
        <source>%1 höchstens %2 (%3)</source>
        <translation>%1 al massimo %2 (%3)</translation>
    </message>
    <message>
        <source>%1 höchstens %2</source>
        <translation>%1 al massimo %2</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3</source>
        <translation>%1 da %2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 kleiner als verlangt (%3)</source>
        <translation>%1 %2 sotto il richiesto (%3)</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>L&apos;incertezza estesa ± %1 è maggiore della semiampiezza dell&apos;intervallo richiesto: risoluzione e dispersione non bastano per questa prova.</translation>
    </message>
    <message>
        <source>%1 %2 im verlangten Bereich</source>
        <translation>%1 %2 nell&apos;intervallo richiesto</translation>
    </message>
    <message>
        <source>erfüllt: %1</source>
        <translation>soddisfatto: %1</translation>
    </message>
    <message>
        <source>nicht erfüllt: %1</source>
        <translation>non soddisfatto: %1</translation>
    </message>
    <message>
        <source>Leckrate höchstens %1 %/Jahr</source>
        <translation>tasso di perdita al massimo %1 %/anno</translation>
    </message>
    <message>
        <source>Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks berechnet.</source>
        <translation>Un tasso di perdita viene calcolato solo per una registrazione di densità SF6 o di pressione SF6.</translation>
    </message>
</context>
<context>
    <name>tPhaseStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>La registrazione non contiene valori.</translation>
    </message>
    <message>
        <source>Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu finden.</source>
        <translation>La pressione non raggiunge %1 nella registrazione; l&apos;inizio della fase non si trova.</translation>
    </message>
    <message>
        <source>Im Log ist kein Druckaufbau zu finden.</source>
        <translation>Nella registrazione non si trova alcuna messa in pressione.</translation>
    </message>
    <message>
        <source>Eine Druckabsenkung um %1 ist im Log nicht zu finden.</source>
        <translation>Nella registrazione non si trova alcuna riduzione di pressione di %1.</translation>
    </message>
    <message>
        <source>entfällt bei diesen Eingaben</source>
        <translation>non prevista con questi dati inseriti</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>a seguire</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>non raggiunto</translation>
    </message>
    <message>
        <source> Der Beginn lässt sich von Hand setzen.</source>
        <translation> L&apos;inizio si può impostare a mano.</translation>
    </message>
    <message>
        <source>Der Beginn %1 liegt außerhalb des Logs.</source>
        <translation>L&apos;inizio %1 è al di fuori della registrazione.</translation>
    </message>
    <message>
        <source>läuft (noch %1)</source>
        <translation>in corso (ancora %1)</translation>
    </message>
    <message>
        <source>Der Log endet %1 vor dem Ende der Phase.</source>
        <translation>La registrazione termina %1 prima della fine della fase.</translation>
    </message>
    <message>
        <source>verlängert: %1</source>
        <translation>prolungata: %1</translation>
    </message>
    <message>
        <source>ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2</source>
        <translation>non valida: la pressione all&apos;inizio (%1) è inferiore ai %2 richiesti</translation>
    </message>
    <message>
        <source>ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)</source>
        <translation>non valida: %1 senza valore valido (al massimo %2 consentiti)</translation>
    </message>
    <message>
        <source>Phase %1: %2</source>
        <translation>Fase %1: %2</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source> (aus dem Druckverlauf)</source>
        <translation> (dall&apos;andamento della pressione)</translation>
    </message>
    <message>
        <source> (von Hand gesetzt)</source>
        <translation> (impostato a mano)</translation>
    </message>
    <message>
        <source> (verlängert um %1)</source>
        <translation> (prolungata di %1)</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Anfang / Ende</source>
        <translation>Inizio / fine</translation>
    </message>
    <message>
        <source>Höchst- / Tiefstwert</source>
        <translation>Valore max. / min.</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Calo</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Incertezza</translation>
    </message>
    <message>
        <source>± %1 (k = %2)</source>
        <translation>± %1 (k = %2)</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Tasso di perdita</translation>
    </message>
    <message>
        <source>%1 %/Jahr ± %2 (k = %3)</source>
        <translation>%1 %/anno ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Kriterium</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Lacuna più lunga</translation>
    </message>
    <message>
        <source>%1 (erlaubt %2)</source>
        <translation>%1 (consentito %2)</translation>
    </message>
    <message>
        <source>wartet auf die Druckabsenkung um %1</source>
        <translation>in attesa della riduzione di pressione di %1</translation>
    </message>
    <message>
        <source>wartet, bis der Druck %1 erreicht hat und steht</source>
        <translation>in attesa che la pressione raggiunga %1 e resti stabile</translation>
    </message>
    <message>
        <source>wartet, bis der Druck aufgebaut ist und steht</source>
        <translation>in attesa che la pressione sia stabilita e stabile</translation>
    </message>
    <message>
        <source>, Uhr angehalten für %1 (Verbindung unterbrochen)</source>
        <translation>, tempo fermo per %1 (collegamento interrotto)</translation>
    </message>
</context>
<context>
    <name>tPressureTestStep</name>
    <message>
        <source>Die Mindestprüfdauer darf nicht negativ sein.</source>
        <translation>La durata minima della prova non deve essere negativa.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für den Absolutdruck.</source>
        <translation>Nessuna correzione di temperatura: la registrazione è in pressione relativa; la legge dei gas vale per la pressione assoluta.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.</source>
        <translation>Nessuna correzione di temperatura: la registrazione non dice se la pressione è stata misurata in assoluto o in relativo; la legge dei gas vale solo per la pressione assoluta.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, deren Nullpunkt nicht bekannt ist.</source>
        <translation>Nessuna correzione di temperatura: la registrazione è in un&apos;unità definita dall&apos;utente il cui zero non è noto.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keinen Druck.</source>
        <translation>Nessuna correzione di temperatura: la registrazione non contiene pressioni.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keine Temperatur.</source>
        <translation>Nessuna correzione di temperatura: la registrazione non contiene temperature.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten Nullpunkt.</source>
        <translation>Nessuna correzione di temperatura: la temperatura non è sopra lo zero assoluto.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.</source>
        <translation>Nessuna correzione di temperatura: l&apos;unità di temperatura della registrazione è sconosciuta.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum enthält nur einen gültigen Wert.</source>
        <translation>Il periodo di prova contiene un solo valore valido.</translation>
    </message>
    <message>
        <source>Prüfdauer %1 kürzer als verlangt (%2)</source>
        <translation>durata della prova %1 inferiore al richiesto (%2)</translation>
    </message>
    <message>
        <source>Mindestprüfdauer</source>
        <translation>Durata minima della prova</translation>
    </message>
    <message>
        <source>Endwert temperaturkorrigiert</source>
        <translation>Valore finale corretto in temperatura</translation>
    </message>
    <message>
        <source>Differenz temperaturkorrigiert</source>
        <translation>Differenza corretta in temperatura</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf den gemessenen Werten</source>
        <translation>gas ideale, valore finale riferito alla temperatura iniziale; il risultato si basa sui valori misurati</translation>
    </message>
    <message>
        <source>Der erlaubte Abfall muss größer als null sein.</source>
        <translation>Il calo consentito deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Ein Abfall in Prozent braucht einen Anfangswert über null.</source>
        <translation>Un calo in percentuale richiede un valore iniziale maggiore di zero.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 oltre il consentito (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, più dell&apos;incertezza estesa ± %1 (k = %2): nessuna conclusione sulla tenuta (un riscaldamento, un rabbocco o un guasto).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.</source>
        <translation>L&apos;incertezza estesa ± %1 (k = %2) è maggiore del calo consentito %3: risoluzione, accuratezza e dispersione non bastano per questa prova.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4</source>
        <translation>%1 %2 non oltre il consentito (%3), durata della prova %4</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % del valore iniziale</translation>
    </message>
    <message>
        <source> (Anfang − Ende)</source>
        <translation> (inizio − fine)</translation>
    </message>
    <message>
        <source>Unsicherheit des Abfalls</source>
        <translation>Incertezza del calo</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der Temperatur ab.</source>
        <translation>Nessuna correzione di temperatura necessaria: la densità di un volume di gas chiuso non dipende dalla temperatura.</translation>
    </message>
</context>
<context>
    <name>tProfile</name>
    <message>
        <source>%1: kein Profil: %2 in Zeile %3, Spalte %4</source>
        <translation>%1: non è un profilo: %2 alla riga %3, colonna %4</translation>
    </message>
    <message>
        <source>%1: kein Profil dieses Programms</source>
        <translation>%1: non è un profilo di questo programma</translation>
    </message>
    <message>
        <source>%1: das Profil hat keine gültige Formatversion</source>
        <translation>%1: il profilo non ha una versione di formato valida</translation>
    </message>
    <message>
        <source>%1: das Profil hat die Formatversion %2; dieses Programm liest bis %3 (ein neueres Programm hat es geschrieben)</source>
        <translation>%1: il profilo ha la versione di formato %2; questo programma legge fino alla %3 (l&apos;ha scritto un programma più recente)</translation>
    </message>
    <message>
        <source>%1: die Gerätefamilie &quot;%2&quot; des Profils ist keine von %3, %4, %5</source>
        <translation>%1: la famiglia di strumenti &quot;%2&quot; del profilo non è una tra %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: das Profil enthält keine Einstellungen</source>
        <translation>%1: il profilo non contiene impostazioni</translation>
    </message>
    <message>
        <source>%1: der Wert von %2 ist kein Text</source>
        <translation>%1: il valore di %2 non è un testo</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: non leggibile (%2)</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: %2 byte, più di quanto possa essere un profilo (1 MB)</translation>
    </message>
    <message>
        <source>%1: größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: più grande di quanto possa essere un profilo (1 MB)</translation>
    </message>
    <message>
        <source>Das Profil hat die Formatversion %1; dieses Programm liest bis %2.</source>
        <translation>Il profilo ha la versione di formato %1; questo programma legge fino alla %2.</translation>
    </message>
    <message>
        <source>Das Profil ist für ein %1, dieses Gerät ist ein %2.</source>
        <translation>Il profilo è per un %1, questo strumento è un %2.</translation>
    </message>
    <message>
        <source>%1 wird nie aus einem Profil übernommen</source>
        <translation>%1 non viene mai acquisito da un profilo</translation>
    </message>
    <message>
        <source>%1 gibt es bei diesem Modell oder dieser Firmware nicht</source>
        <translation>%1 non esiste su questo modello o con questo firmware</translation>
    </message>
    <message>
        <source>%1 ist durch den Schreibschutz des Geräts gesperrt</source>
        <translation>%1 è bloccato dalla protezione da scrittura dello strumento</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung dieses Programms; übersprungen</source>
        <translation>%1 non è un&apos;impostazione di questo programma; saltato</translation>
    </message>
    <message>
        <source>%1: nicht gesendet, das Gerät antwortet nicht mehr</source>
        <translation>%1: non inviato, lo strumento non risponde più</translation>
    </message>
    <message>
        <source>%1: das Gerät hat danach den Wert %2</source>
        <translation>%1: lo strumento ha poi il valore %2</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; steht zweimal im Profil</source>
        <translation>%1: la chiave &quot;%2&quot; compare due volte nel profilo</translation>
    </message>
    <message>
        <source>Das Profil nennt kein Modell; es passt nur auf Geräte des Modells, von dem es gespeichert wurde.</source>
        <translation>Il profilo non indica alcun modello; è adatto solo agli strumenti del modello da cui è stato salvato.</translation>
    </message>
    <message>
        <source>Das Gerät nennt sein Modell nicht; ob das Profil passt, lässt sich nicht prüfen.</source>
        <translation>Lo strumento non indica il suo modello; non si può verificare se il profilo è adatto.</translation>
    </message>
</context>
<context>
    <name>tProgramExpression</name>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>più di %1 caratteri</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“</source>
        <translation>carattere inatteso “%1”</translation>
    </message>
    <message>
        <source>Ausdruck „%1“: %2 (Zeichen %3)</source>
        <translation>espressione “%1”: %2 (carattere %3)</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>annidamento troppo profondo</translation>
    </message>
    <message>
        <source>Ausdruck endet zu früh</source>
        <translation>l&apos;espressione termina troppo presto</translation>
    </message>
    <message>
        <source>„)“ fehlt</source>
        <translation>manca “)”</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>funzione sconosciuta “%1”</translation>
    </message>
    <message>
        <source>„)“ oder „,“ fehlt</source>
        <translation>manca “)” o “,”</translation>
    </message>
    <message numerus="yes">
        <source>%1() mit %n Argument(en)</source>
        <translation>
            <numerusform>%1() con %n argomento</numerusform>
            <numerusform>%1() con %n argomenti</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist nicht angegeben</source>
        <translation>“%1” non è indicato</translation>
    </message>
    <message>
        <source>kein Ausdruck</source>
        <translation>nessuna espressione</translation>
    </message>
    <message>
        <source>„%1“ ergibt keine endliche Zahl</source>
        <translation>“%1” non dà un numero finito</translation>
    </message>
</context>
<context>
    <name>tProgramStep</name>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.</source>
        <translation>Il programma di prova “%1” non ha un dato numerico “%2”.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.</source>
        <translation>Il programma di prova “%1” non ha un dato di testo “%2”.</translation>
    </message>
    <message>
        <source>Eingabe fehlt: %1 (%2)</source>
        <translation>Dato mancante: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <translation>%1: non è un numero</translation>
    </message>
    <message>
        <source>%1: %2 ist keiner der Werte %3</source>
        <translation>%1: %2 non è nessuno dei valori %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3 %4</source>
        <translation>%1: %2 è minore di %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 ist größer als %3 %4</source>
        <translation>%1: %2 è maggiore di %3 %4</translation>
    </message>
    <message>
        <source>Der Prüfdruck %1 %2 ist nicht größer als null.</source>
        <translation>La pressione di prova %1 %2 non è maggiore di zero.</translation>
    </message>
    <message>
        <source>Kein Prüfprogramm gewählt.</source>
        <translation>Nessun programma di prova scelto.</translation>
    </message>
    <message numerus="yes">
        <source>Das Prüfprogramm hat nur %n Phase(n).</source>
        <translation>
            <numerusform>Il programma di prova ha solo %n fase.</numerusform>
            <numerusform>Il programma di prova ha solo %n fasi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Messbereich muss größer als null sein.</source>
        <translation>Il campo di misura deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.</source>
        <translation>La durata della fase “%1” è %2 min; deve essere compresa tra 0 e %3 min.</translation>
    </message>
    <message>
        <source>Die Druckabsenkung der Phase „%1“ muss größer als null sein.</source>
        <translation>La riduzione di pressione della fase “%1” deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.</source>
        <translation>Un prolungamento della fase “%1” è di %2 min; deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.</source>
        <translation>La registrazione è in “%1”; il programma di prova “%2” calcola con pressioni in %3.</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Programma di prova</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Normativa</translation>
    </message>
    <message>
        <source>Prüfart</source>
        <translation>Tipo di prova</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Prüfdruck</source>
        <translation>Pressione di prova</translation>
    </message>
</context>
<context>
    <name>tProgramVerdictStep</name>
    <message>
        <source>Keine gültige Prüfung. %1</source>
        <translation>Nessuna prova valida. %1</translation>
    </message>
    <message>
        <source>Die Prüfung läuft.</source>
        <translation>La prova è in corso.</translation>
    </message>
    <message>
        <source>Jede Phase ist bestanden.</source>
        <translation>Ogni fase è superata.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm entscheidet in keiner Phase.</source>
        <translation>Il programma di prova non decide in nessuna fase.</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Risultato della prova</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>– (noch keines)</source>
        <translation>– (ancora nessuno)</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Motivazione</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>La prova è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>tProtocolOutput</name>
    <message>
        <source>Das Protokoll wurde nicht im Archiv abgelegt: %1</source>
        <translation>Il rapporto non è stato conservato nell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</source>
        <translation>Le verifiche di taratura nell&apos;archivio non possono essere lette: %1</translation>
    </message>
    <message>
        <source>Das Protokoll des Prüfprogramms verlangt noch: %1</source>
        <translation>Il rapporto del programma di prova richiede ancora: %1</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht gedruckt: %1</source>
        <translation>Il rapporto non è stato stampato: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll speichern</source>
        <translation>Salva rapporto di prova</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 esiste già.
Sostituire il file?</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht geschrieben: %1</source>
        <translation>Il rapporto non è stato scritto: %1</translation>
    </message>
</context>
<context>
    <name>tQnNumberEdit</name>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2.</source>
        <translation>Valori consentiti: da %1 a %2.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben. %1</source>
        <translation>Inserire un numero. %1</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Inserire un numero.</translation>
    </message>
</context>
<context>
    <name>tRecordedLog</name>
    <message>
        <source>Der Kopf ist nicht der einer Aufzeichnung.</source>
        <translation>L&apos;intestazione non è quella di un&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.</source>
        <translation>L&apos;acquisizione ha il formato %1; questo programma legge fino al %2.</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).</source>
        <translation>I valori dell&apos;acquisizione sono danneggiati (%1 byte).</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (Zeile %1).</source>
        <translation>I valori dell&apos;acquisizione sono danneggiati (riga %1).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1</source>
        <translation>Impossibile continuare a scrivere l&apos;acquisizione per l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1</source>
        <translation>Impossibile leggere l&apos;acquisizione per l&apos;archivio: %1</translation>
    </message>
</context>
<context>
    <name>tRegisterSheet</name>
    <message>
        <source>Seite %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Schaltfeld</source>
        <translation>Stallo</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Condotta gas</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Tratto di condotta idrica</translation>
    </message>
    <message>
        <source>gelöscht</source>
        <translation>eliminato</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corretto dal n. %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corregge il n. %1: %2</translation>
    </message>
    <message>
        <source>Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>L&apos;estratto del registro richiede un&apos;applicazione grafica (anche senza schermo).</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen</source>
        <translation>Documentazione delle apparecchiature SF6</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2</source>
        <translation>Documentazione delle apparecchiature SF6 · creata il %1 · VELK-QVT %2</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen (Anlagenregister)</source>
        <translation>Documentazione delle apparecchiature SF6 (registro impianti)</translation>
    </message>
    <message>
        <source>Das Register enthält keine Anlage.</source>
        <translation>Il registro non contiene impianti.</translation>
    </message>
    <message>
        <source>%1 %2 – Standort %3</source>
        <translation>%1 %2 – sito %3</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Messstelle %1 (Nr. %2)</source>
        <translation>Punto di misura %1 (n. %2)</translation>
    </message>
    <message>
        <source>Leitung, Volumen %1 l, %2</source>
        <translation>Condotta, volume %1 l, %2</translation>
    </message>
    <message>
        <source>Gasraum %1 (Nr. %2)</source>
        <translation>Compartimento gas %1 (n. %2)</translation>
    </message>
    <message>
        <source>Gas %1, Nennfüllmenge %2 kg</source>
        <translation>Gas %1, carica nominale %2 kg</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³</source>
        <translation>Densità di riempimento nominale %1 kg/m³, allarme a %2 kg/m³</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etichetta %1</translation>
    </message>
    <message>
        <source>Gas nachgefüllt und zurückgewonnen</source>
        <translation>Gas rabboccato e recuperato</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Quantità kg</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Bombola</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Inserito da</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>rabboccato</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>recuperato</translation>
    </message>
    <message>
        <source>Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg</source>
        <translation>Totali (voci valide): carica %1 kg, rabboccati %2 kg, recuperati %3 kg</translation>
    </message>
    <message>
        <source>Dichtheitsprüfungen</source>
        <translation>Prove di tenuta</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Tasso di perdita %/anno</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Densità kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>a tenuta</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>non a tenuta</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>N. %1</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Tasso di perdita annuo (%/anno): %1</translation>
    </message>
    <message>
        <source>Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 (gerechnet ab %2, %3 kg/m³)</source>
        <translation>Con l&apos;andamento attuale la densità di allarme sarà presumibilmente raggiunta il %1 (calcolato dal %2, %3 kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Densità di allarme non prevedibile con l&apos;andamento attuale</translation>
    </message>
    <message>
        <source>Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3</source>
        <translation>Giornale dell&apos;archivio alla creazione: voce %1, SHA-256 %2%3</translation>
    </message>
    <message>
        <source> – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN</source>
        <translation> – LA VERIFICA DEL GIORNALE SEGNALA DIFFERENZE</translation>
    </message>
    <message>
        <source>Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; &quot;velk-qvt-cli archive verify&quot; prüft die Kette.</source>
        <translation>Ogni modifica successiva dell&apos;archivio cambia questa somma di controllo o aggiunge nuove voci; &quot;velk-qvt-cli archive verify&quot; verifica la catena.</translation>
    </message>
</context>
<context>
    <name>tSetting</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Auto-Aus</source>
        <translation>Autospegnimento</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Illuminazione del display</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
    <message>
        <source>Benutzereinheit 1</source>
        <translation>Unità utente 1</translation>
    </message>
    <message>
        <source>Benutzereinheit 2</source>
        <translation>Unità utente 2</translation>
    </message>
    <message>
        <source>Benutzereinheit 3</source>
        <translation>Unità utente 3</translation>
    </message>
    <message>
        <source>Haupteinheit</source>
        <translation>Unità principale</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Unità di densità</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Alarm Min.</source>
        <translation>Allarme min.</translation>
    </message>
    <message>
        <source>Alarm Max.</source>
        <translation>Allarme max.</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Dichte Medium</source>
        <translation>Densità del fluido</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Einheit Rate</source>
        <translation>Unità velocità di variazione</translation>
    </message>
    <message>
        <source>Zeit für Mittelwert (s)</source>
        <translation>Tempo di media (s)</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Filtro del display</translation>
    </message>
    <message>
        <source>Zweite Anzeige</source>
        <translation>Secondo display</translation>
    </message>
    <message>
        <source>Stellen der Anzeige</source>
        <translation>Cifre visualizzate</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Spannefaktor</source>
        <translation>Fattore di span</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>N. punto di misura</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Intervallo di registrazione (s)</translation>
    </message>
    <message>
        <source>Log-Dauer</source>
        <translation>Durata della registrazione</translation>
    </message>
    <message>
        <source>Log-Startzeit</source>
        <translation>Inizio della registrazione</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Basso</translation>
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
        <translation>Valori di picco</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Velocità di variazione</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
</context>
<context>
    <name>tSettingTexts</name>
    <message>
        <source>Ein</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>%1, Faktor %2</source>
        <translation>%1, fattore %2</translation>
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
        <translation>%1: &quot;%2&quot; non ha unità</translation>
    </message>
    <message>
        <source>%1 (auf diesem Gerät)</source>
        <translation>%1 (su questo strumento)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl mit oder ohne Einheit</source>
        <translation>%1: &quot;%2&quot; non è un numero con o senza unità</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; hat nicht die Form NAME:FAKTOR</source>
        <translation>%1: &quot;%2&quot; non ha la forma NOME:FATTORE</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; muss 1 bis %3 Zeichen haben (ASCII, ohne Leerzeichen)</source>
        <translation>%1: il nome &quot;%2&quot; deve avere da 1 a %3 caratteri (ASCII, senza spazi)</translation>
    </message>
    <message>
        <source>%1: der Faktor muss größer als 0 sein</source>
        <translation>%1: il fattore deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>%1: die Spanne muss größer als 0 sein</source>
        <translation>%1: lo span deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist weder off noch H:MM:SS</source>
        <translation>%1: &quot;%2&quot; non è né off né H:MM:SS</translation>
    </message>
    <message>
        <source>tag: &quot;%1&quot; darf höchstens 16 Zeichen haben (ASCII)</source>
        <translation>tag: &quot;%1&quot; deve avere al massimo 16 caratteri (ASCII)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl</source>
        <translation>%1: &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist kein Datum der Form yyyy-mm-dd</source>
        <translation>%1: &quot;%2&quot; non è una data nella forma yyyy-mm-dd</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Uhrzeit der Form hh:mm:ss</source>
        <translation>%1: &quot;%2&quot; non è un&apos;ora nella forma hh:mm:ss</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keiner der Werte %3</source>
        <translation>%1: &quot;%2&quot; non è nessuno dei valori %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</source>
        <translation>%1: &quot;%2&quot; non è un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; darf kein &quot;;&quot; enthalten (es trennt die Felder eines Befehls)</source>
        <translation>%1: il nome &quot;%2&quot; non deve contenere &quot;;&quot; (separa i campi di un comando)</translation>
    </message>
    <message>
        <source>%1: %2 %3 liegt außerhalb des Messbereichs des Sensors (%4 bis %5 %3)</source>
        <translation>%1: %2 %3 è fuori dal campo di misura del sensore (da %4 a %5 %3)</translation>
    </message>
    <message>
        <source>tare: &quot;%1&quot; ist weder off, on, WERT noch off oder on mit WERT</source>
        <translation>tare: &quot;%1&quot; non è né off, né on, né VALORE, né off oppure on con VALORE</translation>
    </message>
</context>
<context>
    <name>tSimulation</name>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>Impossibile avviare lo strumento simulato %1: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>Nessun numero di porta COM tra %2 e %3 è libero per lo strumento simulato %1.</translation>
    </message>
    <message>
        <source>Die Druckkurve kann nicht gelesen werden: %1</source>
        <translation>La curva di pressione non può essere letta: %1</translation>
    </message>
</context>
<context>
    <name>tStackedTrend</name>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Differenz %1 − %2</source>
        <translation>Differenza %1 − %2</translation>
    </message>
    <message>
        <source>Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.</source>
        <translation>Con il mouse sulle curve: i valori di tutti gli strumenti in quell&apos;istante.</translation>
    </message>
</context>
<context>
    <name>tStatisticsStep</name>
    <message>
        <source>Kennwerte</source>
        <translation>Valori caratteristici</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Valore iniziale</translation>
    </message>
    <message>
        <source>Endwert</source>
        <translation>Valore finale</translation>
    </message>
    <message>
        <source>Differenz (Ende − Anfang)</source>
        <translation>Differenza (fine − inizio)</translation>
    </message>
    <message>
        <source>Änderung pro Stunde</source>
        <translation>Variazione all&apos;ora</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>– (ein Zeitpunkt)</source>
        <translation>– (un solo istante)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Temperatur Anfang / Ende</source>
        <translation>Temperatura inizio / fine</translation>
    </message>
    <message>
        <source>Temperaturänderung</source>
        <translation>Variazione di temperatura</translation>
    </message>
</context>
<context>
    <name>tTemperaturEinheit</name>
    <message>
        <source>Umrechnung nicht implementiert!</source>
        <translation>Conversione non implementata!</translation>
    </message>
    <message>
        <source>Einheit %1 nicht unterstützt!</source>
        <translation>Unità %1 non supportata!</translation>
    </message>
</context>
<context>
    <name>tTesmo</name>
    <message>
        <source>Firmware-Upload abgebrochen</source>
        <translation>Caricamento del firmware interrotto</translation>
    </message>
    <message>
        <source>Falsche Datenlänge (erwartet = %1, empfangen = %2)</source>
        <translation>Lunghezza dati errata (attesa = %1, ricevuta = %2)</translation>
    </message>
</context>
<context>
    <name>tTestEvaluator</name>
    <message>
        <source>Auswertung eines Logs</source>
        <translation>Valutazione di una registrazione</translation>
    </message>
</context>
<context>
    <name>tTestFigures</name>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Nr. %1 (%2)</source>
        <translation>n. %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <translation>
            <numerusform> e %n altro</numerusform>
            <numerusform> e altri %n</numerusform>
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
        <translation>%1 giorni (%2 h)</translation>
    </message>
    <message>
        <source>Druckprüfung</source>
        <translation>Prova di pressione</translation>
    </message>
    <message>
        <source>Druckabfall</source>
        <translation>Calo di pressione</translation>
    </message>
    <message>
        <source>Erlaubter Druckabfall</source>
        <translation>Calo di pressione consentito</translation>
    </message>
    <message>
        <source>Der Druck stieg um %1</source>
        <translation>La pressione è aumentata di %1</translation>
    </message>
    <message>
        <source>Dichteprüfung</source>
        <translation>Prova di densità</translation>
    </message>
    <message>
        <source>Dichteabfall</source>
        <translation>Calo di densità</translation>
    </message>
    <message>
        <source>Erlaubter Dichteabfall</source>
        <translation>Calo di densità consentito</translation>
    </message>
    <message>
        <source>Die Dichte stieg um %1</source>
        <translation>La densità è aumentata di %1</translation>
    </message>
    <message>
        <source>Prüfung auf Abfall</source>
        <translation>Prova di calo</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Calo</translation>
    </message>
    <message>
        <source>Erlaubter Abfall</source>
        <translation>Calo consentito</translation>
    </message>
    <message>
        <source>Der Wert stieg um %1</source>
        <translation>Il valore è aumentato di %1</translation>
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
        <translation>%1, riga %2, colonna %3: %4</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel „%1“ (bekannt: %2)</source>
        <translation>chiave sconosciuta “%1” (note: %2)</translation>
    </message>
    <message>
        <source>ein Objekt {…} erwartet</source>
        <translation>atteso un oggetto {…}</translation>
    </message>
    <message>
        <source>„%1“: eine Liste […] erwartet</source>
        <translation>“%1”: attesa una lista […]</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Einträge</source>
        <translation>“%1”: al massimo %2 voci</translation>
    </message>
    <message>
        <source>„%1“: ein Text erwartet</source>
        <translation>“%1”: atteso un testo</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Zeichen</source>
        <translation>“%1”: al massimo %2 caratteri</translation>
    </message>
    <message>
        <source>„%1“: ein Text oder {&quot;de&quot;: …, &quot;en&quot;: …} erwartet</source>
        <translation>“%1”: atteso un testo o {&quot;de&quot;: …, &quot;en&quot;: …}</translation>
    </message>
    <message>
        <source>„%1“ ist leer</source>
        <translation>“%1” è vuoto</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl erwartet</source>
        <translation>“%1”: atteso un numero</translation>
    </message>
    <message>
        <source>„%1“: true oder false erwartet</source>
        <translation>“%1”: atteso true o false</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>manca “%1”</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl oder ein Ausdruck erwartet</source>
        <translation>“%1”: atteso un numero o un&apos;espressione</translation>
    </message>
    <message>
        <source>„%1“ kennt den Namen „%2“ nicht (bekannt: %3)</source>
        <translation>“%1” non conosce il nome “%2” (noti: %3)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)</source>
        <translation>“%1” non è un nome (lettere, cifre, _; al massimo 40 caratteri)</translation>
    </message>
    <message>
        <source>der Name „%1“ ist schon vergeben</source>
        <translation>il nome “%1” è già usato</translation>
    </message>
    <message>
        <source>„kind“: number, pressure, choice oder text erwartet, nicht „%1“</source>
        <translation>“kind”: atteso number, pressure, choice o text, non “%1”</translation>
    </message>
    <message>
        <source>„max“ ist kleiner als „min“</source>
        <translation>“max” è minore di “min”</translation>
    </message>
    <message>
        <source>„default“ liegt außerhalb von „min“ und „max“</source>
        <translation>“default” è fuori da “min” e “max”</translation>
    </message>
    <message>
        <source>„choices“ nur bei „kind“: „choice“</source>
        <translation>“choices” solo con “kind”: “choice”</translation>
    </message>
    <message>
        <source>„value“ fehlt</source>
        <translation>manca “value”</translation>
    </message>
    <message>
        <source>eine Auswahl braucht „choices“</source>
        <translation>una scelta richiede “choices”</translation>
    </message>
    <message>
        <source>„default“ ist keiner der Werte von „choices“</source>
        <translation>“default” non è nessuno dei valori di “choices”</translation>
    </message>
    <message>
        <source>„kind“: eines von %1 erwartet, nicht „%2“</source>
        <translation>“kind”: atteso uno tra %1, non “%2”</translation>
    </message>
    <message>
        <source>„from“: start oder maximum erwartet, nicht „%1“</source>
        <translation>“from”: atteso start o maximum, non “%1”</translation>
    </message>
    <message>
        <source>die Phase „%1“ gibt es schon</source>
        <translation>la fase “%1” esiste già</translation>
    </message>
    <message>
        <source>„start“: eines von %1 erwartet, nicht „%2“</source>
        <translation>“start”: atteso uno tra %1, non “%2”</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium der Phase</source>
        <translation>un prolungamento richiede un criterio della fase</translation>
    </message>
    <message>
        <source>„criterion“ fehlt</source>
        <translation>manca “criterion”</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium</source>
        <translation>un prolungamento richiede un criterio</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)</source>
        <translation>%1: %2 byte, più di quanto possa essere un programma di prova (%3 KiB)</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein JSON: %4</source>
        <translation>%1, riga %2, colonna %3: non è JSON: %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in einem Objekt</source>
        <translation>%1, riga %2, colonna %3: la chiave “%4” compare due volte in un oggetto</translation>
    </message>
    <message>
        <source>kein Prüfprogramm (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>non è un programma di prova (manca &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>“formatVersion” deve essere un numero intero da 1 in su</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die Datei geschrieben)</source>
        <translation>la versione di formato %1 è sconosciuta; questo programma legge fino alla %2 (il file è stato scritto da un programma più recente)</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>“id”: lettere minuscole, cifre, . _ -; al massimo 64 caratteri</translation>
    </message>
    <message>
        <source>„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)</source>
        <translation>“%1” non è un&apos;unità di pressione del programma (bar, mbar, Pa, kPa, psi …)</translation>
    </message>
    <message>
        <source>ein Druck als Eingabe braucht „pressureUnit“</source>
        <translation>una pressione come dato inserito richiede “pressureUnit”</translation>
    </message>
    <message>
        <source>die Eingabe „testPressure“ muss ein Druck sein (&quot;kind&quot;: &quot;pressure&quot;)</source>
        <translation>il dato “testPressure” deve essere una pressione (&quot;kind&quot;: &quot;pressure&quot;)</translation>
    </message>
    <message>
        <source>„testPressure“ ist schon eine Eingabe</source>
        <translation>“testPressure” è già un dato inserito</translation>
    </message>
    <message>
        <source>ein Prüfdruck braucht „pressureUnit“</source>
        <translation>una pressione di prova richiede “pressureUnit”</translation>
    </message>
    <message>
        <source>Anforderungen an das Messgerät brauchen „pressureUnit“</source>
        <translation>i requisiti dello strumento di misura richiedono “pressureUnit”</translation>
    </message>
    <message>
        <source>„maxGapSeconds“ muss größer als null sein</source>
        <translation>“maxGapSeconds” deve essere maggiore di zero</translation>
    </message>
    <message>
        <source>ein Prüfprogramm braucht mindestens eine Phase</source>
        <translation>un programma di prova richiede almeno una fase</translation>
    </message>
    <message>
        <source>ein Zieldruck braucht „pressureUnit“</source>
        <translation>una pressione obiettivo richiede “pressureUnit”</translation>
    </message>
    <message>
        <source>„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)</source>
        <translation>“%1” non è un campo del rapporto (%2 o un dato di testo)</translation>
    </message>
</context>
<context>
    <name>tTestProgramLibrary</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: più di %2 file; la cartella non viene letta</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: non leggibile (%2)</translation>
    </message>
</context>
<context>
    <name>tTestProtocol</name>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · creato il %2</translation>
    </message>
    <message>
        <source>Werte des Prüfzeitraums (Schrittweite %1 s)</source>
        <translation>Valori del periodo di prova (passo %1 s)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen Zeitraum.</source>
        <translation>La tabella termina dopo %1 righe; un passo più grande mostra l&apos;intero periodo.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Luogo, data</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Firma %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Rapporto di prova</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Commessa</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Prüfer</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Anlage / Ort</source>
        <translation>Impianto / luogo</translation>
    </message>
    <message>
        <source>Prüfobjekt</source>
        <translation>Oggetto della prova</translation>
    </message>
    <message>
        <source>Messgerät und Log</source>
        <translation>Strumento di misura e registrazione</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Werte im Log</source>
        <translation>Valori nella registrazione</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Misurando</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)</source>
        <translation>Andamento dell&apos;intera registrazione (periodo di prova evidenziato)</translation>
    </message>
    <message>
        <source>Kein ausgewerteter Prüfzeitraum: %1</source>
        <translation>Nessun periodo di prova valutato: %1</translation>
    </message>
    <message>
        <source>Das Protokoll kann nicht gezeichnet werden.</source>
        <translation>Impossibile disegnare il rapporto.</translation>
    </message>
    <message>
        <source>Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>Il rapporto richiede un&apos;applicazione grafica (anche senza schermo).</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Acquisizione dei valori in tempo reale</translation>
    </message>
    <message>
        <source>Kein Nachweis der Daten (siehe „Nachweis der Daten“)</source>
        <translation>Nessuna evidenza dei dati (vedere “Evidenza dei dati”)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei (CSV): %1</source>
        <translation>SHA-256 del file dei valori (CSV): %1</translation>
    </message>
    <message>
        <source>Log-Archiv, Eintrag %1, SHA-256 des Logs: %2</source>
        <translation>Archivio delle registrazioni, voce %1, SHA-256 della registrazione: %2</translation>
    </message>
    <message>
        <source>Nachweis der Daten</source>
        <translation>Evidenza dei dati</translation>
    </message>
    <message>
        <source>Log-Archiv</source>
        <translation>Archivio delle registrazioni</translation>
    </message>
    <message>
        <source>Eintrag %1</source>
        <translation>Voce %1</translation>
    </message>
    <message>
        <source>SHA-256 des Logs</source>
        <translation>SHA-256 della registrazione</translation>
    </message>
    <message>
        <source>Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv geprüft mit „velk-qvt-cli archive verify %1“.</source>
        <translation>Intestazione e valori della registrazione come li ha forniti lo strumento; verificati nell&apos;archivio con “velk-qvt-cli archive verify %1”.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Somma di controllo ricalcolata al passaggio dell&apos;archivio al nuovo formato</translation>
    </message>
    <message>
        <source>Werte-Datei (CSV)</source>
        <translation>File dei valori (CSV)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei</source>
        <translation>SHA-256 del file dei valori</translation>
    </message>
    <message>
        <source>Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit „sha256sum“) muss diesem Wert gleichen.</source>
        <translation>Il file è allegato al rapporto; il suo SHA-256 (calcolato ad es. con “sha256sum”) deve essere uguale a questo valore.</translation>
    </message>
    <message>
        <source>Nachweis</source>
        <translation>Evidenza</translation>
    </message>
    <message>
        <source>Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll geschrieben.</source>
        <translation>Nessuna: la registrazione non è nell&apos;archivio e nessun file dei valori è stato scritto accanto al rapporto.</translation>
    </message>
    <message>
        <source>Unterschrift des Prüfers %1</source>
        <translation>Firma del tecnico %1</translation>
    </message>
    <message>
        <source>Unterschrift des Kunden %1</source>
        <translation>Firma del cliente %1</translation>
    </message>
    <message>
        <source>importiert aus der Datei „%1“</source>
        <translation>importata dal file “%1”</translation>
    </message>
    <message>
        <source>SHA-256 der Datei</source>
        <translation>SHA-256 del file</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)</source>
        <translation>Andamento dell&apos;intera registrazione (fasi evidenziate e numerate)</translation>
    </message>
    <message>
        <source>Seriennummer des Messgeräts</source>
        <translation>Numero di serie dello strumento di misura</translation>
    </message>
    <message>
        <source>Firmware des Messgeräts</source>
        <translation>Firmware dello strumento di misura</translation>
    </message>
    <message>
        <source>Messbereich des Messgeräts</source>
        <translation>Campo di misura dello strumento di misura</translation>
    </message>
    <message>
        <source>Auflösung des Messgeräts</source>
        <translation>Risoluzione dello strumento di misura</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)</source>
        <translation>ultima verifica di taratura %1 (archivio, certificato %2)</translation>
    </message>
    <message>
        <source>nicht bekannt: vom Messgerät nicht gemeldet, keine Kalibrierprüfung im Archiv</source>
        <translation>sconosciuta: non segnalata dallo strumento di misura, nessuna verifica di taratura nell&apos;archivio</translation>
    </message>
</context>
<context>
    <name>tTestSection</name>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Motivazione</translation>
    </message>
    <message>
        <source>BESTANDEN</source>
        <translation>SUPERATA</translation>
    </message>
    <message>
        <source>NICHT BESTANDEN</source>
        <translation>NON SUPERATA</translation>
    </message>
    <message>
        <source>NICHT ENTSCHIEDEN</source>
        <translation>INDETERMINATA</translation>
    </message>
</context>
<context>
    <name>tUncertaintyStep</name>
    <message>
        <source>Die Genauigkeit darf nicht negativ sein.</source>
        <translation>L&apos;accuratezza non deve essere negativa.</translation>
    </message>
    <message>
        <source>Der Umgebungsdruck muss größer als null sein.</source>
        <translation>La pressione ambiente deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Incertezza di misura</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source> (kleinster Schritt der Werte im Log)</source>
        <translation> (passo minimo dei valori nella registrazione)</translation>
    </message>
    <message>
        <source> (aus den Stellen der Werte; sie ändern sich im Log nicht)</source>
        <translation> (dalle cifre dei valori; nella registrazione non cambiano)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuratezza</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Streuung um die Ausgleichsgerade</source>
        <translation>Dispersione attorno alla retta di regressione</translation>
    </message>
    <message>
        <source>Unsicherheit der Differenz</source>
        <translation>Incertezza della differenza</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Annahmen</source>
        <translation>Ipotesi</translation>
    </message>
    <message>
        <source>Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können (± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2.</source>
        <translation>risoluzione come distribuzione rettangolare larga un passo (u = passo/√12), accuratezza come distribuzione rettangolare ± a (u = a/√3), ciascuna all&apos;inizio e alla fine in modo indipendente; dispersione come deviazione standard dei valori attorno alla retta di regressione; per una velocità di variazione, la risoluzione come distribuzione rettangolare della massima pendenza che mezzi passi possono dare a una retta di regressione (± 1,5 passi / durata); incertezza estesa U = k · u con k = 2.</translation>
    </message>
    <message>
        <source>Die Auflösung muss größer als null sein.</source>
        <translation>La risoluzione deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source> (angegeben)</source>
        <translation> (indicata)</translation>
    </message>
</context>
<context>
    <name>tVerbindungsaufbau</name>
    <message>
        <source>Verbinden</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocità in baud</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Senza fili</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Nessun dispositivo selezionato!</translation>
    </message>
</context>
<context>
    <name>tVorla_KnowHow</name>
    <message>
        <source>Die Firmwaredatei enthält keine Daten</source>
        <translation>Il file del firmware non contiene dati</translation>
    </message>
    <message>
        <source>Die Firmwaredatei ist unvollständig: Adresse %1 fehlt</source>
        <translation>Il file del firmware è incompleto: manca l&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Updates</source>
        <translation>Errore nell&apos;inizializzazione dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen der Firmwaredatei</source>
        <translation>Errore nel caricamento del file del firmware</translation>
    </message>
    <message>
        <source>Firmwareupdate abgebrochen</source>
        <translation>Aggiornamento del firmware interrotto</translation>
    </message>
</context>
<context>
    <name>tWorkbook</name>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Impossibile scrivere la cartella di lavoro &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Sie ist schon abgeschlossen.</source>
        <translation>È già chiusa.</translation>
    </message>
    <message>
        <source>Das Blatt &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>Impossibile creare il foglio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sie ist beim Schreiben unvollständig geblieben (%1); ist der Datenträger voll?</source>
        <translation>È rimasta incompleta durante la scrittura (%1); il supporto dati è pieno?</translation>
    </message>
</context>
<context>
    <name>tWorkplaceInstrument</name>
    <message>
        <source>nicht gestartet</source>
        <translation>non avviato</translation>
    </message>
    <message>
        <source>verbindet</source>
        <translation>connessione in corso</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connesso</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>muto</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>riconnessione in corso</translation>
    </message>
    <message>
        <source>in der Konfiguration</source>
        <translation>nella sua finestra di configurazione</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>fermato</translation>
    </message>
</context>
<context>
    <name>tWorkplaceModel</name>
    <message>
        <source>stumm seit %1</source>
        <translation>muto dalle %1</translation>
    </message>
    <message>
        <source>weg seit %1, verbindet erneut</source>
        <translation>assente dalle %1, riconnessione in corso</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>riconnessione in corso</translation>
    </message>
    <message>
        <source>keine Uhr</source>
        <translation>nessun orologio</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Scarto dell&apos;orologio</translation>
    </message>
</context>
</TS>
