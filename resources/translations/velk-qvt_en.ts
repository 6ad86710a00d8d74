<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ConfigFrames</name>
    <message>
        <source>COM%1, %2 Baud</source>
        <translation>COM%1, %2 baud</translation>
    </message>
</context>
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
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>The configuration pages for this instrument follow with a later version of the program.</translation>
    </message>
</context>
<context>
    <name>TfrmDeviceConfig</name>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the running transfer?</translation>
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
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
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
        <source>Die Geräte %1 werden über Bluetooth verbunden. Die Bluetooth-Gerätefamilien folgen mit einer späteren Version des Programms.</source>
        <translation>%1 instruments are connected over Bluetooth. The Bluetooth instrument families follow with a later version of the program.</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>EN</translation>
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
    <name>tSimulation</name>
    <message>
        <source>Die simulierten Geräte sind in dieser Version des Programms nicht enthalten.</source>
        <translation>The simulated instruments are not part of this version of the program.</translation>
    </message>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>The simulated instrument %1 cannot be started: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>No COM port number between %2 and %3 is free for the simulated instrument %1.</translation>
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
</TS>
