<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ProfileDialogs</name>
    <message>
        <source>unverändert</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>vom Gerät abgelehnt</source>
        <translation>odrzucone przez przyrząd</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>von Modell oder Firmware nicht angeboten</source>
        <translation>nieobsługiwane przez ten model lub firmware</translation>
    </message>
    <message>
        <source>durch Schreibschutz gesperrt</source>
        <translation>zablokowane przez ochronę przed zapisem</translation>
    </message>
    <message>
        <source>vom Gerät so nicht übernehmbar</source>
        <translation>nieprzyjmowane przez ten przyrząd</translation>
    </message>
    <message>
        <source>unbekannte Einstellung, übersprungen</source>
        <translation>nieznane ustawienie, pominięte</translation>
    </message>
    <message>
        <source>nicht angehakt</source>
        <translation>niezaznaczone</translation>
    </message>
    <message>
        <source>nicht geschrieben, das Gerät antwortet nicht</source>
        <translation>nie zapisano, przyrząd nie odpowiada</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>Der Ordner %1 für Zwischendateien kann nicht angelegt werden.</source>
        <translation>Nie można utworzyć folderu %1 na pliki pośrednie.</translation>
    </message>
    <message>
        <source>In %1 kann keine Zwischendatei angelegt werden: %2</source>
        <translation>Nie można utworzyć pliku pośredniego w %1: %2</translation>
    </message>
</context>
<context>
    <name>TBluetoothMonitor</name>
    <message>
        <source>Wireless Monitor</source>
        <translation>Monitor bezprzewodowy</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Szukaj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Nie wybrano urządzenia!</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 konnte nicht aufgehoben werden.</source>
        <translation>Nie udało się usunąć parowania z %1.</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Klasyczne</translation>
    </message>
    <message>
        <source>Low Energy</source>
        <translation>Low Energy</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Pairing herstellen</source>
        <translation>Sparuj</translation>
    </message>
    <message>
        <source>Pairing aufheben</source>
        <translation>Usuń parowanie</translation>
    </message>
</context>
<context>
    <name>TdlgCalibration</name>
    <message>
        <source>Kalibrierung prüfen</source>
        <translation>Sprawdź wzorcowanie</translation>
    </message>
    <message>
        <source>Ablauf und Referenz</source>
        <translation>Sekwencja i wzorzec</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Referenz (Typ)</source>
        <translation>Wzorzec (typ)</translation>
    </message>
    <message>
        <source>Seriennummer der Referenz</source>
        <translation>Numer seryjny wzorca</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Świadectwo wzorcowania wzorca</translation>
    </message>
    <message>
        <source>Messunsicherheit der Referenz (k = 2)</source>
        <translation>Niepewność wzorca (k = 2)</translation>
    </message>
    <message>
        <source>Toleranz (±)</source>
        <translation>Tolerancja (±)</translation>
    </message>
    <message>
        <source>Schutzband der Messunsicherheit</source>
        <translation>Pasmo ochronne niepewności</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Zleceniodawca</translation>
    </message>
    <message>
        <source>Durchführung</source>
        <translation>Wykonanie</translation>
    </message>
    <message>
        <source>Ablauf wählen und starten.</source>
        <translation>Wybierz sekwencję i rozpocznij.</translation>
    </message>
    <message>
        <source>Wert der Referenz</source>
        <translation>Wartość wzorca</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Przyjmij</translation>
    </message>
    <message>
        <source>Prüfpunkt</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Prüfling</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Abw. auf</source>
        <translation>Błąd w górę</translation>
    </message>
    <message>
        <source>Abw. ab</source>
        <translation>Błąd w dół</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Histereza</translation>
    </message>
    <message>
        <source>U (k = 2)</source>
        <translation>U (k = 2)</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Prz&amp;erwij</translation>
    </message>
    <message>
        <source>&amp;Justieren…</source>
        <translation>&amp;Adiustuj…</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Zapisz świadectwo wzorcowania…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne</source>
        <translation>%1 %2, zakres pomiarowy %3 … %4 %5, dokładność %6 % zakresu</translation>
    </message>
    <message>
        <source>Das Gerät antwortet nicht: %1</source>
        <translation>Przyrząd nie odpowiada: %1</translation>
    </message>
    <message>
        <source>Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?</source>
        <translation>Odczyty tego sprawdzenia nie są zapisane. Zamknąć mimo to?</translation>
    </message>
    <message>
        <source>Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, Messunsicherheit) angeben.</source>
        <translation>Podaj sekwencję, tolerancję i wzorzec (typ, numer seryjny, świadectwo wzorcowania, niepewność).</translation>
    </message>
    <message>
        <source>Eine neue Prüfung beginnen?</source>
        <translation>Rozpocząć nowe sprawdzenie?</translation>
    </message>
    <message>
        <source>Die laufende Prüfung abbrechen?</source>
        <translation>Przerwać trwające sprawdzenie?</translation>
    </message>
    <message>
        <source>Keine Antwort: %1</source>
        <translation>Brak odpowiedzi: %1</translation>
    </message>
    <message>
        <source>Prüfling: %1 %2 · %3 °C</source>
        <translation>Przyrząd: %1 %2 · %3 °C</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Przerwano.</translation>
    </message>
    <message>
        <source>Ablauf beendet.</source>
        <translation>Sekwencja zakończona.</translation>
    </message>
    <message>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <source>Nach Justage</source>
        <translation>Po adiustacji</translation>
    </message>
    <message>
        <source>Bei Eingang</source>
        <translation>Przy przyjęciu</translation>
    </message>
    <message>
        <source>Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.</source>
        <translation>Adiustacja (przesunięcie %1 %2, współczynnik zakresu %3) pozostawiłaby najwyżej %4 %2 błędu.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 schreiben?

Offset: %3 → %4 %5
Spanne: %6 → %7

Die bisherigen Werte bleiben im Log-Archiv, die Justage kann zurückgenommen werden.</source>
        <translation>Zapisać adiustację %1 %2?

Przesunięcie: %3 → %4 %5
Współczynnik zakresu: %6 → %7

Dotychczasowe wartości pozostają w archiwum rejestrów; adiustację można cofnąć.</translation>
    </message>
    <message>
        <source>nicht bestätigt</source>
        <translation>niepotwierdzone</translation>
    </message>
    <message>
        <source>Die Justage konnte nicht geschrieben werden: %1</source>
        <translation>Nie udało się zapisać adiustacji: %1</translation>
    </message>
    <message>
        <source>Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten.</source>
        <translation>Adiustacja zapisana. Teraz rozpocznij sprawdzenie po adiustacji (as left).</translation>
    </message>
    <message>
        <source>„As left“ &amp;starten</source>
        <translation>&amp;Rozpocznij „as left”</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Zapisz świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Kalibrierschein konnte nicht gespeichert werden: %1</source>
        <translation>Nie udało się zapisać świadectwa wzorcowania: %1</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert.</source>
        <translation>Świadectwo wzorcowania %1 zapisane.</translation>
    </message>
    <message>
        <source>Werte eingeben</source>
        <translation>Wartości wpisywane</translation>
    </message>
    <message>
        <source>Zweites Gerät</source>
        <translation>Drugi przyrząd</translation>
    </message>
    <message>
        <source>Referenzgerät &amp;wählen…</source>
        <translation>&amp;Wybierz przyrząd wzorcowy…</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> dni</translation>
    </message>
    <message>
        <source>Kalibrierintervall</source>
        <translation>Okres między wzorcowaniami</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Historia…</translation>
    </message>
    <message>
        <source>Bitte Ablauf und Toleranz angeben.</source>
        <translation>Podaj sekwencję i tolerancję.</translation>
    </message>
    <message>
        <source>Bitte das Referenzgerät wählen.</source>
        <translation>Wybierz przyrząd wzorcowy.</translation>
    </message>
    <message>
        <source>Referenz %1 %2: %3</source>
        <translation>Wzorzec %1 %2: %3</translation>
    </message>
    <message>
        <source>Die Referenz antwortet nicht: %1</source>
        <translation>Wzorzec nie odpowiada: %1</translation>
    </message>
    <message>
        <source> · Referenz: %1 %2</source>
        <translation> · Wzorzec: %1 %2</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Ochrona przed zapisem</translation>
    </message>
    <message>
        <source>Die Justage ist schreibgeschützt. Bitte die PIN eingeben:</source>
        <translation>Adiustacja jest chroniona przed zapisem. Wpisz PIN:</translation>
    </message>
    <message>
        <source>Keine PIN eingegeben: nichts geschrieben.</source>
        <translation>Nie wpisano PIN-u: nic nie zapisano.</translation>
    </message>
    <message>
        <source>aus der Genauigkeit</source>
        <translation>z jego dokładności</translation>
    </message>
    <message>
        <source>Das Referenzgerät antwortet nicht: %1</source>
        <translation>Przyrząd wzorcowy nie odpowiada: %1</translation>
    </message>
    <message>
        <source>Das Referenzgerät ist der Prüfling selbst.</source>
        <translation>Przyrząd wzorcowy jest samym przyrządem wzorcowanym.</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7</source>
        <translation>%1 %2, zakres pomiarowy %3 … %4 %5, dokładność %6 %, wzorcowany %7</translation>
    </message>
    <message>
        <source>(nicht angegeben)</source>
        <translation>(nie podano)</translation>
    </message>
    <message>
        <source>Referenzgerät wählen</source>
        <translation>Wybierz przyrząd wzorcowy</translation>
    </message>
    <message>
        <source>Tesmo am Anschluss:</source>
        <translation>Tesmo na porcie:</translation>
    </message>
    <message>
        <source>&amp;Drahtloses Gerät…</source>
        <translation>Przyrząd &amp;bezprzewodowy…</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Historia wzorcowań %1 %2</translation>
    </message>
    <message>
        <source>Justage &amp;zurücknehmen…</source>
        <translation>&amp;Cofnij adiustację…</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierung dieses Geräts.</source>
        <translation>Archiwum rejestrów nie zawiera wzorcowania tego przyrządu.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.</source>
        <translation>Wzorcowanie %1 nie zapisało przesunięcia w jednostce ciśnienia.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?

Offset: %4 → %5 %6
Spanne: %7 → %8</source>
        <translation>Przywrócić adiustację, którą %1 %2 miał przed wzorcowaniem %3?

Przesunięcie: %4 → %5 %6
Współczynnik zakresu: %7 → %8</translation>
    </message>
    <message>
        <source>Zurückgeschrieben: Offset %1 %2, Spanne %3.</source>
        <translation>Przywrócono: przesunięcie %1 %2, współczynnik zakresu %3.</translation>
    </message>
</context>
<context>
    <name>TdlgProfileApply</name>
    <message>
        <source>Profil anwenden</source>
        <translation>Zastosuj profil</translation>
    </message>
    <message>
        <source>Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in dieser Reihenfolge geschrieben und zurückgelesen.</source>
        <translation>Profil %1 (%2 %3, zapisany z przyrządu %4). Zaznaczone ustawienia są zapisywane w tej kolejności i odczytywane ponownie.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.</source>
        <translation>Przyrząd jest zgodny z profilem; nie ma nic do zapisania.</translation>
    </message>
    <message>
        <source>%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.</source>
        <translation>Na przyrządzie obowiązuje teraz %1 z %2 ustawień profilu; %3 nie.</translation>
    </message>
    <message>
        <source>Abweichende Einstellungen: %1</source>
        <translation>Różniące się ustawienia: %1</translation>
    </message>
</context>
<context>
    <name>TdlgProfileSave</name>
    <message>
        <source>Profil speichern</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und Uhrzeit gehören nicht ins Profil.</source>
        <translation>Ustawienia przyrządu (numer seryjny %1). Kody PIN, numer seryjny, data i godzina nie należą do profilu.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Die Justage gehört zu einem einzelnen Sensor.</source>
        <translation>Adiustacja dotyczy jednego czujnika.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Nie udało się zapisać profilu.</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profile (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Zapisz…</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Justage (%1 und %2) mitspeichern</source>
        <translation>Dołącz &amp;adiustację (%1 i %2)</translation>
    </message>
    <message>
        <source>%1 mitspeichern</source>
        <translation>Dołącz %1</translation>
    </message>
    <message>
        <source>Sie benennt die Messstelle eines einzelnen Geräts.</source>
        <translation>Określa punkt pomiarowy jednego przyrządu.</translation>
    </message>
</context>
<context>
    <name>TfrmArchive</name>
    <message>
        <source>Der Log kann nicht gezeigt werden: %1</source>
        <translation>Nie można wyświetlić logu: %1</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Log %3</source>
        <translation>Archiwum – %1 %2 – log %3</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht verfügbar: %1</source>
        <translation>Archiwum jest niedostępne: %1</translation>
    </message>
    <message>
        <source>%1 von %2 gespeicherten Logs</source>
        <translation>%1 z %2 zapisanych logów</translation>
    </message>
    <message>
        <source>Der Log ist nicht mehr im Archiv.</source>
        <translation>Logu nie ma już w archiwum.</translation>
    </message>
    <message>
        <source>Ordner für die CSV-Dateien wählen</source>
        <translation>Wybierz folder na pliki CSV</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 już istnieje.
Zastąpić plik?</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit</source>
        <translation>Szukaj: przyrząd, numer seryjny, punkt pomiarowy, nazwa logu, jednostka</translation>
    </message>
    <message>
        <source>Alle Geräte</source>
        <translation>Wszystkie przyrządy</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>CSV-Dateien geschrieben: %1, im Ordner %2</source>
        <translation>Zapisano pliki CSV: %1, w folderze %2</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Aufzeichnung vom %3</source>
        <translation>Archiwum – %1 %2 – zapis z %3</translation>
    </message>
    <message>
        <source>Archiviert vom</source>
        <translation>Zarchiwizowano od</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Archiwum jest wyłączone.</translation>
    </message>
    <message>
        <source>Das Archiv wird gelesen …</source>
        <translation>Odczyt archiwum …</translation>
    </message>
    <message>
        <source>Log %1: nicht mehr im Archiv (inzwischen gelöscht)</source>
        <translation>Log %1: nie ma go już w archiwum (w międzyczasie usunięty)</translation>
    </message>
    <message>
        <source>CSV-Datei speichern</source>
        <translation>Zapisz plik CSV</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… i jeszcze %1</translation>
    </message>
    <message>
        <source>Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.</source>
        <translation>Log jest uszkodzony: %1. Nie jest wyświetlany jako dane pomiarowe.</translation>
    </message>
    <message>
        <source>%1: beschädigt (%2), nicht geschrieben</source>
        <translation>%1: uszkodzony (%2), nie zapisano</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Das Archiv ist gerade beschäftigt.</source>
        <translation>Archiwum jest w tej chwili zajęte.</translation>
    </message>
    <message>
        <source>Diese Werte sind schon im Archiv (ID %1).</source>
        <translation>Te wartości są już w archiwum (ID %1).</translation>
    </message>
    <message>
        <source>Importiert: %1 (ID %2)</source>
        <translation>Zaimportowano: %1 (ID %2)</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>Pliki CSV i tekstowe (*.csv *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?</source>
        <translation>Plik nie podaje jednostki. W jakiej jednostce są jego wartości?</translation>
    </message>
    <message>
        <source>Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):</source>
        <translation>Numer seryjny rejestratora do protokołu z próby (puste: nieznany):</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht importiert: %1</source>
        <translation>Plik nie został zaimportowany: %1</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses Programms als Log ins Archiv übernehmen</source>
        <translation>Przejmij do archiwum jako log wartości innego rejestratora (czas;ciśnienie[;temperatura]) lub plik CSV tego programu</translation>
    </message>
    <message>
        <source>Archiv – Import „%1“</source>
        <translation>Archiwum – import „%1”</translation>
    </message>
    <message>
        <source>Archiv – %1 – Import „%2“</source>
        <translation>Archiwum – %1 – import „%2”</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Skoroszyty Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Archiv-Export %1</source>
        <translation>Eksport archiwum %1</translation>
    </message>
    <message>
        <source>Arbeitsmappe speichern</source>
        <translation>Zapisz skoroszyt</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsmappen wählen</source>
        <translation>Wybierz folder na skoroszyty</translation>
    </message>
    <message>
        <source>%1 Logs in die Arbeitsmappe %2 geschrieben</source>
        <translation>Zapisano logi (%1) w skoroszycie %2</translation>
    </message>
    <message>
        <source>Arbeitsmappen geschrieben: %1, im Ordner %2</source>
        <translation>Zapisano skoroszyty: %1, w folderze %2</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern</source>
        <translation>Zapisz wybrane logi jako pliki CSV lub skoroszyty Excel</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals fehlt: Einträge wurden entfernt</source>
        <translation>Brak wpisu %1 dziennika: wpisy zostały usunięte</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals wurde verändert</source>
        <translation>Wpis %1 dziennika został zmieniony</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder unterbrochen</source>
        <translation>Wpis %1 dziennika nie następuje po poprzednim: łańcuch został przestawiony lub przerwany</translation>
    </message>
    <message>
        <source>%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt</source>
        <translation>%1 nr %2 został zmieniony, odkąd wpis %3 dziennika go odnotował</translation>
    </message>
    <message>
        <source>%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt</source>
        <translation>Brak: %1 nr %2, odnotowany we wpisie %3 dziennika</translation>
    </message>
    <message>
        <source>%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben</source>
        <translation>%1 nr %2 nie występuje w żadnym wpisie dziennika: zapisany z pominięciem programu</translation>
    </message>
    <message>
        <source>%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme</source>
        <translation>%1 nr %2: przechowywany plik nie zgadza się już ze swoją sumą kontrolną</translation>
    </message>
    <message>
        <source>Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4</source>
        <translation>Dziennik: %1 wpisów od %2, bez luk; ostatni wpis %3, SHA-256 %4</translation>
    </message>
    <message>
        <source>Journal unterbrochen: %1</source>
        <translation>Dziennik przerwany: %1</translation>
    </message>
    <message numerus="yes">
        <source>(und %n weitere Abweichung(en))</source>
        <translation>
            <numerusform>(i jeszcze %n różnica)</numerusform>
            <numerusform>(i jeszcze %n różnice)</numerusform>
            <numerusform>(i jeszcze %n różnic)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 aus dem Archiv löschen?</source>
        <translation>Usunąć %1 z archiwum?</translation>
    </message>
    <message>
        <source>Diese %1 Logs aus dem Archiv löschen?</source>
        <translation>Usunąć te logi (%1) z archiwum?</translation>
    </message>
    <message>
        <source>Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie wann und warum gelöscht hat.</source>
        <translation>Usunięte logi znikają z list, ale pozostają zapisane; dziennik odnotowuje, kto, kiedy i dlaczego je usunął.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Powód usunięcia (odnotowywany w dzienniku):</translation>
    </message>
    <message numerus="yes">
        <source>%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>
            <numerusform>%n z logów zarchiwizowano mniej niż %1 lat temu i musi być przechowywany dla urzędu. Usunąć mimo to?</numerusform>
            <numerusform>%n z logów zarchiwizowano mniej niż %1 lat temu i muszą być przechowywane dla urzędu. Usunąć mimo to?</numerusform>
            <numerusform>%n z logów zarchiwizowano mniej niż %1 lat temu i muszą być przechowywane dla urzędu. Usunąć mimo to?</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Messstelle</source>
        <translation>brak punktu pomiarowego</translation>
    </message>
    <message>
        <source>Messstelle zuordnen</source>
        <translation>Przypisz punkt pomiarowy</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message numerus="yes">
        <source>%n Log(s) zugeordnet</source>
        <translation>
            <numerusform>Przypisano %n log</numerusform>
            <numerusform>Przypisano %n logi</numerusform>
            <numerusform>Przypisano %n logów</numerusform>
        </translation>
    </message>
    <message>
        <source>Messstelle zuordnen…</source>
        <translation>Przypisz punkt pomiarowy…</translation>
    </message>
    <message>
        <source>Anlagenregister…</source>
        <translation>Rejestr urządzeń…</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>%1: beschädigt – nicht gezeigt</source>
        <translation>%1: uszkodzony – nie pokazano</translation>
    </message>
    <message>
        <source>%1: ohne Datum – ab dem Anfang der Achse gezeigt</source>
        <translation>%1: bez dat – pokazany od początku osi</translation>
    </message>
    <message>
        <source>%1: Uhrabweichung unbekannt – nicht verschoben</source>
        <translation>%1: odchyłka zegara nieznana – nie przesunięto</translation>
    </message>
    <message>
        <source>%1: von der Uhr des Computers gestempelt</source>
        <translation>%1: znaczniki czasu z zegara komputera</translation>
    </message>
    <message>
        <source>%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben</source>
        <translation>%1: zegar urządzenia %2 s względem komputera – przesunięto o %3 s</translation>
    </message>
    <message>
        <source>Archiv – Logs auf einer Zeitachse</source>
        <translation>Archiwum – logi na jednej osi czasu</translation>
    </message>
    <message>
        <source>Auf einer Zeitachse</source>
        <translation>Na jednej osi czasu</translation>
    </message>
    <message>
        <source>Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts verschoben</source>
        <translation>Pokaż wybrane logi na jednym wykresie, każdy przesunięty o odchyłkę zegara swojego urządzenia</translation>
    </message>
    <message>
        <source>Kalibrierungen…</source>
        <translation>Wzorcowania…</translation>
    </message>
</context>
<context>
    <name>TfrmArchiveSettings</name>
    <message>
        <source>Archiv-Speicherort</source>
        <translation>Lokalizacja archiwum</translation>
    </message>
    <message>
        <source>Standarddatei: %1</source>
        <translation>Plik domyślny: %1</translation>
    </message>
    <message>
        <source>Andere Datei (SQLite):</source>
        <translation>Inny plik (SQLite):</translation>
    </message>
    <message>
        <source>Durchsuchen…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>PostgreSQL-Server:</source>
        <translation>Serwer PostgreSQL:</translation>
    </message>
    <message>
        <source>Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder aus PGPASSWORD.</source>
        <translation>Hasła nie podaje się tutaj: pochodzi z pliku haseł PostgreSQL (~/.pgpass) lub z PGPASSWORD.</translation>
    </message>
    <message>
        <source>Kein Archiv (heruntergeladene Logs werden nicht gespeichert)</source>
        <translation>Bez archiwum (pobrane logi nie są zachowywane)</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, solange sie gesetzt ist.</source>
        <translation>Ustawiona jest zmienna środowiskowa VELKQVT_ARCHIVE; dopóki jest ustawiona, to ona określa archiwum.</translation>
    </message>
    <message>
        <source>Archivdatei wählen</source>
        <translation>Wybierz plik archiwum</translation>
    </message>
    <message>
        <source>Archivdateien (*.sqlite);;Alle Dateien (*)</source>
        <translation>Pliki archiwum (*.sqlite);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Kein Archiv: heruntergeladene Logs werden nicht gespeichert.</source>
        <translation>Bez archiwum: pobrane logi nie są zachowywane.</translation>
    </message>
    <message>
        <source>Bitte eine Datei angeben.</source>
        <translation>Podaj plik.</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht gespeichert werden.</source>
        <translation>Nie udało się zapisać ustawienia.</translation>
    </message>
    <message>
        <source>In Ordnung. Logs im Archiv: %1</source>
        <translation>W porządku. Logi w archiwum: %1</translation>
    </message>
    <message>
        <source>postgresql://benutzer@server:5432/datenbank</source>
        <translation>postgresql://użytkownik@serwer:5432/baza</translation>
    </message>
    <message>
        <source>Das Archiv wird geprüft …</source>
        <translation>Sprawdzanie archiwum …</translation>
    </message>
</context>
<context>
    <name>TfrmCalibrations</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Archiwum jest wyłączone.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Letzte Prüfung</source>
        <translation>Ostatnie sprawdzenie</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Największy błąd przy przyjęciu</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>%1 – überfällig</source>
        <translation>%1 – po terminie</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierprüfung.</source>
        <translation>Archiwum rejestrów nie zawiera sprawdzeń wzorcowania.</translation>
    </message>
    <message>
        <source>Geräte mit Kalibrierprüfung: %1 · überfällig: %2</source>
        <translation>Przyrządy ze sprawdzeniem wzorcowania: %1 · po terminie: %2</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Historia wzorcowań %1 %2</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Zapisz świadectwo wzorcowania…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Das Archiv enthält diese Kalibrierung nicht mehr.</source>
        <translation>Archiwum nie zawiera już tego wzorcowania.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).</source>
        <translation>Wzorcowanie %1 nie jest już tym, co zapisano (zmieniony zapis lub świadectwo).</translation>
    </message>
    <message>
        <source>Kalibrierschein %1</source>
        <translation>Świadectwo wzorcowania %1</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Zapisz świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)</source>
        <translation>Świadectwo wzorcowania %1 zapisane: %2 (SHA-256 %3)</translation>
    </message>
    <message>
        <source>Kalibrierungen</source>
        <translation>Wzorcowania</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Historia…</translation>
    </message>
</context>
<context>
    <name>TfrmConfigInstrument</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>Przyrząd nie odpowiada.</translation>
    </message>
    <message>
        <source>Fehler beim Ausschalten.</source>
        <translation>Błąd podczas wyłączania.</translation>
    </message>
    <message>
        <source>Upload ... %1 %</source>
        <translation>Przesyłanie ... %1 %</translation>
    </message>
    <message>
        <source>Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.</source>
        <translation>Zmiany zaznaczone na czerwono nie zostały jeszcze zapisane w przyrządzie.</translation>
    </message>
    <message>
        <source>Log %1 wurde heruntergeladen, aber nicht exportiert.</source>
        <translation>Log %1 został pobrany, ale nie wyeksportowany.</translation>
    </message>
    <message>
        <source>Soll das Gerät ausgeschaltet werden?
Die Verbindung wird dabei beendet.</source>
        <translation>Wyłączyć przyrząd?
Połączenie zostanie przy tym zakończone.</translation>
    </message>
    <message>
        <source>Gespeicherte Logs im Gerät: %1.</source>
        <translation>Logi zapisane w przyrządzie: %1.</translation>
    </message>
    <message>
        <source>Im Gerät können Logs gespeichert sein.</source>
        <translation>W przyrządzie mogą być zapisane logi.</translation>
    </message>
    <message>
        <source>Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite Logger heruntergeladen werden?</source>
        <translation>Mogą zostać utracone podczas aktualizacji firmware. Czy najpierw pobrać je na stronie Rejestrator?</translation>
    </message>
    <message>
        <source>Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?
Die im Gerät gespeicherten Logs können dabei verloren gehen.</source>
        <translation>Zaktualizować firmware przyrządu z wersji %1 do wersji %2?
Logi zapisane w przyrządzie mogą przy tym zostać utracone.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden</source>
        <translation>Zapisz ustawienia jako profil lub zastosuj profil do przyrządu</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gelesen werden.</source>
        <translation>Nie udało się odczytać profilu.</translation>
    </message>
    <message>
        <source>Profil anwenden</source>
        <translation>Zastosuj profil</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profile (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Das Profil kann auf dieses Gerät nicht angewendet werden.</source>
        <translation>Tego profilu nie można zastosować do tego przyrządu.</translation>
    </message>
    <message>
        <source>Profil &amp;speichern…</source>
        <translation>&amp;Zapisz profil…</translation>
    </message>
    <message>
        <source>Profil &amp;anwenden…</source>
        <translation>Z&amp;astosuj profil…</translation>
    </message>
    <message>
        <source>Das Gerät misst gerade %1.
Dieser Wert wird als Null übernommen: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Auf Null zurücksetzen?</source>
        <translation>Przyrząd mierzy teraz %1.
Ta wartość zostanie przyjęta jako zero: wszystkie kolejne wartości zmierzone i logi pokażą o %1 mniej.

Wyzerować?</translation>
    </message>
    <message>
        <source>Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Tara einschalten?</source>
        <translation>Z tarą %1 liczy się jako zero: wszystkie kolejne wartości zmierzone i logi pokażą o %1 mniej.

Włączyć tarę?</translation>
    </message>
    <message>
        <source>Die neue Tara wurde nicht bestätigt; nichts geschrieben.</source>
        <translation>Nowa tara nie została potwierdzona; nic nie zapisano.</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung prüfen…</source>
        <translation>&amp;Sprawdź wzorcowanie…</translation>
    </message>
    <message>
        <source>Prüfung durchführen…</source>
        <translation>Przeprowadź próbę…</translation>
    </message>
    <message>
        <source>Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser Seite durchführen: geführt, mit Protokoll</source>
        <translation>Przeprowadzić próbę ciśnieniową lub szczelności według programu próby z wartościami zmierzonymi z tej strony: z prowadzeniem, z protokołem</translation>
    </message>
    <message>
        <source>Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen</source>
        <translation>Sprawdzić przyrząd względem wzorca, adiustować go i wystawić świadectwo wzorcowania</translation>
    </message>
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>Strony konfiguracji tego przyrządu pojawią się w jednej z kolejnych wersji programu.</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmo</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Wyłącz przyrząd</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Czujnik</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Rozpocznij przesyłanie</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Po aktualizacji uruchom ponownie przyrząd i połącz się ponownie.</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden.</source>
        <translation>Błąd połączenia.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Firmware jest aktualny.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>Aktualizacja firmware jest obsługiwana od wersji %1. Skontaktuj się ze swoim dystrybutorem.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird gewartet, bis sie endet (höchstens %2 min).</source>
        <translation>Przyrząd na %1 wciąż wysyła wcześniejszą transmisję (przerwane pobieranie). Oczekiwanie na jej zakończenie (najwyżej %2 min).</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Informacje o przyrządzie</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Nazwa przyrządu</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Wersja FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Wersja HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Wewnętrzne numery seryjne</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Czas pracy (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Ochrona przed zapisem</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Zmień PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Przycisk Zero wyłączony</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Przycisk Menu wyłączony</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Wartości zmierzone</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Wyzeruj ciśnienie</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Szczyt min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Zeruj wartości szczytowe</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Szczyt maks.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Wartość tary</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adiustacja</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Jednostki użytkownika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Współczynnik</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorla</name>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Czujnik</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Rozpocznij przesyłanie</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Wyłącz przyrząd</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Błąd połączenia. Sprawdź, czy tryb bezprzewodowy jest włączony w przyrządzie i czy przyrząd jest w zasięgu.</translation>
    </message>
    <message>
        <source>Die Firmware-Versionen können nicht verglichen werden.</source>
        <translation>Nie można porównać wersji firmware.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>Aktualizacja firmware jest obsługiwana od wersji %1. Skontaktuj się ze swoim dystrybutorem.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Firmware jest aktualny.</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Po aktualizacji uruchom ponownie przyrząd i połącz się ponownie.</translation>
    </message>
    <message>
        <source>Batterieladung zu niedrig, muss mindestens %1 % betragen.</source>
        <translation>Zbyt niski poziom naładowania baterii, musi wynosić co najmniej %1 %.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Upload abgeschlossen</source>
        <translation>Przesyłanie zakończone</translation>
    </message>
    <message>
        <source>Keine Verbindung: der Pairing Code wurde abgelehnt.</source>
        <translation>Brak połączenia: kod parowania został odrzucony.</translation>
    </message>
    <message>
        <source>Keine Verbindung.</source>
        <translation>Brak połączenia.</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Gęstość SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Ciśnienie SF6</translation>
    </message>
    <message>
        <source>Pairing-Fehler</source>
        <translation>Błąd parowania</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Błąd połączenia</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Informacje o przyrządzie</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Nazwa przyrządu</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Wersja FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Wersja HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Wewnętrzne numery seryjne</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Rechnerzeit übernehmen</source>
        <translation>Użyj czasu komputera</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Czas pracy (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Ochrona przed zapisem</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Zmień PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Przycisk Zero wyłączony</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Przycisk Menu wyłączony</translation>
    </message>
    <message>
        <source>Gerät schreibgeschützt</source>
        <translation>Przyrząd chroniony przed zapisem</translation>
    </message>
    <message>
        <source>Logger schreibgeschützt</source>
        <translation>Rejestrator chroniony przed zapisem</translation>
    </message>
    <message>
        <source>Justage-PIN</source>
        <translation>PIN adiustacji</translation>
    </message>
    <message>
        <source>Justage schreibgeschützt</source>
        <translation>Adiustacja chroniona przed zapisem</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Wartości zmierzone</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Wyzeruj ciśnienie</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Szczyt min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Zeruj wartości szczytowe</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Szczyt maks.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Szybkość zmian</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Wartość średnia</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Wartość tary</translation>
    </message>
    <message>
        <source>kg/dm³</source>
        <translation>kg/dm³</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adiustacja</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Jednostki użytkownika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Współczynnik</translation>
    </message>
</context>
<context>
    <name>TfrmDeviceConfig</name>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Czy na pewno przerwać bieżącą transmisję?</translation>
    </message>
    <message>
        <source>Trotzdem schließen?</source>
        <translation>Zamknąć mimo to?</translation>
    </message>
</context>
<context>
    <name>TfrmExportSettings</name>
    <message>
        <source>Export-Einstellungen</source>
        <translation>Ustawienia eksportu</translation>
    </message>
    <message>
        <source>Dezimaltrennzeichen</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Separator kolumn</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Format czasu</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stunden über 24 hinaus weiterzählen</source>
        <translation>Licz godziny powyżej 24</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn, z. B. 49:59:40.000 statt 01:59:40.000</source>
        <translation>Czas od początku logu, np. 49:59:40.000 zamiast 01:59:40.000</translation>
    </message>
    <message>
        <source>Fehlerwerte als leere Felder</source>
        <translation>Wartości błędne jako puste pola</translation>
    </message>
    <message>
        <source>Messwerte, die das Gerät als Fehler gespeichert hat, bleiben in der Datei leer statt mit dem gespeicherten Wert (meist 0)</source>
        <translation>Wartości zmierzone, które przyrząd zapisał jako błędy, pozostają w pliku puste zamiast zapisanej wartości (zwykle 0)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>CSV-Datei (.csv)</source>
        <translation>Plik CSV (.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (.xlsx)</source>
        <translation>Skoroszyt Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Alle gewählten Logs in eine Arbeitsmappe, ein Blatt je Log</source>
        <translation>Wszystkie wybrane logi w jednym skoroszycie, po arkuszu na log</translation>
    </message>
    <message>
        <source>Sonst wird jeder Log in eine Datei für sich geschrieben</source>
        <translation>W przeciwnym razie każdy log jest zapisywany do osobnego pliku</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>ANSI-Codepage (wie bisher)</source>
        <translation>Strona kodowa ANSI (jak dotąd)</translation>
    </message>
    <message>
        <source>UTF-8 mit Byte-Order-Mark</source>
        <translation>UTF-8 ze znacznikiem kolejności bajtów</translation>
    </message>
    <message>
        <source>Zeitstempel nach ISO 8601 mit Zeitzone</source>
        <translation>Znaczniki czasu wg ISO 8601 ze strefą czasową</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit wie 2026-03-03T08:00:00.000+01:00, mit dem Versatz, den dieser Computer zu der Zeit hatte; Zeiten ab Log-Beginn ohne Datum bleiben im Zeitformat</source>
        <translation>Data i godzina jak 2026-03-03T08:00:00.000+01:00, z przesunięciem, jakie ten komputer miał w tamtym czasie; czasy od początku logu bez daty zachowują format czasu</translation>
    </message>
</context>
<context>
    <name>TfrmFileDownload</name>
    <message>
        <source>Datei wird heruntergeladen...</source>
        <translation>Pobieranie pliku...</translation>
    </message>
    <message>
        <source>Die neue Version liegt im Ordner %1</source>
        <translation>Nowa wersja znajduje się w folderze %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Download fehlgeschlagen</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Rozpoczynanie pobierania...</translation>
    </message>
    <message>
        <source>Entpacken der heruntergeladenen Datei fehlgeschlagen</source>
        <translation>Nie udało się rozpakować pobranego pliku</translation>
    </message>
    <message>
        <source>Die neue Version wird entpackt...</source>
        <translation>Rozpakowywanie nowej wersji...</translation>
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
        <translation>Bieżąca wersja firmware</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Rozpocznij przesyłanie</translation>
    </message>
    <message>
        <source>Neueste Firmware-Version</source>
        <translation>Najnowsza wersja firmware</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Achtung! Loggerdaten werden bei einem Firmware-Update gelöscht. Bitte bei Bedarf zunächst sichern.</source>
        <translation>Uwaga! Aktualizacja firmware usuwa dane rejestratora. W razie potrzeby najpierw je zapisz.</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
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
        <translation>Przeprowadź próbę</translation>
    </message>
    <message>
        <source>Prüfung starten</source>
        <translation>Rozpocznij próbę</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Druck steht – jetzt beginnen</source>
        <translation>Ciśnienie stabilne – rozpocznij teraz</translation>
    </message>
    <message>
        <source>Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des Druckaufbaus zeigt.</source>
        <translation>Pierwsza faza zaczyna się teraz, a nie dopiero tam, gdzie przebieg ciśnienia pokazuje koniec podnoszenia ciśnienia.</translation>
    </message>
    <message>
        <source>Prüfung abbrechen…</source>
        <translation>Przerwij próbę…</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Protokół…</translation>
    </message>
    <message>
        <source>Bitte ein Prüfprogramm wählen.</source>
        <translation>Proszę wybrać program próby.</translation>
    </message>
    <message>
        <source>Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten.</source>
        <translation>Przyrząd pomiarowy nie podał jeszcze ciśnienia; proszę chwilę poczekać.</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: %1</source>
        <translation>Przyrząd pomiarowy nie odpowiada: %1</translation>
    </message>
    <message>
        <source>Die Prüfung kann so nicht durchgeführt werden.

%1</source>
        <translation>Próby nie można przeprowadzić w ten sposób.

%1</translation>
    </message>
    <message>
        <source>Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1</source>
        <translation>Wartości zmierzone próby nie są zapisywane w archiwum: %1</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>Próba została przerwana.</translation>
    </message>
    <message>
        <source>Die Prüfung ist beendet.</source>
        <translation>Próba została zakończona.</translation>
    </message>
    <message>
        <source>Druckaufbau: %1</source>
        <translation>Podnoszenie ciśnienia: %1</translation>
    </message>
    <message>
        <source>Phase %1 von %2: %3</source>
        <translation>Faza %1 z %2: %3</translation>
    </message>
    <message>
        <source> (verlängert)</source>
        <translation> (przedłużona)</translation>
    </message>
    <message>
        <source>Warten auf Messwerte…</source>
        <translation>Oczekiwanie na wartości zmierzone…</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine Lücke über %1 macht die Phase ungültig.</source>
        <translation>Przyrząd pomiarowy nie odpowiada: czas próby stoi, dopóki znów nie odpowie. Przerwa dłuższa niż %1 unieważnia fazę.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>nie dotyczy</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>nastąpi</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>zakończona</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Przerwana</translation>
    </message>
    <message>
        <source>Die Messwerte werden im Archiv abgelegt…</source>
        <translation>Wartości zmierzone są zapisywane w archiwum…</translation>
    </message>
    <message>
        <source>Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht fortgesetzt werden.</source>
        <translation>Przerwać próbę? Zostanie zapisana w archiwum jako przerwana i nie będzie można jej kontynuować.</translation>
    </message>
    <message>
        <source>Die abgelegte Aufzeichnung kann nicht gelesen werden: %1</source>
        <translation>Nie można odczytać zapisanego zapisu: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Protokół z próby</translation>
    </message>
</context>
<context>
    <name>TfrmLoggerPage</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Anzahl Logs</source>
        <translation>Liczba logów</translation>
    </message>
    <message>
        <source>Logger-Speicher</source>
        <translation>Pamięć rejestratora</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Interwał zapisu (s)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Letzten Log löschen</source>
        <translation>Usuń ostatni log</translation>
    </message>
    <message>
        <source>Alle Logs löschen</source>
        <translation>Usuń wszystkie logi</translation>
    </message>
    <message>
        <source>Log-Daten</source>
        <translation>Dane logu</translation>
    </message>
    <message>
        <source>Log-Auswahl</source>
        <translation>Wybór logu</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>Stopzeit</source>
        <translation>Czas zakończenia</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Kod błędu</translation>
    </message>
    <message>
        <source>Interne Seriennummer</source>
        <translation>Wewnętrzny numer seryjny</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Tara zu Beginn</source>
        <translation>Tara na początku</translation>
    </message>
    <message>
        <source>Dichte zu Beginn</source>
        <translation>Gęstość na początku</translation>
    </message>
    <message>
        <source>Zero zu Beginn</source>
        <translation>Zero na początku</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Druckeinheit</source>
        <translation>Jednostka ciśnienia</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Wielkość mierzona</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor benutzerdef. Einheit</source>
        <translation>Współczynnik przeliczenia jedn. użytkownika</translation>
    </message>
    <message>
        <source>Name benutzerdef. Einheit</source>
        <translation>Nazwa jedn. użytkownika</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nazwa logu</translation>
    </message>
    <message>
        <source>Rechtsklick für Optionen</source>
        <translation>Prawy przycisk myszy – opcje</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>Nr punktu pomiarowego</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Aktualisieren (F5)</source>
        <translation>Odśwież (F5)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Przerwij pobieranie</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Archiv…</source>
        <translation>Archiwum…</translation>
    </message>
    <message>
        <source>Die gespeicherten Logs aller Geräte zeigen</source>
        <translation>Pokaż zapisane logi wszystkich przyrządów</translation>
    </message>
    <message>
        <source>Anzahl Datensätze</source>
        <translation>Liczba rekordów</translation>
    </message>
    <message>
        <source>Alle Datensätze des Logs: Messwerte, Temperaturen, Minima, Maxima, Nullpunkt und Marken. Die Liste zeigt davon die Messwerte, eine Zeile je Messwert.</source>
        <translation>Wszystkie rekordy logu: wartości zmierzone, temperatury, minima, maksima, punkt zerowy i znaczniki. Lista pokazuje z nich wartości zmierzone, jeden wiersz na wartość.</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>Rekordy: %1</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Gęstość SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Ciśnienie SF6</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Jednostka gęstości</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Liste (%1 Werte)</source>
        <translation>Lista (wartości: %1)</translation>
    </message>
    <message>
        <source>Den gezeigten Log als CSV-Datei oder Excel-Arbeitsmappe speichern</source>
        <translation>Zapisz wyświetlany log jako plik CSV lub skoroszyt Excel</translation>
    </message>
    <message>
        <source>Export …</source>
        <translation>Eksport …</translation>
    </message>
</context>
<context>
    <name>TfrmProtocol</name>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Protokół z próby</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Firma</translation>
    </message>
    <message>
        <source>P&amp;rüfer</source>
        <translation>&amp;Wykonujący próbę</translation>
    </message>
    <message>
        <source>&amp;Kunde</source>
        <translation>&amp;Klient</translation>
    </message>
    <message>
        <source>Anlage / &amp;Ort</source>
        <translation>&amp;Instalacja / miejsce</translation>
    </message>
    <message>
        <source>Prüf&amp;objekt</source>
        <translation>&amp;Obiekt próby</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle des Prüfzeitraums</source>
        <translation>&amp;Tabela wartości okresu próby</translation>
    </message>
    <message>
        <source>Sc&amp;hrittweite der Tabelle</source>
        <translation>K&amp;rok tabeli</translation>
    </message>
    <message>
        <source>&amp;PDF speichern…</source>
        <translation>Zapisz &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei der Werte daneben speichern</source>
        <translation>Zapisz obok plik &amp;CSV z wartościami</translation>
    </message>
    <message>
        <source>Die Werte des Logs als CSV-Datei neben dem PDF (gleicher Name, .csv); das Protokoll nennt ihre SHA-256, so kann der Empfänger die Daten prüfen.</source>
        <translation>Wartości logu jako plik CSV obok pliku PDF (ta sama nazwa, .csv); protokół podaje jego SHA-256, dzięki czemu odbiorca może sprawdzić dane.</translation>
    </message>
</context>
<context>
    <name>TfrmRegister</name>
    <message>
        <source>Schaltfeld</source>
        <translation>Pole rozdzielni</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Gazociąg</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Odcinek wodociągu</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Archiwum jest wyłączone.</translation>
    </message>
    <message>
        <source>SF6-Gasraum, %1 kg</source>
        <translation>Przedział gazowy SF6, %1 kg</translation>
    </message>
    <message>
        <source>Leitung, %1 l</source>
        <translation>Rurociąg, %1 l</translation>
    </message>
    <message>
        <source>%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg</source>
        <translation>%1: punkty pomiarowe: %2; napełnienie SF6 %3 kg, uzupełniono %4 kg, odzyskano %5 kg</translation>
    </message>
    <message>
        <source>Eine Messstelle wählen, um ihre Einträge zu sehen.</source>
        <translation>Wybierz punkt pomiarowy, aby zobaczyć jego wpisy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2): Leitung, Volumen %3 l, %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (nr %2): rurociąg, objętość %3 l, %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (nr %2) · %3 · nominalna ilość napełnienia %4 kg · znamionowa gęstość napełnienia %5 kg/m³ · alarm przy %6 kg/m³</translation>
    </message>
    <message>
        <source>Nachgefüllt %1 kg · zurückgewonnen %2 kg</source>
        <translation>Uzupełniono %1 kg · odzyskano %2 kg</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Wskaźnik nieszczelności na rok (%/rok): %1</translation>
    </message>
    <message>
        <source>Alarmdichte voraussichtlich erreicht am &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Gęstość alarmowa zostanie osiągnięta prawdopodobnie &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Przy obecnym przebiegu gęstości alarmowej nie da się przewidzieć</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etykieta %1</translation>
    </message>
    <message>
        <source>Zugeordnete Logs: %1</source>
        <translation>Przypisane logi: %1</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>skorygowano wpisem nr %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>koryguje nr %1: %2</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>uzupełniono</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>odzyskano</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>szczelny</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>nieszczelny</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>SF6-Gasraum</source>
        <translation>Przedział gazowy SF6</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Rurociąg</translation>
    </message>
    <message>
        <source>Tag des Geräts</source>
        <translation>Etykieta przyrządu</translation>
    </message>
    <message>
        <source>Nennfüllmenge (kg)</source>
        <translation>Nominalna ilość napełnienia (kg)</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte (kg/m³)</source>
        <translation>Znamionowa gęstość napełnienia (kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte (kg/m³)</source>
        <translation>Gęstość alarmowa (kg/m³)</translation>
    </message>
    <message>
        <source>Volumen (l)</source>
        <translation>Objętość (l)</translation>
    </message>
    <message>
        <source>Werkstoff</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Menge (kg)</source>
        <translation>Ilość (kg)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Butla</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Firma wykonująca</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certyfikat</translation>
    </message>
    <message>
        <source>Grund der Korrektur</source>
        <translation>Powód korekty</translation>
    </message>
    <message>
        <source>Gas nachgefüllt</source>
        <translation>Uzupełniono gaz</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen</source>
        <translation>Odzyskano gaz</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung</source>
        <translation>Próba szczelności</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Undicht</source>
        <translation>Nieszczelny</translation>
    </message>
    <message>
        <source>Leckrate (%/Jahr)</source>
        <translation>Wskaźnik nieszczelności (%/rok)</translation>
    </message>
    <message>
        <source>Dichte bei 20 °C (kg/m³)</source>
        <translation>Gęstość w 20 °C (kg/m³)</translation>
    </message>
    <message>
        <source>Protokoll im Archiv (Nr.)</source>
        <translation>Protokół w archiwum (nr)</translation>
    </message>
    <message>
        <source>Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.</source>
        <translation>Wpis %1 jest już skorygowany; skoryguj obowiązującą wersję.</translation>
    </message>
    <message>
        <source>Eintrag %1 korrigieren</source>
        <translation>Skoryguj wpis %1</translation>
    </message>
    <message>
        <source>Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält fest, wer ihn wann und warum gelöscht hat.</source>
        <translation>Usunąć wpis %1? Zniknie z rejestru, ale pozostanie zapisany; dziennik odnotowuje, kto, kiedy i dlaczego go usunął.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Powód usunięcia (odnotowywany w dzienniku):</translation>
    </message>
    <message>
        <source>Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>Wpis z %1 jest młodszy niż %2 lat i musi być przechowywany dla urzędu. Usunąć mimo to?</translation>
    </message>
    <message>
        <source>Anlagenregister</source>
        <translation>Rejestr urządzeń</translation>
    </message>
    <message>
        <source>Registerauszug speichern</source>
        <translation>Zapisz wyciąg z rejestru</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Archiv konnte nicht gelesen werden.</source>
        <translation>Nie udało się odczytać archiwum.</translation>
    </message>
    <message>
        <source>Registerauszug geschrieben: %1 (Journal Eintrag %2)</source>
        <translation>Zapisano wyciąg z rejestru: %1 (wpis dziennika %2)</translation>
    </message>
    <message>
        <source>Standort / Objekt / Messstelle</source>
        <translation>Lokalizacja / obiekt / punkt pomiarowy</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Ilość kg</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Wpisał(a)</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Wskaźnik nieszczelności %/rok</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Gęstość kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Standort…</source>
        <translation>Lokalizacja…</translation>
    </message>
    <message>
        <source>Objekt…</source>
        <translation>Obiekt…</translation>
    </message>
    <message>
        <source>Messstelle…</source>
        <translation>Punkt pomiarowy…</translation>
    </message>
    <message>
        <source>Gas nachgefüllt…</source>
        <translation>Uzupełniono gaz…</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen…</source>
        <translation>Odzyskano gaz…</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung…</source>
        <translation>Próba szczelności…</translation>
    </message>
    <message>
        <source>Korrigieren…</source>
        <translation>Skoryguj…</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Registerauszug…</source>
        <translation>Wyciąg z rejestru…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>TfrmSprache</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Sprache der Programmoberfläche:</source>
        <translation>Wybierz język interfejsu programu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Quvatra</source>
        <translation>Quvatra</translation>
    </message>
    <message>
        <source>Hier klicken, um das Update herunterzuladen</source>
        <translation>Kliknij tutaj, aby pobrać aktualizację</translation>
    </message>
    <message>
        <source>Neue Version %1 verfügbar</source>
        <translation>Dostępna nowa wersja %1</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>&amp;Archiv…</source>
        <translation>&amp;Archiwum…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Sprache…</source>
        <translation>&amp;Język…</translation>
    </message>
    <message>
        <source>Archiv-Speicher&amp;ort…</source>
        <translation>&amp;Lokalizacja archiwum…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der &amp;Prüfprogramme…</source>
        <translation>Wspólny folder &amp;programów prób…</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)</source>
        <translation>Wspólny folder programów prób (Anuluj: brak)</translation>
    </message>
    <message>
        <source>Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?</source>
        <translation>Nie używać już wspólnego folderu programów prób (dotąd %1)?</translation>
    </message>
    <message>
        <source>Messplatz …</source>
        <translation>Stanowisko pomiarowe …</translation>
    </message>
    <message>
        <source>Mehrere Geräte zugleich auf einer Zeitachse</source>
        <translation>Kilka przyrządów jednocześnie na jednej osi czasu</translation>
    </message>
    <message>
        <source>&amp;Messplatz…</source>
        <translation>&amp;Stanowisko pomiarowe…</translation>
    </message>
    <message>
        <source>Kein Bluetooth-Adapter verfügbar.</source>
        <translation>Brak dostępnego adaptera Bluetooth.</translation>
    </message>
</context>
<context>
    <name>TfrmWorkplace</name>
    <message>
        <source>Messplatz</source>
        <translation>Stanowisko pomiarowe</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen …</source>
        <translation>Dodaj Tesmo …</translation>
    </message>
    <message>
        <source>Bluetooth-Gerät hinzufügen …</source>
        <translation>Dodaj przyrząd Bluetooth …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Konfiguration …</source>
        <translation>Konfiguracja …</translation>
    </message>
    <message>
        <source>Wiederverbinden anhalten</source>
        <translation>Zatrzymaj ponowne łączenie</translation>
    </message>
    <message>
        <source>Alle Uhren stellen …</source>
        <translation>Ustaw wszystkie zegary …</translation>
    </message>
    <message>
        <source>Diagramme:</source>
        <translation>Wykresy:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Różnica:</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Interwał:</translation>
    </message>
    <message>
        <source>Aufzeichnen …</source>
        <translation>Zapisuj …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>je Messgröße</source>
        <translation>według wielkości mierzonej</translation>
    </message>
    <message>
        <source>je Gerät</source>
        <translation>według przyrządu</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Messplatz.</source>
        <translation>%1 należy już do stanowiska pomiarowego.</translation>
    </message>
    <message>
        <source>Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden.</source>
        <translation>Przyrząd trwającego zapisu można usunąć dopiero po jego zakończeniu.</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen</source>
        <translation>Dodaj Tesmo</translation>
    </message>
    <message>
        <source>Anschluss:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt.</source>
        <translation>Żaden połączony przyrząd nie ma zegara, który można ustawić.</translation>
    </message>
    <message>
        <source>Die Uhren dieser Geräte auf die Zeit des Computers stellen?
%1</source>
        <translation>Ustawić zegary tych przyrządów na czas komputera?
%1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1</source>
        <translation>Zapis zakończony: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)</source>
        <translation>Zapis zakończony: %1; w archiwum rejestrów jako zestaw „%2” (zapisy: %3)</translation>
    </message>
    <message>
        <source>Messplatz %1</source>
        <translation>Stanowisko pomiarowe %1</translation>
    </message>
    <message>
        <source>Das Intervall ändert sich erst nach dem Ende der Aufzeichnung.</source>
        <translation>Interwał zmieni się dopiero po zakończeniu zapisu.</translation>
    </message>
    <message>
        <source>Wieder verbinden</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Zakończ zapis</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1</source>
        <translation>● Trwa zapis: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung beenden und den Messplatz schließen?</source>
        <translation>Zakończyć zapis i zamknąć stanowisko pomiarowe?</translation>
    </message>
</context>
<context>
    <name>UnpackZip</name>
    <message>
        <source>Zu viele Einträge im Archiv</source>
        <translation>Zbyt wiele pozycji w archiwum</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad im Archiv: %1</source>
        <translation>Niedozwolona ścieżka w archiwum: %1</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Archiv: %1</source>
        <translation>Dowiązanie symboliczne w archiwum: %1</translation>
    </message>
    <message>
        <source>Eintrag ohne Größenangabe im Archiv: %1</source>
        <translation>Pozycja bez podanego rozmiaru w archiwum: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß</source>
        <translation>Archiwum jest zbyt duże</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicherplatz zum Entpacken (%1 MiB nötig, %2 MiB frei)</source>
        <translation>Za mało wolnego miejsca do rozpakowania (potrzeba %1 MiB, wolne %2 MiB)</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Zielordner: %1</source>
        <translation>Dowiązanie symboliczne w folderze docelowym: %1</translation>
    </message>
    <message>
        <source>Ein Eintrag im Archiv ist größer als angegeben: %1</source>
        <translation>Pozycja archiwum jest większa, niż deklaruje: %1</translation>
    </message>
</context>
<context>
    <name>WriteProtection</name>
    <message>
        <source>PIN-Änderung</source>
        <translation>Zmiana kodu PIN</translation>
    </message>
    <message>
        <source>Bitte einen neuen PIN-Code eingeben:</source>
        <translation>Wprowadź nowy kod PIN:</translation>
    </message>
    <message>
        <source>Kein PIN-Code eingegeben.</source>
        <translation>Nie wprowadzono kodu PIN.</translation>
    </message>
    <message>
        <source>Änderung des PIN-Codes fehlgeschlagen.</source>
        <translation>Zmiana kodu PIN nie powiodła się.</translation>
    </message>
    <message>
        <source>PIN-Code wurde geändert.</source>
        <translation>Kod PIN został zmieniony.</translation>
    </message>
</context>
<context>
    <name>tAppUtils</name>
    <message>
        <source>(Keine Versionsinfo)</source>
        <translation>(Brak informacji o wersji)</translation>
    </message>
    <message>
        <source>Der Bezeichner &quot;%1&quot; verstößt gegen die Namensregeln für Bezeichner. Das Programm wird beendet. Bitte wenden Sie sich an den Entwickler.</source>
        <translation>Identyfikator &quot;%1&quot; narusza zasady nazewnictwa identyfikatorów. Program zostanie zamknięty. Skontaktuj się z twórcą programu.</translation>
    </message>
    <message>
        <source>VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis es wieder antwortet) und starten Sie VELK-QVT dann erneut.</source>
        <translation>VELK-QVT już działa, ale nie odpowiada. Zamknij działający program (lub poczekaj, aż znów odpowie), a następnie uruchom VELK-QVT ponownie.</translation>
    </message>
</context>
<context>
    <name>tArchiveLocation</name>
    <message>
        <source>keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1</source>
        <translation>to nie jest adres PostgreSQL (postgresql://[użytkownik@]host[:port]/baza): %1</translation>
    </message>
    <message>
        <source>die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)</source>
        <translation>adres archiwum nie może zawierać hasła (do tego służy PGPASSWORD lub ~/.pgpass)</translation>
    </message>
    <message>
        <source>unbekannte Archivadresse: %1</source>
        <translation>nieznany adres archiwum: %1</translation>
    </message>
    <message>
        <source>keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine PostgreSQL-Adresse)</source>
        <translation>to nie jest plik archiwum: %1 (archiwum to ścieżka pliku lub adres PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>tArchiveTableModel</name>
    <message>
        <source>Gerät</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nazwa logu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Liczba wartości</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Zapis wartości bieżących</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Zarchiwizowano</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Suma kontrolna przeliczona przy przejęciu archiwum do nowego formatu</translation>
    </message>
    <message>
        <source>ein Feld seines Eintrags ist länger, als das Programm es schreibt</source>
        <translation>pole jego wpisu jest dłuższe, niż zapisuje je program</translation>
    </message>
    <message>
        <source>sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein</source>
        <translation>jego nagłówek nie zgadza się już z sumą kontrolną</translation>
    </message>
    <message>
        <source>seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein</source>
        <translation>jego wartości nie zgadzają się już ze swoją sumą kontrolną</translation>
    </message>
    <message>
        <source>die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr</source>
        <translation>zapisana suma kontrolna całego logu już się nie zgadza</translation>
    </message>
    <message>
        <source>Beschädigt: %1</source>
        <translation>Uszkodzony: %1</translation>
    </message>
    <message>
        <source>Import „%1“</source>
        <translation>Import „%1”</translation>
    </message>
    <message>
        <source>Messplatz-Aufzeichnung „%1“</source>
        <translation>Zapis stanowiska pomiarowego „%1”</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Odchyłka zegara</translation>
    </message>
</context>
<context>
    <name>tArchiveWorker</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Archiwum jest wyłączone.</translation>
    </message>
</context>
<context>
    <name>tCOMPort</name>
    <message>
        <source>Der Anschluss %1 ist keinem Gerät zugeordnet.</source>
        <translation>Port %1 nie jest przypisany do żadnego urządzenia.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein; nach dem Aufnehmen in die Gruppe neu anmelden.</source>
        <translation>Brak uprawnień do portu %1 (%2). Użytkownik musi należeć do grupy &quot;dialout&quot;; po dodaniu do grupy zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist nicht vorhanden.</source>
        <translation>Port %1 (%2) nie istnieje.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.</source>
        <translation>Port %1 (%2) jest już używany przez inny program.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht geöffnet werden: %3</source>
        <translation>Nie można otworzyć portu %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht reserviert werden: %3</source>
        <translation>Nie można zarezerwować portu %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht eingestellt werden: %3</source>
        <translation>Nie można skonfigurować portu %1 (%2): %3</translation>
    </message>
    <message>
        <source>RTS kann nicht gesetzt werden: %1</source>
        <translation>Nie można ustawić RTS: %1</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: %2</source>
        <translation>Zapis do COM%1 nie powiódł się: %2</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 abgebrochen: das Programm wird beendet</source>
        <translation>Zapis do COM%1 przerwany: program kończy działanie</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an</source>
        <translation>Zapis do COM%1 nie powiódł się: port nie przyjmuje danych</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen</source>
        <translation>Zapis do COM%1 nie powiódł się: połączenie z urządzeniem zostało przerwane</translation>
    </message>
    <message>
        <source>Lesen von COM%1 fehlgeschlagen: %2</source>
        <translation>Odczyt z COM%1 nie powiódł się: %2</translation>
    </message>
    <message>
        <source>Baudrate %1 wird nicht unterstützt</source>
        <translation>Prędkość transmisji %1 nie jest obsługiwana</translation>
    </message>
    <message>
        <source>%1 Datenbits werden nicht unterstützt</source>
        <translation>Bity danych w liczbie %1 nie są obsługiwane</translation>
    </message>
    <message>
        <source>Unbekannte Parität</source>
        <translation>Nieznana parzystość</translation>
    </message>
    <message>
        <source>1,5 Stoppbits nur mit 5 Datenbits möglich</source>
        <translation>1,5 bitu stopu jest możliwe tylko przy 5 bitach danych</translation>
    </message>
    <message>
        <source>Unbekannte Stoppbits</source>
        <translation>Nieznane bity stopu</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist keine serielle Schnittstelle.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.</source>
        <translation>Port %1 (%2) jest terminalem działającej sesji, a nie urządzeniem.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: Simulator neu starten).</source>
        <translation>Port %1 (%2) jest nadal zarezerwowany dla programu, który już nie działa. Odłącz na chwilę urządzenie od komputera (port symulowany: uruchom ponownie symulator).</translation>
    </message>
</context>
<context>
    <name>tCalibrationCertificate</name>
    <message>
        <source>Kalibrierschein Nr. %1</source>
        <translation>Świadectwo wzorcowania nr %1</translation>
    </message>
    <message>
        <source>Seite %1 / %2</source>
        <translation>Strona %1 / %2</translation>
    </message>
    <message>
        <source>SHA-256 der Ablesungen: %1</source>
        <translation>SHA-256 odczytów: %1</translation>
    </message>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · utworzono %2</translation>
    </message>
    <message>
        <source>Prüfpunkt
%1</source>
        <translation>Punkt
%1</translation>
    </message>
    <message>
        <source>Referenz
%1</source>
        <translation>Wzorzec
%1</translation>
    </message>
    <message>
        <source>Prüfling
%1</source>
        <translation>Przyrząd
%1</translation>
    </message>
    <message>
        <source>Abw. auf
%1</source>
        <translation>Błąd w górę
%1</translation>
    </message>
    <message>
        <source>Abw. ab
%1</source>
        <translation>Błąd w dół
%1</translation>
    </message>
    <message>
        <source>Abw.
% Spanne</source>
        <translation>Błąd
% zakresu</translation>
    </message>
    <message>
        <source>Hysterese
%1</source>
        <translation>Histereza
%1</translation>
    </message>
    <message>
        <source>Wiederh.
%1</source>
        <translation>Powtarz.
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
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Ablesungen</source>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>Größte Abweichung</source>
        <translation>Największy błąd</translation>
    </message>
    <message>
        <source>%1 %2 (Toleranz ±%3 %2)</source>
        <translation>%1 %2 (tolerancja ±%3 %2)</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Prosta najmniejszych kwadratów</translation>
    </message>
    <message>
        <source>Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3</source>
        <translation>Nachylenie %1, przesunięcie %2 %3; pozostałoby najwyżej %4 %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>Urteil nach Justage</source>
        <translation>Wynik po adiustacji</translation>
    </message>
    <message>
        <source>Urteil bei Eingang</source>
        <translation>Wynik przy przyjęciu</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Miejsce, data</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Podpis %1</translation>
    </message>
    <message>
        <source>Kalibrierschein</source>
        <translation>Świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1</source>
        <translation>Sprawdzenie manometru względem wzorca · nr %1</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Zlecenie</translation>
    </message>
    <message>
        <source>Kalibrierstelle</source>
        <translation>Laboratorium wzorcujące</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Zleceniodawca</translation>
    </message>
    <message>
        <source>Durchgeführt von</source>
        <translation>Wykonał</translation>
    </message>
    <message>
        <source>Kalibriergegenstand</source>
        <translation>Obiekt wzorcowania</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>Genauigkeit laut Gerät</source>
        <translation>Dokładność według przyrządu</translation>
    </message>
    <message>
        <source>%1 % der Spanne</source>
        <translation>%1 % zakresu</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung laut Gerät</source>
        <translation>Ostatnie wzorcowanie według przyrządu</translation>
    </message>
    <message>
        <source>Zustand bei Eingang</source>
        <translation>Stan przy przyjęciu</translation>
    </message>
    <message>
        <source>betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4</source>
        <translation>sprawny, adiustacja: przesunięcie %1 %2, współczynnik zakresu %3; wynik przy przyjęciu: %4</translation>
    </message>
    <message>
        <source>Referenz und Rückführung</source>
        <translation>Wzorzec i spójność pomiarowa</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>%1 (Werte von Hand eingegeben)</source>
        <translation>%1 (wartości wpisane ręcznie)</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Świadectwo wzorcowania wzorca</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit (k = 2)</source>
        <translation>Niepewność rozszerzona (k = 2)</translation>
    </message>
    <message>
        <source>%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, rechteckverteilt)</source>
        <translation>%1 %2 (z dokładności wzorca, %3 % zakresu, rozkład prostokątny)</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung der Referenz</source>
        <translation>Ostatnie wzorcowanie wzorca</translation>
    </message>
    <message>
        <source>Die Rückführung auf nationale Normale ist durch den Kalibrierschein der Referenz belegt.</source>
        <translation>Spójność pomiarowa z wzorcami państwowymi jest potwierdzona świadectwem wzorcowania wzorca.</translation>
    </message>
    <message>
        <source>Verfahren und Bedingungen</source>
        <translation>Metoda i warunki</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am Messbereichsende %6 s</source>
        <translation>%1: obciążenia wstępne: %2, punkty: %3, serie: %4, wytrzymanie %5 s, na końcu zakresu %6 s</translation>
    </message>
    <message>
        <source>Stabilität</source>
        <translation>Stabilność</translation>
    </message>
    <message>
        <source>Temperatur des Prüflings</source>
        <translation>Temperatura przyrządu</translation>
    </message>
    <message>
        <source>Datum der Kalibrierung</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Entscheidungsregel</source>
        <translation>Zasada podejmowania decyzji</translation>
    </message>
    <message>
        <source>Ergebnis bei Eingang (as found)</source>
        <translation>Wynik przy przyjęciu (as found)</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adiustacja</translation>
    </message>
    <message>
        <source>Offset vorher / berechnet</source>
        <translation>Przesunięcie przed / obliczone</translation>
    </message>
    <message>
        <source>Spanne vorher / berechnet</source>
        <translation>Współczynnik zakresu przed / obliczony</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>%1: Offset %2 %3, Spanne %4</source>
        <translation>%1: przesunięcie %2 %3, współczynnik zakresu %4</translation>
    </message>
    <message>
        <source>nein (%1)</source>
        <translation>nie (%1)</translation>
    </message>
    <message>
        <source>Ergebnis nach Justage (as left)</source>
        <translation>Wynik po adiustacji (as left)</translation>
    </message>
    <message>
        <source>Gesamturteil</source>
        <translation>Wynik ogólny</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig</source>
        <translation>Następne wzorcowanie</translation>
    </message>
    <message>
        <source>Ablesungen (SHA-256)</source>
        <translation>Odczyty (SHA-256)</translation>
    </message>
    <message>
        <source>Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv abgelegt.</source>
        <translation>Wyniki dotyczą wyłącznie obiektu wzorcowania w chwili wzorcowania. Odczyty są przechowywane wraz z tym świadectwem w archiwum rejestrów.</translation>
    </message>
    <message>
        <source>Der Kalibrierschein kann nicht gezeichnet werden.</source>
        <translation>Nie można narysować świadectwa wzorcowania.</translation>
    </message>
</context>
<context>
    <name>tCalibrationCheck</name>
    <message>
        <source>Hysterese %1 bei %2 %3 größer als die Toleranz %4</source>
        <translation>histereza %1 przy %2 %3 większa niż tolerancja %4</translation>
    </message>
    <message>
        <source>Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4</source>
        <translation>błąd %1 przy %2 %3 poza tolerancją ±%4</translation>
    </message>
    <message>
        <source>nicht an jedem Prüfpunkt gemessen</source>
        <translation>nie zmierzono w każdym punkcie</translation>
    </message>
    <message>
        <source>Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit</source>
        <translation>błąd w granicach tolerancji, ale w paśmie ochronnym niepewności</translation>
    </message>
    <message>
        <source>jede Abweichung und Hysterese innerhalb der Toleranz</source>
        <translation>każdy błąd i histereza w granicach tolerancji</translation>
    </message>
    <message>
        <source>Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine Aussage</source>
        <translation>pasmo ochronne: zgodny do tolerancji − U, niezgodny powyżej tolerancji, pomiędzy bez orzeczenia</translation>
    </message>
    <message>
        <source>einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht angerechnet)</source>
        <translation>prosta akceptacja: zgodny, gdy błąd mieści się w tolerancji (U podana, nieuwzględniona)</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>zgodny</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>niezgodny</translation>
    </message>
    <message>
        <source>keine Aussage</source>
        <translation>bez orzeczenia</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch addiert.</source>
        <translation>Niepewność rozszerzona U (k = 2) w każdym punkcie z: niepewności wzorca (jego U / 2), rozdzielczości, powtarzalności i histerezy przyrządu (każda o rozkładzie prostokątnym, szerokość / (2·√3)), dodanych geometrycznie.</translation>
    </message>
    <message>
        <source>Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die Tara in den Offset. Bitte die Tara ausschalten.</source>
        <translation>Tara jest włączona (%L1 %2): błędy byłyby błędami różnicy, a adiustacja przeniosłaby tarę do przesunięcia. Wyłącz tarę.</translation>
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
        <translation>Numer</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Największy błąd przy przyjęciu</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Dryft</translation>
    </message>
    <message>
        <source>Justiert</source>
        <translation>Adiustowany</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.</source>
        <translation>Nie wiadomo, kiedy przypada następne wzorcowanie.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1 – überfällig.</source>
        <translation>Następne wzorcowanie %1 – po terminie.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1.</source>
        <translation>Następne wzorcowanie %1.</translation>
    </message>
    <message>
        <source>verändert</source>
        <translation>zmieniony</translation>
    </message>
</context>
<context>
    <name>tCalibrationRun</name>
    <message>
        <source>stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert liegt höchstens %3 %4 vom Sollwert</source>
        <translation>stabilnie: w ciągu ostatnich %1 s każda wartość zmienia się najwyżej o %2 %4, a wartość odbiega od zadanej najwyżej o %3 %4</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 halten</source>
        <translation>Obciążenie wstępne %1 z %2: utrzymać %3</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 einstellen</source>
        <translation>Obciążenie wstępne %1 z %2: ustawić %3</translation>
    </message>
    <message>
        <source>Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren</source>
        <translation>Odejść ciśnieniem od punktu %1, aby podejść do niego ponownie</translation>
    </message>
    <message>
        <source>aufwärts</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>abwärts</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>%1, Ablesung %2 von %3</source>
        <translation>%1, odczyt %2 z %3</translation>
    </message>
    <message>
        <source>%1 halten (%2)</source>
        <translation>Utrzymać %1 (%2)</translation>
    </message>
    <message>
        <source>%1 einstellen (%2)</source>
        <translation>Ustawić %1 (%2)</translation>
    </message>
    <message>
        <source>Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)</source>
        <translation>Wpisz wartość wzorca przy %1 (odczyt %2 z %3)</translation>
    </message>
    <message>
        <source>Ablauf beendet</source>
        <translation>Sekwencja zakończona</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequence</name>
    <message>
        <source>„%1“: 0 bis %2 Sekunden</source>
        <translation>„%1”: od 0 do %2 sekund</translation>
    </message>
    <message>
        <source>„%1“: eine ganze Zahl von 0 bis %2</source>
        <translation>„%1”: liczba całkowita od 0 do %2</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)</source>
        <translation>%1: %2 bajtów, więcej niż może mieć sekwencja (%3 KiB)</translation>
    </message>
    <message>
        <source>kein Prüfablauf (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>to nie jest sekwencja (brak &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>„formatVersion” musi być liczbą całkowitą od 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2</source>
        <translation>nieznana wersja formatu %1; ten program czyta do %2</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>„id”: małe litery, cyfry, . _ -; najwyżej 64 znaki</translation>
    </message>
    <message>
        <source>ein Prüfpunkt in Prozent des Messbereichs erwartet</source>
        <translation>oczekiwano punktu w procentach zakresu pomiarowego</translation>
    </message>
    <message>
        <source>ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs</source>
        <translation>punkt leży między 0 a 100 % zakresu pomiarowego</translation>
    </message>
    <message>
        <source>die Prüfpunkte steigen</source>
        <translation>punkty muszą rosnąć</translation>
    </message>
    <message>
        <source>2 bis %1 Prüfpunkte</source>
        <translation>od 2 do %1 punktów</translation>
    </message>
    <message>
        <source>die Prüfpunkte reichen von 0 bis 100 % des Messbereichs</source>
        <translation>punkty obejmują od 0 do 100 % zakresu pomiarowego</translation>
    </message>
    <message>
        <source>„up“ oder „down“ erwartet</source>
        <translation>oczekiwano „up” lub „down”</translation>
    </message>
    <message>
        <source>auf eine Reihe aufwärts folgt eine abwärts und umgekehrt</source>
        <translation>po serii w górę następuje seria w dół i odwrotnie</translation>
    </message>
    <message>
        <source>1 bis %1 Messreihen</source>
        <translation>od 1 do %1 serii</translation>
    </message>
    <message>
        <source>die erste Messreihe geht aufwärts</source>
        <translation>pierwsza seria idzie w górę</translation>
    </message>
    <message>
        <source>ein Prüfpunkt über 0 aus „points“ erwartet</source>
        <translation>oczekiwano punktu większego od 0 z „points”</translation>
    </message>
    <message>
        <source>„repeatPoints“ und „repeatCount“ nur zusammen</source>
        <translation>„repeatPoints” i „repeatCount” tylko razem</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequences</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: więcej niż %2 plików; folder nie jest czytany</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: nie można odczytać (%2)</translation>
    </message>
</context>
<context>
    <name>tChoiceList</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Błąd wykonania polecenia</translation>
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
        <translation>Port szeregowy</translation>
    </message>
</context>
<context>
    <name>tDataDownload</name>
    <message>
        <source>Der Ordner %1 kann nicht für das Update verwendet werden: %2</source>
        <translation>Folderu %1 nie można użyć do aktualizacji: %2</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis</source>
        <translation>jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>er ist kein Ordner</source>
        <translation>nie jest folderem</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin schreiben</source>
        <translation>inni użytkownicy mogą w nim zapisywać</translation>
    </message>
</context>
<context>
    <name>tEquipmentRegister</name>
    <message>
        <source>das Anlagenregister konnte nicht gelesen werden</source>
        <translation>nie udało się odczytać rejestru urządzeń</translation>
    </message>
    <message>
        <source>der Eintrag konnte nicht ins Anlagenregister geschrieben werden</source>
        <translation>nie udało się zapisać wpisu w rejestrze urządzeń</translation>
    </message>
    <message>
        <source>%1: eine Korrektur braucht einen Grund</source>
        <translation>%1: korekta wymaga podania powodu</translation>
    </message>
    <message>
        <source>%1: es gibt keinen Eintrag %2 dieser Art</source>
        <translation>%1: nie ma wpisu %2 tego rodzaju</translation>
    </message>
    <message>
        <source>%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: wpis %2 nie jest obowiązującą wersją (już skorygowany lub usunięty)</translation>
    </message>
    <message>
        <source>Der Eintrag wird nicht geschrieben: %1</source>
        <translation>Wpis nie zostanie zapisany: %1</translation>
    </message>
    <message>
        <source>er braucht einen Namen</source>
        <translation>wymagana jest nazwa</translation>
    </message>
    <message>
        <source>der Name ist länger als 200 Zeichen</source>
        <translation>nazwa jest dłuższa niż 200 znaków</translation>
    </message>
    <message>
        <source>das Datum fehlt oder liegt in der Zukunft</source>
        <translation>brak daty lub data jest w przyszłości</translation>
    </message>
    <message>
        <source>ein Text ist länger als %1 Zeichen</source>
        <translation>tekst jest dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>es gibt keine Messstelle %1</source>
        <translation>nie ma punktu pomiarowego %1</translation>
    </message>
    <message>
        <source>die Messstelle %1 ist kein SF6-Gasraum</source>
        <translation>punkt pomiarowy %1 nie jest przedziałem gazowym SF6</translation>
    </message>
    <message>
        <source>es gibt keinen Standort %1</source>
        <translation>nie ma lokalizacji %1</translation>
    </message>
    <message>
        <source>eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)</source>
        <translation>punkt pomiarowy to przedział gazowy SF6 (sf6) lub rurociąg (line)</translation>
    </message>
    <message>
        <source>Füllmenge, Dichte und Volumen sind Zahlen von 0 an</source>
        <translation>ilość napełnienia, gęstość i objętość to liczby od 0</translation>
    </message>
    <message>
        <source>ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)</source>
        <translation>przedział gazowy SF6 wymaga nominalnej ilości napełnienia (kg) i znamionowej gęstości napełnienia (kg/m³)</translation>
    </message>
    <message>
        <source>die Alarmdichte liegt nicht unter der Bemessungsfülldichte</source>
        <translation>gęstość alarmowa nie jest niższa od znamionowej gęstości napełnienia</translation>
    </message>
    <message>
        <source>es gibt kein Objekt %1</source>
        <translation>nie ma obiektu %1</translation>
    </message>
    <message>
        <source>die Gasmenge ist eine Zahl über 0 kg</source>
        <translation>ilość gazu to liczba większa od 0 kg</translation>
    </message>
    <message>
        <source>das ausführende Unternehmen fehlt</source>
        <translation>brak firmy, która wykonała pracę</translation>
    </message>
    <message>
        <source>das Prüfverfahren fehlt</source>
        <translation>brak metody próby</translation>
    </message>
    <message>
        <source>Leckrate und Dichte sind Zahlen von 0 an</source>
        <translation>wskaźnik nieszczelności i gęstość to liczby od 0</translation>
    </message>
    <message>
        <source>das Archiv hat keinen Log %1</source>
        <translation>w archiwum nie ma logu %1</translation>
    </message>
    <message>
        <source>der Eintrag %1 konnte nicht gelöscht werden</source>
        <translation>nie udało się usunąć wpisu %1</translation>
    </message>
    <message>
        <source>%1: eine Löschung braucht einen Grund</source>
        <translation>%1: usunięcie wymaga podania powodu</translation>
    </message>
    <message>
        <source>%1: es gibt keinen solchen Eintrag</source>
        <translation>%1: nie ma takiego wpisu</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: wpis nie jest obowiązującą wersją (już skorygowany lub usunięty)</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>%1: wpis jest młodszy niż %2 lat; jego usunięcie trzeba potwierdzić dwukrotnie</translation>
    </message>
</context>
<context>
    <name>tFileDownload</name>
    <message>
        <source>Der Server antwortet nicht (Zeitüberschreitung)</source>
        <translation>Serwer nie odpowiada (przekroczony limit czasu)</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>Plik jest zbyt duży</translation>
    </message>
    <message>
        <source>Unbekannt (%1)</source>
        <translation>Nieznany (%1)</translation>
    </message>
</context>
<context>
    <name>tInputFile</name>
    <message>
        <source>es ist ein Ordner</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>es ist weder eine Datei noch eine Pipe noch ein Gerät</source>
        <translation>to nie jest plik, potok ani urządzenie</translation>
    </message>
    <message>
        <source>aus der Pipe kam in %1 s nichts (kein Programm schreibt hinein)</source>
        <translation>z potoku nic nie nadeszło w ciągu %1 s (żaden program do niego nie pisze)</translation>
    </message>
    <message>
        <source>die Pipe brachte ihren Inhalt nicht innerhalb von %1 s</source>
        <translation>potok nie przekazał swojej zawartości w ciągu %1 s</translation>
    </message>
</context>
<context>
    <name>tInstrumentStep</name>
    <message>
        <source>Eignung des Messgeräts</source>
        <translation>Przydatność przyrządu pomiarowego</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>najwyżej %1</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>co najmniej %1</translation>
    </message>
    <message>
        <source>%1 %2, verlangt höchstens %3</source>
        <translation>%1 %2, wymagane najwyżej %3</translation>
    </message>
    <message>
        <source>%1 %2, verlangt mindestens %3</source>
        <translation>%1 %2, wymagane co najmniej %3</translation>
    </message>
    <message>
        <source> (verlangt: %1)</source>
        <translation> (wymagane: %1)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>niespełnione</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>niesprawdzone</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>spełnione</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>nicht bekannt (die Werte des Logs ändern sich nicht)</source>
        <translation>nieznana (wartości logu się nie zmieniają)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>nie podano</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>Das Messgerät ist für diese Prüfung nicht geeignet: %1</source>
        <translation>Przyrząd pomiarowy nie nadaje się do tej próby: %1</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die Anforderungen des Prüfprogramms.</source>
        <translation>Przyrząd pomiarowy spełnia wymagania programu próby.</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.</source>
        <translation>Przyrząd pomiarowy spełnia sprawdzone wymagania; niesprawdzone: %1.</translation>
    </message>
</context>
<context>
    <name>tInstrumentTexts</name>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Lograte</source>
        <translation>Częstotliwość zapisu</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Gęstość SF6</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheit</source>
        <translation>Jednostka użytkownika</translation>
    </message>
    <message>
        <source>SF6-Druck abs</source>
        <translation>Ciśnienie SF6 abs.</translation>
    </message>
    <message>
        <source>SF6-Druck g</source>
        <translation>Ciśnienie SF6 wzgl.</translation>
    </message>
    <message>
        <source>Benutzereinheit %1</source>
        <translation>Jednostka użytkownika %1</translation>
    </message>
</context>
<context>
    <name>tJsonSource</name>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>niezakończony obiekt</translation>
    </message>
    <message>
        <source>Doppelpunkt nach dem Namen fehlt</source>
        <translation>brak dwukropka po nazwie</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>niezakończona lista</translation>
    </message>
    <message>
        <source>Komma zwischen den Werten fehlt</source>
        <translation>brak przecinka między wartościami</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>nieprawidłowa wartość</translation>
    </message>
    <message>
        <source>Text endet mitten in einer Zahl</source>
        <translation>tekst kończy się w środku liczby</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>nieprawidłowa liczba</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>nieprawidłowa sekwencja ucieczki</translation>
    </message>
    <message>
        <source>ungültiger UTF-8-Text</source>
        <translation>nieprawidłowy tekst UTF-8</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>niezakończony tekst</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Objekt</source>
        <translation>brak obiektu po przecinku</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>zbyt głębokie zagnieżdżenie</translation>
    </message>
    <message>
        <source>Dokument zu groß</source>
        <translation>dokument jest zbyt duży</translation>
    </message>
    <message>
        <source>überzählige Zeichen am Ende des Dokuments</source>
        <translation>nadmiarowe znaki na końcu dokumentu</translation>
    </message>
    <message>
        <source>unbekannter Fehler %1</source>
        <translation>nieznany błąd %1</translation>
    </message>
</context>
<context>
    <name>tKeptCalibrations</name>
    <message>
        <source>die Kalibrierung konnte nicht im Archiv abgelegt werden</source>
        <translation>nie udało się zachować wzorcowania w archiwum</translation>
    </message>
    <message>
        <source>die Kalibrierungen konnten nicht gelesen werden</source>
        <translation>nie udało się odczytać wzorcowań</translation>
    </message>
    <message>
        <source>die Kalibrierung konnte nicht gelesen werden</source>
        <translation>nie udało się odczytać wzorcowania</translation>
    </message>
    <message>
        <source>die Rücknahme der Justage konnte nicht im Archiv vermerkt werden</source>
        <translation>nie udało się odnotować w archiwum cofnięcia adiustacji</translation>
    </message>
</context>
<context>
    <name>tKeptProtocols</name>
    <message>
        <source>das Protokoll konnte nicht im Archiv abgelegt werden</source>
        <translation>nie udało się umieścić protokołu w archiwum</translation>
    </message>
</context>
<context>
    <name>tLeakRateStep</name>
    <message>
        <source>Der Grenzwert der SF6-Leckrate muss größer als null sein.</source>
        <translation>Wartość graniczna wskaźnika nieszczelności SF6 musi być większa od zera.</translation>
    </message>
    <message>
        <source>SF6-Dichtheitsprüfung</source>
        <translation>Próba szczelności SF6</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu verschiedenen Zeiten.</source>
        <translation>Okres zbyt krótki: wskaźnik nieszczelności wymaga co najmniej trzech ważnych wartości w różnych chwilach.</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.</source>
        <translation>Brak wskaźnika nieszczelności: prosta dopasowania nie zaczyna się powyżej zera.</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Wskaźnik nieszczelności SF6</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Wskaźnik nieszczelności</translation>
    </message>
    <message>
        <source>%1 %/Jahr</source>
        <translation>%1 %/rok</translation>
    </message>
    <message>
        <source>± %1 %/Jahr</source>
        <translation>± %1 %/rok</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Wartość graniczna</translation>
    </message>
    <message>
        <source>SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)</source>
        <translation>Ciśnienie bezwzględne SF6, jak podaje je przyrząd (sprowadzone przez przyrząd do 20 °C)</translation>
    </message>
    <message>
        <source>SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)</source>
        <translation>Ciśnienie względne SF6 plus ciśnienie otoczenia %1 hPa (= %2 %3), czyli bezwzględne (sprowadzone przez przyrząd do 20 °C)</translation>
    </message>
    <message>
        <source>SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)</source>
        <translation>Gęstość SF6, jak podaje ją przyrząd (sprowadzona do 20 °C)</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck kann nicht zu den Relativdrücken addiert werden.</source>
        <translation>Brak wskaźnika nieszczelności: jednostka %1 nie jest znaną jednostką ciśnienia SF6, nie można dodać ciśnienia otoczenia do ciśnień względnych.</translation>
    </message>
    <message>
        <source> (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation> (przyrost %1 %/rok, większy niż niepewność rozszerzona ± %2 %/rok, k = %3): nie można nic stwierdzić o szczelności (nagrzanie, uzupełnienie lub usterka).</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert %5 %/Jahr</source>
        <translation>wskaźnik nieszczelności %1 ± %2 %/rok (k = %3): najwyżej %4 %/rok, nie powyżej wartości granicznej %5 %/rok</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert %5 %/Jahr</source>
        <translation>wskaźnik nieszczelności %1 ± %2 %/rok (k = %3): co najmniej %4 %/rok, powyżej wartości granicznej %5 %/rok</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es mindestens %4.</source>
        <translation>Okres zbyt krótki: najmniejszy rozróżnialny wskaźnik nieszczelności (± %1 %/rok, k = %2) przekracza wartość graniczną %3 %/rok; przy tej rozdzielczości, dokładności i rozrzucie potrzeba co najmniej %4.</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.</source>
        <translation>wskaźnik nieszczelności %1 ± %2 %/rok (k = %3) obejmuje wartość graniczną %4 %/rok: nie da się rozstrzygnąć; dłuższy okres zmniejsza niepewność.</translation>
    </message>
    <message>
        <source>Berechnet auf</source>
        <translation>Obliczono na podstawie</translation>
    </message>
    <message>
        <source>Standardunsicherheit (k = 1)</source>
        <translation>Niepewność standardowa (k = 1)</translation>
    </message>
    <message>
        <source>Erweiterte Unsicherheit (k = %1)</source>
        <translation>Niepewność rozszerzona (k = %1)</translation>
    </message>
    <message>
        <source>Anteile (k = 1)</source>
        <translation>Składowe (k = 1)</translation>
    </message>
    <message>
        <source>Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3</source>
        <translation>rozrzut ± %1 %/rok, rozdzielczość ± %2 %/rok, dokładność %3</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>nie podano</translation>
    </message>
    <message>
        <source>Kleinste erkennbare Leckrate</source>
        <translation>Najmniejszy rozróżnialny wskaźnik nieszczelności</translation>
    </message>
    <message>
        <source>Nötige Dauer für den Grenzwert</source>
        <translation>Czas potrzebny dla wartości granicznej</translation>
    </message>
</context>
<context>
    <name>tLiveRecorder</name>
    <message>
        <source>Die Aufzeichnung %1 ist beendet.</source>
        <translation>Zapis %1 został zakończony.</translation>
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
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Gezeigter Zeitraum</source>
        <translation>Pokazany okres</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Der Verlauf folgt wieder den neuesten Werten</source>
        <translation>Przebieg znów podąża za najnowszymi wartościami</translation>
    </message>
    <message>
        <source>Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)</source>
        <translation>Wstrzymaj przebieg, aby obejrzeć starsze wartości (wartości są nadal zbierane)</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Zakończ zapis</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Zapisuj</translation>
    </message>
    <message>
        <source>Jeden Messwert in eine CSV-Datei schreiben</source>
        <translation>Zapisuj każdą wartość zmierzoną do pliku CSV</translation>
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
        <translation>Wartości szczytowe wyzerowane</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>%1: Min. %2 · Max. %3 · Mittel %4 %5</source>
        <translation>%1: min. %2 · maks. %3 · średnio %4 %5</translation>
    </message>
    <message>
        <source>Seit Beginn: noch keine Werte</source>
        <translation>Od początku: brak jeszcze wartości</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1 (%2 Zeilen)</source>
        <translation>● Trwa zapis: %1 (wiersze: %2)</translation>
    </message>
    <message>
        <source>Aufzeichnung abgebrochen: %1</source>
        <translation>Zapis przerwany: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1</source>
        <translation>Zapis %1</translation>
    </message>
    <message>
        <source>Seit Beginn (%1 Werte): %2
%3</source>
        <translation>Od początku (wartości: %1): %2
%3</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist vollständig.

%2</source>
        <translation>Zapis nie został umieszczony w archiwum logów; plik %1 jest kompletny.

%2</translation>
    </message>
    <message>
        <source>nicht im Log-Archiv abgelegt: %1</source>
        <translation>nie umieszczono w archiwum logów: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung im Log-Archiv abgelegt (ID %1)</source>
        <translation>Zapis umieszczono w archiwum logów (ID %1)</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.</source>
        <translation>Po zakończeniu zapis zostanie też umieszczony w archiwum logów.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im Log-Archiv abgelegt.

%2

%3</source>
        <translation>Zapis nie został ani w całości zapisany do pliku %1, ani umieszczony w archiwum logów.

%2

%3</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1</source>
        <translation>● Zapis trwa już tylko do archiwum logów; plik przerwany: %1</translation>
    </message>
    <message>
        <source>nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2</source>
        <translation>umieszczono w archiwum logów tylko do chwili błędu (ID %1): %2</translation>
    </message>
    <message>
        <source>Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.</source>
        <translation>Ostatni zapis jest jeszcze umieszczany w archiwum logów.</translation>
    </message>
    <message>
        <source>Aufzeichnung wird im Log-Archiv abgelegt …</source>
        <translation>Umieszczanie zapisu w archiwum logów …</translation>
    </message>
    <message>
        <source>Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.</source>
        <translation>Skoroszyt zostanie zapisany po zakończeniu zapisu.</translation>
    </message>
</context>
<context>
    <name>tLogArchive</name>
    <message>
        <source>Log-Archiv %1: %2</source>
        <translation>archiwum logów %1: %2</translation>
    </message>
    <message>
        <source>der SQLite-Treiber von Qt ist nicht installiert</source>
        <translation>sterownik SQLite dla Qt nie jest zainstalowany</translation>
    </message>
    <message>
        <source>der Ordner %1 kann nicht angelegt werden</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>nie jest plikiem</translation>
    </message>
    <message>
        <source>der PostgreSQL-Treiber von Qt ist nicht installiert</source>
        <translation>sterownik PostgreSQL dla Qt nie jest zainstalowany</translation>
    </message>
    <message>
        <source>es ist kein Archiv eingestellt</source>
        <translation>nie ustawiono archiwum</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>nie można otworzyć</translation>
    </message>
    <message>
        <source>ist kein Archiv oder ist beschädigt</source>
        <translation>nie jest archiwum lub jest uszkodzone</translation>
    </message>
    <message>
        <source>ist eine Datenbank eines anderen Programms, kein Archiv</source>
        <translation>jest bazą danych innego programu, nie archiwum</translation>
    </message>
    <message>
        <source>kann nicht vorbereitet werden</source>
        <translation>nie można przygotować</translation>
    </message>
    <message>
        <source>wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es bleibt, wie es ist</source>
        <translation>został zapisany przez nowszy program (schemat %1, ten program zna do %2); pozostaje bez zmian</translation>
    </message>
    <message>
        <source>der Log konnte nicht gespeichert werden</source>
        <translation>nie udało się zapisać logu</translation>
    </message>
    <message>
        <source>die gespeicherten Logs konnten nicht gelesen werden</source>
        <translation>nie udało się odczytać zapisanych logów</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelesen werden</source>
        <translation>nie udało się odczytać logu %1</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelöscht werden</source>
        <translation>nie udało się usunąć logu %1</translation>
    </message>
    <message>
        <source>ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen</source>
        <translation>inny program blokuje archiwum dłużej niż %1 s; spróbuj ponownie później</translation>
    </message>
    <message>
        <source>das Archiv ist schreibgeschützt (nur Lesen erlaubt)</source>
        <translation>archiwum jest chronione przed zapisem (dozwolony tylko odczyt)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>der Server hat länger als %1 s nicht geantwortet</source>
        <translation>serwer nie odpowiadał dłużej niż %1 s</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>ist nur zum Lesen geöffnet</source>
        <translation>jest otwarte tylko do odczytu</translation>
    </message>
    <message>
        <source>ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt</source>
        <translation>jest skrótem, który inny użytkownik umieścił we wspólnym folderze; nie jest on śledzony</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>das Journal konnte nicht gelesen werden</source>
        <translation>nie udało się odczytać dziennika</translation>
    </message>
    <message>
        <source>eine Löschung braucht einen Grund</source>
        <translation>usunięcie wymaga podania powodu</translation>
    </message>
    <message>
        <source>der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>log jest młodszy niż %1 lat; jego usunięcie trzeba potwierdzić dwukrotnie</translation>
    </message>
</context>
<context>
    <name>tLogArchiving</name>
    <message>
        <source>Log %1 nicht archiviert: %2</source>
        <translation>Log %1 nie został zarchiwizowany: %2</translation>
    </message>
    <message>
        <source>Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten.

%2</source>
        <translation>Log %1 został pobrany, ale nie zapisany w archiwum. Pozostaje w oknie; wyeksportuj go, aby go zachować.

%2</translation>
    </message>
</context>
<context>
    <name>tLogChart</name>
    <message>
        <source>Keine Werte</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn (h:mm:ss)</source>
        <translation>Czas od początku logu (h:mm:ss)</translation>
    </message>
    <message>
        <source> – Ausschnitt</source>
        <translation> – fragment</translation>
    </message>
    <message>
        <source>Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles</source>
        <translation>Kółko myszy/przeciąganie: powiększenie · prawym przyciskiem: przesuwanie · dwuklik: całość</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Zeit am %1</source>
        <translation>Czas w dniu %1</translation>
    </message>
</context>
<context>
    <name>tLogCsvExport</name>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 już istnieje.
Zastąpić plik?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Skoroszyty Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>tLogDownloadRunner</name>
    <message>
        <source>Verbleibend: %1</source>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen: Header nicht lesbar</source>
        <translation>Log %1 nie został pobrany: nieczytelny nagłówek</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Log-Headers</source>
        <translation>Błąd odczytu nagłówka logu</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen.</source>
        <translation>Log %1 nie został pobrany.</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.</source>
        <translation>Połączenie z przyrządem przerwane po %1 z %2 wartości.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.</source>
        <translation>Przekroczony limit czasu: przyrząd przestał odpowiadać po %1 z %2 wartości.</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Log-Werte</source>
        <translation>Błąd odczytu wartości logu</translation>
    </message>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Czy na pewno przerwać bieżącą transmisję?</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen, Log %2 bleibt gezeigt.</source>
        <translation>Log %1 przerwany, log %2 pozostaje wyświetlony.</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen.</source>
        <translation>Log %1 przerwany.</translation>
    </message>
    <message>
        <source>Log %1 wird im Archiv gespeichert …</source>
        <translation>Zapisywanie logu %1 w archiwum …</translation>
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
        <translation>Zapis</translation>
    </message>
</context>
<context>
    <name>tLogImport</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>%1: größer als %2 MiB</source>
        <translation>%1: większy niż %2 MiB</translation>
    </message>
    <message>
        <source>%1: die Datei enthält keine Werte</source>
        <translation>%1: plik nie zawiera wartości</translation>
    </message>
    <message>
        <source>%1: die Datei nennt keine Druckeinheit; bitte eine angeben</source>
        <translation>%1: plik nie podaje jednostki ciśnienia; podaj ją</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine bekannte Einheit</source>
        <translation>%1: „%2” nie jest znaną jednostką</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Temperatureinheit (°C, °F, K)</source>
        <translation>%1: „%2” nie jest jednostką temperatury (°C, °F, K)</translation>
    </message>
    <message>
        <source>%1: %2 Werte, mehr als ein Log aufnimmt (%3)</source>
        <translation>%1: wartości %2 – więcej, niż mieści log (%3)</translation>
    </message>
    <message>
        <source>Zeit und Druck erwartet, durch „%1“ getrennt</source>
        <translation>oczekiwano czasu i ciśnienia rozdzielonych znakiem „%1”</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, h:mm:ss oder Sekunden)</source>
        <translation>„%1” nie jest czasem (RRRR-MM-DD hh:mm:ss, także ze strefą czasową, DD.MM.RRRR hh:mm:ss, h:mm:ss lub sekundy)</translation>
    </message>
    <message>
        <source>die Zeit ist anders geschrieben als in der ersten Zeile</source>
        <translation>czas jest zapisany inaczej niż w pierwszym wierszu</translation>
    </message>
    <message>
        <source>die Zeit läuft zurück</source>
        <translation>czas cofa się</translation>
    </message>
    <message>
        <source>„%1“ ist kein Druck</source>
        <translation>„%1” nie jest ciśnieniem</translation>
    </message>
    <message>
        <source>„%1“ ist keine Temperatur</source>
        <translation>„%1” nie jest temperaturą</translation>
    </message>
</context>
<context>
    <name>tLogProgramFields</name>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: „%2” – %3</translation>
    </message>
    <message>
        <source>größer als null</source>
        <translation>większe od zera</translation>
    </message>
    <message>
        <source>Beginn der Phase %1: „%2“ ist keine Zeit des Logs</source>
        <translation>Początek fazy %1: „%2” nie jest czasem logu</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>nie dotyczy</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>Freie Auswertung (ohne Prüfprogramm)</source>
        <translation>Ocena swobodna (bez programu próby)</translation>
    </message>
    <message>
        <source>Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1</source>
        <translation>Programy prób: dostarczone, ze wspólnego folderu i z %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <source>Messgerät</source>
        <translation>Przyrząd pomiarowy</translation>
    </message>
    <message>
        <source>Beginn der Phasen</source>
        <translation>Początek faz</translation>
    </message>
    <message>
        <source>Messbereich bis</source>
        <translation>Zakres pomiarowy do</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Dokładność ±</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>aus dem Log</source>
        <translation>z logu</translation>
    </message>
    <message>
        <source>Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase.</source>
        <translation>Puste: z przebiegu ciśnienia. Czas logu przesuwa fazę; zakres przeciągnięty na wykresie ustawia początek ostatnio wybranej fazy.</translation>
    </message>
</context>
<context>
    <name>tLogTestPanel</name>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Okres próby</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>h:mm:ss seit Log-Beginn</source>
        <translation>h:mm:ss od początku logu</translation>
    </message>
    <message>
        <source>Ganzer Log</source>
        <translation>Cały log</translation>
    </message>
    <message>
        <source>Mit Grenzwert prüfen</source>
        <translation>Sprawdź względem wartości granicznej</translation>
    </message>
    <message>
        <source>Mindestdauer</source>
        <translation>Minimalny czas trwania</translation>
    </message>
    <message>
        <source>Temperaturkorrektur (ideales Gas)</source>
        <translation>Korekcja temperaturowa (gaz doskonały)</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Wskaźnik nieszczelności SF6</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Wartość graniczna</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Protokół…</translation>
    </message>
    <message>
        <source>Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Przeciąganie: okres próby · kółko myszy: powiększenie · prawym przyciskiem: przesuwanie</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Początek i koniec okresu próby muszą być czasami.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%/Jahr</source>
        <translation>%/rok</translation>
    </message>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: „%2” – %3</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Dokładność ±</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Ciśnienie otoczenia</translation>
    </message>
    <message>
        <source>Kein Ergebnis: %1</source>
        <translation>Brak wyniku: %1</translation>
    </message>
    <message>
        <source>Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil.</source>
        <translation>Bez wartości granicznej: tylko parametry okresu, bez orzeczenia.</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Protokół-z-próby</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Program próby</translation>
    </message>
    <message>
        <source>Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Przeciąganie: początek ostatnio wybranej fazy · kółko myszy: powiększenie · prawym przyciskiem: przesuwanie</translation>
    </message>
</context>
<context>
    <name>tLogValueListModel</name>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>tLoggerHost</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>Przyrząd nie odpowiada.</translation>
    </message>
    <message>
        <source>Kein Gerät verbunden.</source>
        <translation>Brak podłączonego przyrządu.</translation>
    </message>
</context>
<context>
    <name>tLoggerSettingsPanel</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Błąd wykonania polecenia</translation>
    </message>
    <message>
        <source>Letzten Log löschen?</source>
        <translation>Usunąć ostatni log?</translation>
    </message>
    <message>
        <source>Alle Logs löschen?</source>
        <translation>Usunąć wszystkie logi?</translation>
    </message>
</context>
<context>
    <name>tOutputFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</source>
        <translation>Nie można utworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Nie można zapisać pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. In den Ordner &quot;%2&quot; kann nicht geschrieben werden: %3</source>
        <translation>Nie można utworzyć pliku &quot;%1&quot;. Nie można zapisywać w folderze &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.</source>
        <translation>To jest urządzenie blokowe, do którego eksport nie zapisuje.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Socket, in den ein Export nicht schreibt.</source>
        <translation>To jest gniazdo, do którego eksport nie zapisuje.</translation>
    </message>
    <message>
        <source>Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, das einen Datenstrom annimmt.</source>
        <translation>To nie jest plik, potok ani urządzenie przyjmujące strumień danych.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>Folder &quot;%1&quot; nie istnieje.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt.</source>
        <translation>To skrót, który inny użytkownik umieścił we wspólnym folderze; nie jest on śledzony.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ins Leere zeigt.</source>
        <translation>To skrót, który wskazuje donikąd.</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, dessen Datei sie danach nicht mehr wäre.</source>
        <translation>Plik należy do innego użytkownika, do którego potem już by nie należał.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft.</source>
        <translation>Limit miejsca na dysku jest wyczerpany.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).</source>
        <translation>Plik jest zbyt duży (przekracza limit rozmiaru pliku).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>System plików jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Kein Programm liest aus der Pipe.</source>
        <translation>Żaden program nie czyta z potoku.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat %1 s lang nichts genommen.</source>
        <translation>Program czytający z potoku nic nie pobrał przez %1 s.</translation>
    </message>
</context>
<context>
    <name>tPairingPrompt</name>
    <message>
        <source>Pairing Code &quot;%1&quot; korrekt?</source>
        <translation>Czy kod parowania &quot;%1&quot; jest poprawny?</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde abgelehnt.</source>
        <translation>Parowanie z %1 zostało odrzucone.</translation>
    </message>
    <message>
        <source>Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Sprawdź, czy tryb bezprzewodowy jest włączony w przyrządzie i czy przyrząd jest w zasięgu.</translation>
    </message>
    <message>
        <source>%1 hat auf das Pairing nicht geantwortet.</source>
        <translation>%1 nie odpowiedział na parowanie.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht geantwortet.</source>
        <translation>Parowanie z %1 przerwano po %2 s: przyrząd nie odpowiedział.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 ist fehlgeschlagen.</source>
        <translation>Parowanie z %1 nie powiodło się.</translation>
    </message>
    <message>
        <source>Es läuft schon ein Pairing. Bitte es erst abschließen und dann %1 koppeln.</source>
        <translation>Parowanie już trwa. Najpierw je zakończ, a potem sparuj %1.</translation>
    </message>
</context>
<context>
    <name>tPathes</name>
    <message>
        <source>Systemordner %1 nicht verfügbar</source>
        <translation>Folder systemowy %1 jest niedostępny</translation>
    </message>
    <message>
        <source>Leerer Verzeichnis-String</source>
        <translation>Pusta nazwa folderu</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <source>VELK Produktion</source>
        <translation>VELK Produktion</translation>
    </message>
    <message>
        <source>tKnownFolder wird nicht unterstützt</source>
        <translation>tKnownFolder nie jest obsługiwany</translation>
    </message>
</context>
<context>
    <name>tPendingEdit</name>
    <message>
        <source>Nicht ins Gerät geschrieben: %1</source>
        <translation>Nie zapisano w przyrządzie: %1</translation>
    </message>
</context>
<context>
    <name>tPeriodStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>Log nie zawiera wartości.</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Początek i koniec okresu próby muszą być czasami.</translation>
    </message>
    <message>
        <source>Das Ende des Prüfzeitraums liegt vor seinem Beginn.</source>
        <translation>Koniec okresu próby wypada przed jego początkiem.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum liegt außerhalb des Logs.</source>
        <translation>Okres próby leży poza logiem.</translation>
    </message>
    <message>
        <source>Im Prüfzeitraum liegt kein Wert.</source>
        <translation>W okresie próby nie ma żadnej wartości.</translation>
    </message>
    <message numerus="yes">
        <source>Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).</source>
        <translation>
            <numerusform>W okresie próby nie ma ważnej wartości (%n wartość błędna).</numerusform>
            <numerusform>W okresie próby nie ma ważnej wartości (%n wartości błędne).</numerusform>
            <numerusform>W okresie próby nie ma ważnej wartości (%n wartości błędnych).</numerusform>
        </translation>
    </message>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Okres próby</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Liczba wartości</translation>
    </message>
    <message>
        <source>Fehlerwerte (ausgeschlossen)</source>
        <translation>Wartości błędne (wykluczone)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum wurde auf den Log begrenzt.</source>
        <translation>Okres próby został przycięty do logu.</translation>
    </message>
    <message>
        <source>Zeitbezug</source>
        <translation>Odniesienie czasu</translation>
    </message>
    <message>
        <source>seit Log-Beginn (der Log hat kein Datum)</source>
        <translation>od początku logu (log nie ma daty)</translation>
    </message>
</context>
<context>
    <name>tPhaseCriterion</name>
    <message>
        <source>%1 vom Höchstwert</source>
        <translation>%1 od wartości najwyższej</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % wartości początkowej</translation>
    </message>
    <message>
        <source>Ein Grenzwert in Prozent braucht einen Anfangswert über null.</source>
        <translation>Wartość graniczna w procentach wymaga wartości początkowej większej od zera.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 większy niż dopuszczalny (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, więcej niż niepewność rozszerzona ± %1 (k = %2): nie można nic stwierdzić o szczelności (nagrzanie, uzupełnienie lub usterka).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>Niepewność rozszerzona ± %1 (k = %2) jest większa niż dopuszczalny spadek %3: rozdzielczość i rozrzut nie wystarczają do tej próby.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3)</source>
        <translation>%1 %2 nie większy niż dopuszczalny (%3)</translation>
    </message>
    <message>
        <source>keines (die Phase wird abgewartet)</source>
        <translation>brak (faza jest odczekiwana)</translation>
    </message>
    <message>
        <source>kein Abfall über die Auflösung (%1)</source>
        <translation>brak spadku powyżej rozdzielczości (%1)</translation>
    </message>
    <message>
        <source>%1 höchstens %2 (%3)</source>
        <translation>%1 najwyżej %2 (%3)</translation>
    </message>
    <message>
        <source>%1 höchstens %2</source>
        <translation>%1 najwyżej %2</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3</source>
        <translation>%1 od %2 do %3</translation>
    </message>
    <message>
        <source>%1 %2 kleiner als verlangt (%3)</source>
        <translation>%1 %2 mniejszy niż wymagany (%3)</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>Niepewność rozszerzona ± %1 jest większa niż połowa szerokości wymaganego zakresu: rozdzielczość i rozrzut nie wystarczają do tej próby.</translation>
    </message>
    <message>
        <source>%1 %2 im verlangten Bereich</source>
        <translation>%1 %2 w wymaganym zakresie</translation>
    </message>
    <message>
        <source>erfüllt: %1</source>
        <translation>spełnione: %1</translation>
    </message>
    <message>
        <source>nicht erfüllt: %1</source>
        <translation>niespełnione: %1</translation>
    </message>
    <message>
        <source>Leckrate höchstens %1 %/Jahr</source>
        <translation>wskaźnik nieszczelności najwyżej %1 %/rok</translation>
    </message>
    <message>
        <source>Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks berechnet.</source>
        <translation>Wskaźnik nieszczelności jest obliczany tylko dla logu gęstości SF6 lub ciśnienia SF6.</translation>
    </message>
</context>
<context>
    <name>tPhaseStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>Log nie zawiera wartości.</translation>
    </message>
    <message>
        <source>Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu finden.</source>
        <translation>Ciśnienie w logu nie osiąga %1; nie można znaleźć początku fazy.</translation>
    </message>
    <message>
        <source>Im Log ist kein Druckaufbau zu finden.</source>
        <translation>W logu nie znaleziono wzrostu ciśnienia.</translation>
    </message>
    <message>
        <source>Eine Druckabsenkung um %1 ist im Log nicht zu finden.</source>
        <translation>W logu nie znaleziono obniżenia ciśnienia o %1.</translation>
    </message>
    <message>
        <source>entfällt bei diesen Eingaben</source>
        <translation>nie dotyczy przy tych danych wejściowych</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>nastąpi</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>nie osiągnięto</translation>
    </message>
    <message>
        <source> Der Beginn lässt sich von Hand setzen.</source>
        <translation> Początek można ustawić ręcznie.</translation>
    </message>
    <message>
        <source>Der Beginn %1 liegt außerhalb des Logs.</source>
        <translation>Początek %1 leży poza logiem.</translation>
    </message>
    <message>
        <source>läuft (noch %1)</source>
        <translation>trwa (pozostało %1)</translation>
    </message>
    <message>
        <source>Der Log endet %1 vor dem Ende der Phase.</source>
        <translation>Log kończy się %1 przed końcem fazy.</translation>
    </message>
    <message>
        <source>verlängert: %1</source>
        <translation>przedłużono: %1</translation>
    </message>
    <message>
        <source>ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2</source>
        <translation>nieważne: ciśnienie na początku (%1) jest niższe od wymaganych %2</translation>
    </message>
    <message>
        <source>ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)</source>
        <translation>nieważne: %1 bez ważnej wartości (dopuszczalne najwyżej %2)</translation>
    </message>
    <message>
        <source>Phase %1: %2</source>
        <translation>Faza %1: %2</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source> (aus dem Druckverlauf)</source>
        <translation> (z przebiegu ciśnienia)</translation>
    </message>
    <message>
        <source> (von Hand gesetzt)</source>
        <translation> (ustawiony ręcznie)</translation>
    </message>
    <message>
        <source> (verlängert um %1)</source>
        <translation> (przedłużono o %1)</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Anfang / Ende</source>
        <translation>Początek / koniec</translation>
    </message>
    <message>
        <source>Höchst- / Tiefstwert</source>
        <translation>Wartość najwyższa / najniższa</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Spadek</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Niepewność</translation>
    </message>
    <message>
        <source>± %1 (k = %2)</source>
        <translation>± %1 (k = %2)</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Wskaźnik nieszczelności</translation>
    </message>
    <message>
        <source>%1 %/Jahr ± %2 (k = %3)</source>
        <translation>%1 %/rok ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Kriterium</source>
        <translation>Kryterium</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Najdłuższa luka</translation>
    </message>
    <message>
        <source>%1 (erlaubt %2)</source>
        <translation>%1 (dopuszczalne %2)</translation>
    </message>
    <message>
        <source>wartet auf die Druckabsenkung um %1</source>
        <translation>oczekuje na obniżenie ciśnienia o %1</translation>
    </message>
    <message>
        <source>wartet, bis der Druck %1 erreicht hat und steht</source>
        <translation>oczekuje, aż ciśnienie osiągnie %1 i się ustabilizuje</translation>
    </message>
    <message>
        <source>wartet, bis der Druck aufgebaut ist und steht</source>
        <translation>oczekuje, aż ciśnienie zostanie podniesione i się ustabilizuje</translation>
    </message>
    <message>
        <source>, Uhr angehalten für %1 (Verbindung unterbrochen)</source>
        <translation>, czas zatrzymany na %1 (połączenie przerwane)</translation>
    </message>
</context>
<context>
    <name>tPressureTestStep</name>
    <message>
        <source>Die Mindestprüfdauer darf nicht negativ sein.</source>
        <translation>Minimalny czas trwania próby nie może być ujemny.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für den Absolutdruck.</source>
        <translation>Bez korekcji temperaturowej: log jest w ciśnieniu względnym; prawo gazowe obowiązuje dla ciśnienia bezwzględnego.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.</source>
        <translation>Bez korekcji temperaturowej: log nie mówi, czy ciśnienie mierzono bezwzględnie, czy względnie; prawo gazowe obowiązuje tylko dla ciśnienia bezwzględnego.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, deren Nullpunkt nicht bekannt ist.</source>
        <translation>Bez korekcji temperaturowej: log jest w jednostce użytkownika, której punkt zerowy nie jest znany.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keinen Druck.</source>
        <translation>Bez korekcji temperaturowej: log nie zawiera ciśnienia.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keine Temperatur.</source>
        <translation>Bez korekcji temperaturowej: log nie zawiera temperatury.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten Nullpunkt.</source>
        <translation>Bez korekcji temperaturowej: temperatura nie jest wyższa od zera bezwzględnego.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.</source>
        <translation>Bez korekcji temperaturowej: jednostka temperatury logu jest nieznana.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum enthält nur einen gültigen Wert.</source>
        <translation>Okres próby zawiera tylko jedną ważną wartość.</translation>
    </message>
    <message>
        <source>Prüfdauer %1 kürzer als verlangt (%2)</source>
        <translation>czas trwania próby %1 krótszy niż wymagany (%2)</translation>
    </message>
    <message>
        <source>Mindestprüfdauer</source>
        <translation>Minimalny czas trwania próby</translation>
    </message>
    <message>
        <source>Endwert temperaturkorrigiert</source>
        <translation>Wartość końcowa z korekcją temperaturową</translation>
    </message>
    <message>
        <source>Differenz temperaturkorrigiert</source>
        <translation>Różnica z korekcją temperaturową</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Korekcja</translation>
    </message>
    <message>
        <source>ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf den gemessenen Werten</source>
        <translation>gaz doskonały, wartość końcowa sprowadzona do temperatury początkowej; wynik opiera się na wartościach zmierzonych</translation>
    </message>
    <message>
        <source>Der erlaubte Abfall muss größer als null sein.</source>
        <translation>Dopuszczalny spadek musi być większy od zera.</translation>
    </message>
    <message>
        <source>Ein Abfall in Prozent braucht einen Anfangswert über null.</source>
        <translation>Spadek w procentach wymaga wartości początkowej większej od zera.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 większy niż dopuszczalny (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, więcej niż niepewność rozszerzona ± %1 (k = %2): nie można nic stwierdzić o szczelności (nagrzanie, uzupełnienie lub usterka).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.</source>
        <translation>Niepewność rozszerzona ± %1 (k = %2) jest większa niż dopuszczalny spadek %3: rozdzielczość, dokładność i rozrzut nie wystarczają do tej próby.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4</source>
        <translation>%1 %2 nie większy niż dopuszczalny (%3), czas trwania próby %4</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % wartości początkowej</translation>
    </message>
    <message>
        <source> (Anfang − Ende)</source>
        <translation> (początek − koniec)</translation>
    </message>
    <message>
        <source>Unsicherheit des Abfalls</source>
        <translation>Niepewność spadku</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der Temperatur ab.</source>
        <translation>Korekcja temperaturowa nie jest potrzebna: gęstość gazu w zamkniętej przestrzeni nie zależy od temperatury.</translation>
    </message>
</context>
<context>
    <name>tProfile</name>
    <message>
        <source>%1: kein Profil: %2 in Zeile %3, Spalte %4</source>
        <translation>%1: to nie jest profil: %2 w wierszu %3, kolumnie %4</translation>
    </message>
    <message>
        <source>%1: kein Profil dieses Programms</source>
        <translation>%1: to nie jest profil tego programu</translation>
    </message>
    <message>
        <source>%1: das Profil hat keine gültige Formatversion</source>
        <translation>%1: profil nie ma ważnej wersji formatu</translation>
    </message>
    <message>
        <source>%1: das Profil hat die Formatversion %2; dieses Programm liest bis %3 (ein neueres Programm hat es geschrieben)</source>
        <translation>%1: profil ma wersję formatu %2; ten program odczytuje do %3 (zapisał go nowszy program)</translation>
    </message>
    <message>
        <source>%1: die Gerätefamilie &quot;%2&quot; des Profils ist keine von %3, %4, %5</source>
        <translation>%1: rodzina przyrządów &quot;%2&quot; profilu nie jest żadną z %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: das Profil enthält keine Einstellungen</source>
        <translation>%1: profil nie zawiera ustawień</translation>
    </message>
    <message>
        <source>%1: der Wert von %2 ist kein Text</source>
        <translation>%1: wartość %2 nie jest tekstem</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: nie można odczytać (%2)</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: %2 bajtów, więcej, niż może mieć profil (1 MB)</translation>
    </message>
    <message>
        <source>%1: größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: więcej, niż może mieć profil (1 MB)</translation>
    </message>
    <message>
        <source>Das Profil hat die Formatversion %1; dieses Programm liest bis %2.</source>
        <translation>profil ma wersję formatu %1; ten program odczytuje do %2</translation>
    </message>
    <message>
        <source>Das Profil ist für ein %1, dieses Gerät ist ein %2.</source>
        <translation>profil jest dla przyrządu %1, a ten przyrząd to %2</translation>
    </message>
    <message>
        <source>%1 wird nie aus einem Profil übernommen</source>
        <translation>%1 nigdy nie jest przejmowane z profilu</translation>
    </message>
    <message>
        <source>%1 gibt es bei diesem Modell oder dieser Firmware nicht</source>
        <translation>%1 nie jest obsługiwane przez ten model lub firmware</translation>
    </message>
    <message>
        <source>%1 ist durch den Schreibschutz des Geräts gesperrt</source>
        <translation>%1 jest zablokowane przez ochronę przyrządu przed zapisem</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung dieses Programms; übersprungen</source>
        <translation>%1 nie jest ustawieniem tego programu; pominięto</translation>
    </message>
    <message>
        <source>%1: nicht gesendet, das Gerät antwortet nicht mehr</source>
        <translation>%1: nie wysłano, przyrząd przestał odpowiadać</translation>
    </message>
    <message>
        <source>%1: das Gerät hat danach den Wert %2</source>
        <translation>%1: przyrząd ma potem wartość %2</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; steht zweimal im Profil</source>
        <translation>%1: klucz &quot;%2&quot; występuje w profilu dwukrotnie</translation>
    </message>
    <message>
        <source>Das Profil nennt kein Modell; es passt nur auf Geräte des Modells, von dem es gespeichert wurde.</source>
        <translation>profil nie podaje modelu; pasuje tylko do przyrządów modelu, z którego został zapisany</translation>
    </message>
    <message>
        <source>Das Gerät nennt sein Modell nicht; ob das Profil passt, lässt sich nicht prüfen.</source>
        <translation>przyrząd nie podaje swojego modelu; nie można sprawdzić, czy profil pasuje</translation>
    </message>
</context>
<context>
    <name>tProgramExpression</name>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>dłuższe niż %1 znaków</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“</source>
        <translation>nieoczekiwany znak „%1”</translation>
    </message>
    <message>
        <source>Ausdruck „%1“: %2 (Zeichen %3)</source>
        <translation>wyrażenie „%1”: %2 (znak %3)</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>zbyt głębokie zagnieżdżenie</translation>
    </message>
    <message>
        <source>Ausdruck endet zu früh</source>
        <translation>wyrażenie kończy się zbyt wcześnie</translation>
    </message>
    <message>
        <source>„)“ fehlt</source>
        <translation>brak „)”</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>to nie jest liczba</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>nieznana funkcja „%1”</translation>
    </message>
    <message>
        <source>„)“ oder „,“ fehlt</source>
        <translation>brak „)” lub „,”</translation>
    </message>
    <message numerus="yes">
        <source>%1() mit %n Argument(en)</source>
        <translation>
            <numerusform>%1() z %n argumentem</numerusform>
            <numerusform>%1() z %n argumentami</numerusform>
            <numerusform>%1() z %n argumentami</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist nicht angegeben</source>
        <translation>nie podano „%1”</translation>
    </message>
    <message>
        <source>kein Ausdruck</source>
        <translation>brak wyrażenia</translation>
    </message>
    <message>
        <source>„%1“ ergibt keine endliche Zahl</source>
        <translation>„%1” nie daje liczby skończonej</translation>
    </message>
</context>
<context>
    <name>tProgramStep</name>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.</source>
        <translation>Program próby „%1” nie ma pola liczbowego „%2”.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.</source>
        <translation>Program próby „%1” nie ma pola tekstowego „%2”.</translation>
    </message>
    <message>
        <source>Eingabe fehlt: %1 (%2)</source>
        <translation>Brak danych wejściowych: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <translation>%1: to nie jest liczba</translation>
    </message>
    <message>
        <source>%1: %2 ist keiner der Werte %3</source>
        <translation>%1: %2 nie jest żadną z wartości %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3 %4</source>
        <translation>%1: %2 jest mniejsze niż %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 ist größer als %3 %4</source>
        <translation>%1: %2 jest większe niż %3 %4</translation>
    </message>
    <message>
        <source>Der Prüfdruck %1 %2 ist nicht größer als null.</source>
        <translation>Ciśnienie próbne %1 %2 nie jest większe od zera.</translation>
    </message>
    <message>
        <source>Kein Prüfprogramm gewählt.</source>
        <translation>Nie wybrano programu próby.</translation>
    </message>
    <message numerus="yes">
        <source>Das Prüfprogramm hat nur %n Phase(n).</source>
        <translation>
            <numerusform>Program próby ma tylko %n fazę.</numerusform>
            <numerusform>Program próby ma tylko %n fazy.</numerusform>
            <numerusform>Program próby ma tylko %n faz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Messbereich muss größer als null sein.</source>
        <translation>Zakres pomiarowy musi być większy od zera.</translation>
    </message>
    <message>
        <source>Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.</source>
        <translation>Czas trwania fazy „%1” wynosi %2 min; musi mieścić się w przedziale od 0 do %3 min.</translation>
    </message>
    <message>
        <source>Die Druckabsenkung der Phase „%1“ muss größer als null sein.</source>
        <translation>Obniżenie ciśnienia w fazie „%1” musi być większe od zera.</translation>
    </message>
    <message>
        <source>Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.</source>
        <translation>Przedłużenie fazy „%1” wynosi %2 min; musi być większe od zera.</translation>
    </message>
    <message>
        <source>Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.</source>
        <translation>Log jest w „%1”; program próby „%2” operuje ciśnieniami w %3.</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Program próby</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Podstawa normatywna</translation>
    </message>
    <message>
        <source>Prüfart</source>
        <translation>Rodzaj próby</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Prüfdruck</source>
        <translation>Ciśnienie próbne</translation>
    </message>
</context>
<context>
    <name>tProgramVerdictStep</name>
    <message>
        <source>Keine gültige Prüfung. %1</source>
        <translation>Próba nieważna. %1</translation>
    </message>
    <message>
        <source>Die Prüfung läuft.</source>
        <translation>Próba trwa.</translation>
    </message>
    <message>
        <source>Jede Phase ist bestanden.</source>
        <translation>Wszystkie fazy z wynikiem pozytywnym.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm entscheidet in keiner Phase.</source>
        <translation>Program próby nie rozstrzyga w żadnej fazie.</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Wynik próby</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>– (noch keines)</source>
        <translation>– (jeszcze brak)</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Uzasadnienie</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>Próba została przerwana.</translation>
    </message>
</context>
<context>
    <name>tProtocolOutput</name>
    <message>
        <source>Das Protokoll wurde nicht im Archiv abgelegt: %1</source>
        <translation>Protokół nie został umieszczony w archiwum: %1</translation>
    </message>
    <message>
        <source>Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</source>
        <translation>Nie można odczytać sprawdzeń wzorcowania z archiwum: %1</translation>
    </message>
    <message>
        <source>Das Protokoll des Prüfprogramms verlangt noch: %1</source>
        <translation>Protokół programu próby wymaga jeszcze: %1</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht gedruckt: %1</source>
        <translation>Protokół nie został wydrukowany: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll speichern</source>
        <translation>Zapisz protokół z próby</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 już istnieje.
Zastąpić plik?</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht geschrieben: %1</source>
        <translation>Protokół nie został zapisany: %1</translation>
    </message>
</context>
<context>
    <name>tQnNumberEdit</name>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2.</source>
        <translation>Dozwolone wartości: od %1 do %2.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben. %1</source>
        <translation>Wprowadź liczbę. %1</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
</context>
<context>
    <name>tRecordedLog</name>
    <message>
        <source>Der Kopf ist nicht der einer Aufzeichnung.</source>
        <translation>Nagłówek nie jest nagłówkiem zapisu.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.</source>
        <translation>Zapis ma format %1; ten program odczytuje do %2.</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).</source>
        <translation>Wartości zapisu są uszkodzone (%1 bajtów).</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (Zeile %1).</source>
        <translation>Wartości zapisu są uszkodzone (wiersz %1).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1</source>
        <translation>Nie można kontynuować zapisu do archiwum: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1</source>
        <translation>Nie można odczytać zapisu do archiwum: %1</translation>
    </message>
</context>
<context>
    <name>tRegisterSheet</name>
    <message>
        <source>Seite %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Schaltfeld</source>
        <translation>Pole rozdzielni</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Gazociąg</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Odcinek wodociągu</translation>
    </message>
    <message>
        <source>gelöscht</source>
        <translation>usunięto</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>skorygowano wpisem nr %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>koryguje nr %1: %2</translation>
    </message>
    <message>
        <source>Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>Wyciąg z rejestru wymaga aplikacji graficznej (także bez ekranu).</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen</source>
        <translation>Zapisy dotyczące urządzeń z SF6</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2</source>
        <translation>Zapisy dotyczące urządzeń z SF6 · utworzono %1 · VELK-QVT %2</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen (Anlagenregister)</source>
        <translation>Zapisy dotyczące urządzeń z SF6 (rejestr urządzeń)</translation>
    </message>
    <message>
        <source>Das Register enthält keine Anlage.</source>
        <translation>Rejestr nie zawiera żadnych urządzeń.</translation>
    </message>
    <message>
        <source>%1 %2 – Standort %3</source>
        <translation>%1 %2 – lokalizacja %3</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Messstelle %1 (Nr. %2)</source>
        <translation>Punkt pomiarowy %1 (nr %2)</translation>
    </message>
    <message>
        <source>Leitung, Volumen %1 l, %2</source>
        <translation>Rurociąg, objętość %1 l, %2</translation>
    </message>
    <message>
        <source>Gasraum %1 (Nr. %2)</source>
        <translation>Przedział gazowy %1 (nr %2)</translation>
    </message>
    <message>
        <source>Gas %1, Nennfüllmenge %2 kg</source>
        <translation>Gaz %1, nominalna ilość napełnienia %2 kg</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³</source>
        <translation>Znamionowa gęstość napełnienia %1 kg/m³, alarm przy %2 kg/m³</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etykieta %1</translation>
    </message>
    <message>
        <source>Gas nachgefüllt und zurückgewonnen</source>
        <translation>Gaz uzupełniony i odzyskany</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Ilość kg</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Butla</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Firma wykonująca</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certyfikat</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Wpisał(a)</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>uzupełniono</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>odzyskano</translation>
    </message>
    <message>
        <source>Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg</source>
        <translation>Sumy (obowiązujące wpisy): napełnienie %1 kg, uzupełniono %2 kg, odzyskano %3 kg</translation>
    </message>
    <message>
        <source>Dichtheitsprüfungen</source>
        <translation>Próby szczelności</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Wskaźnik nieszczelności %/rok</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Gęstość kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>szczelny</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>nieszczelny</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>Nr %1</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Wskaźnik nieszczelności na rok (%/rok): %1</translation>
    </message>
    <message>
        <source>Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 (gerechnet ab %2, %3 kg/m³)</source>
        <translation>Przy obecnym przebiegu gęstość alarmowa zostanie osiągnięta prawdopodobnie %1 (licząc od %2, %3 kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Przy obecnym przebiegu gęstości alarmowej nie da się przewidzieć</translation>
    </message>
    <message>
        <source>Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3</source>
        <translation>Dziennik archiwum w chwili utworzenia: wpis %1, SHA-256 %2%3</translation>
    </message>
    <message>
        <source> – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN</source>
        <translation> – SPRAWDZENIE DZIENNIKA ZGŁASZA ROZBIEŻNOŚCI</translation>
    </message>
    <message>
        <source>Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; &quot;velk-qvt-cli archive verify&quot; prüft die Kette.</source>
        <translation>Każda późniejsza zmiana archiwum zmienia tę sumę kontrolną lub dopisuje nowe wpisy; &quot;velk-qvt-cli archive verify&quot; sprawdza łańcuch.</translation>
    </message>
</context>
<context>
    <name>tSetting</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Auto-Aus</source>
        <translation>Autowyłączanie</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Podświetlenie wyświetlacza</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
    <message>
        <source>Benutzereinheit 1</source>
        <translation>Jednostka użytk. 1</translation>
    </message>
    <message>
        <source>Benutzereinheit 2</source>
        <translation>Jednostka użytk. 2</translation>
    </message>
    <message>
        <source>Benutzereinheit 3</source>
        <translation>Jednostka użytk. 3</translation>
    </message>
    <message>
        <source>Haupteinheit</source>
        <translation>Jednostka główna</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Jednostka gęstości</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Alarm Min.</source>
        <translation>Alarm min.</translation>
    </message>
    <message>
        <source>Alarm Max.</source>
        <translation>Alarm maks.</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Dichte Medium</source>
        <translation>Gęstość medium</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Einheit Rate</source>
        <translation>Jednostka szybkości zmian</translation>
    </message>
    <message>
        <source>Zeit für Mittelwert (s)</source>
        <translation>Czas uśredniania (s)</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Filtr wyświetlacza</translation>
    </message>
    <message>
        <source>Zweite Anzeige</source>
        <translation>Drugie wskazanie</translation>
    </message>
    <message>
        <source>Stellen der Anzeige</source>
        <translation>Cyfry wskazania</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Spannefaktor</source>
        <translation>Współczynnik zakresu</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>Nr punktu pomiarowego</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Interwał zapisu (s)</translation>
    </message>
    <message>
        <source>Log-Dauer</source>
        <translation>Czas trwania logu</translation>
    </message>
    <message>
        <source>Log-Startzeit</source>
        <translation>Czas rozpoczęcia logu</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Spitzenwerte</source>
        <translation>Wartości szczytowe</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Wartość średnia</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Szybkość zmian</translation>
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
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>%1, Faktor %2</source>
        <translation>%1, współczynnik %2</translation>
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
        <translation>%1: &quot;%2&quot; nie ma jednostki</translation>
    </message>
    <message>
        <source>%1 (auf diesem Gerät)</source>
        <translation>%1 (w tym przyrządzie)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl mit oder ohne Einheit</source>
        <translation>%1: &quot;%2&quot; nie jest liczbą z jednostką ani bez niej</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; hat nicht die Form NAME:FAKTOR</source>
        <translation>%1: &quot;%2&quot; nie ma postaci NAZWA:WSPÓŁCZYNNIK</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; muss 1 bis %3 Zeichen haben (ASCII, ohne Leerzeichen)</source>
        <translation>%1: nazwa &quot;%2&quot; musi mieć od 1 do %3 znaków (ASCII, bez spacji)</translation>
    </message>
    <message>
        <source>%1: der Faktor muss größer als 0 sein</source>
        <translation>%1: współczynnik musi być większy od 0</translation>
    </message>
    <message>
        <source>%1: die Spanne muss größer als 0 sein</source>
        <translation>%1: zakres musi być większy od 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist weder off noch H:MM:SS</source>
        <translation>%1: &quot;%2&quot; nie jest ani off, ani H:MM:SS</translation>
    </message>
    <message>
        <source>tag: &quot;%1&quot; darf höchstens 16 Zeichen haben (ASCII)</source>
        <translation>tag: &quot;%1&quot; może mieć najwyżej 16 znaków (ASCII)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl</source>
        <translation>%1: &quot;%2&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist kein Datum der Form yyyy-mm-dd</source>
        <translation>%1: &quot;%2&quot; nie jest datą w postaci yyyy-mm-dd</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Uhrzeit der Form hh:mm:ss</source>
        <translation>%1: &quot;%2&quot; nie jest godziną w postaci hh:mm:ss</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keiner der Werte %3</source>
        <translation>%1: &quot;%2&quot; nie jest żadną z wartości %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</source>
        <translation>%1: &quot;%2&quot; nie jest liczbą całkowitą od %3 do %4</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; darf kein &quot;;&quot; enthalten (es trennt die Felder eines Befehls)</source>
        <translation>%1: nazwa &quot;%2&quot; nie może zawierać &quot;;&quot; (oddziela on pola polecenia)</translation>
    </message>
    <message>
        <source>%1: %2 %3 liegt außerhalb des Messbereichs des Sensors (%4 bis %5 %3)</source>
        <translation>%1: %2 %3 leży poza zakresem pomiarowym czujnika (od %4 do %5 %3)</translation>
    </message>
    <message>
        <source>tare: &quot;%1&quot; ist weder off, on, WERT noch off oder on mit WERT</source>
        <translation>tare: &quot;%1&quot; nie jest ani off, ani on, ani WARTOŚCIĄ, ani off lub on z WARTOŚCIĄ</translation>
    </message>
</context>
<context>
    <name>tSimulation</name>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>Nie można uruchomić symulowanego przyrządu %1: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>Dla symulowanego przyrządu %1 nie ma wolnego numeru portu COM od %2 do %3.</translation>
    </message>
    <message>
        <source>Die Druckkurve kann nicht gelesen werden: %1</source>
        <translation>Nie można odczytać krzywej ciśnienia: %1</translation>
    </message>
</context>
<context>
    <name>tStackedTrend</name>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Differenz %1 − %2</source>
        <translation>Różnica %1 − %2</translation>
    </message>
    <message>
        <source>Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.</source>
        <translation>Myszą nad krzywymi: wartości wszystkich przyrządów w tej chwili.</translation>
    </message>
</context>
<context>
    <name>tStatisticsStep</name>
    <message>
        <source>Kennwerte</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Wartość początkowa</translation>
    </message>
    <message>
        <source>Endwert</source>
        <translation>Wartość końcowa</translation>
    </message>
    <message>
        <source>Differenz (Ende − Anfang)</source>
        <translation>Różnica (koniec − początek)</translation>
    </message>
    <message>
        <source>Änderung pro Stunde</source>
        <translation>Zmiana na godzinę</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>– (ein Zeitpunkt)</source>
        <translation>– (jedna chwila)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Wartość średnia</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Temperatur Anfang / Ende</source>
        <translation>Temperatura na początku / na końcu</translation>
    </message>
    <message>
        <source>Temperaturänderung</source>
        <translation>Zmiana temperatury</translation>
    </message>
</context>
<context>
    <name>tTemperaturEinheit</name>
    <message>
        <source>Umrechnung nicht implementiert!</source>
        <translation>Przeliczenie nie jest zaimplementowane!</translation>
    </message>
    <message>
        <source>Einheit %1 nicht unterstützt!</source>
        <translation>Jednostka %1 nie jest obsługiwana!</translation>
    </message>
</context>
<context>
    <name>tTesmo</name>
    <message>
        <source>Firmware-Upload abgebrochen</source>
        <translation>Przesyłanie firmware przerwane</translation>
    </message>
    <message>
        <source>Falsche Datenlänge (erwartet = %1, empfangen = %2)</source>
        <translation>Nieprawidłowa długość danych (oczekiwano = %1, odebrano = %2)</translation>
    </message>
</context>
<context>
    <name>tTestEvaluator</name>
    <message>
        <source>Auswertung eines Logs</source>
        <translation>Ocena logu</translation>
    </message>
</context>
<context>
    <name>tTestFigures</name>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Nr. %1 (%2)</source>
        <translation>nr %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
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
        <translation>%1 dni (%2 h)</translation>
    </message>
    <message>
        <source>Druckprüfung</source>
        <translation>Próba ciśnieniowa</translation>
    </message>
    <message>
        <source>Druckabfall</source>
        <translation>Spadek ciśnienia</translation>
    </message>
    <message>
        <source>Erlaubter Druckabfall</source>
        <translation>Dopuszczalny spadek ciśnienia</translation>
    </message>
    <message>
        <source>Der Druck stieg um %1</source>
        <translation>Ciśnienie wzrosło o %1</translation>
    </message>
    <message>
        <source>Dichteprüfung</source>
        <translation>Próba gęstości</translation>
    </message>
    <message>
        <source>Dichteabfall</source>
        <translation>Spadek gęstości</translation>
    </message>
    <message>
        <source>Erlaubter Dichteabfall</source>
        <translation>Dopuszczalny spadek gęstości</translation>
    </message>
    <message>
        <source>Die Dichte stieg um %1</source>
        <translation>Gęstość wzrosła o %1</translation>
    </message>
    <message>
        <source>Prüfung auf Abfall</source>
        <translation>Próba spadku</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Spadek</translation>
    </message>
    <message>
        <source>Erlaubter Abfall</source>
        <translation>Dopuszczalny spadek</translation>
    </message>
    <message>
        <source>Der Wert stieg um %1</source>
        <translation>Wartość wzrosła o %1</translation>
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
        <translation>%1, wiersz %2, kolumna %3: %4</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel „%1“ (bekannt: %2)</source>
        <translation>nieznany klucz „%1” (znane: %2)</translation>
    </message>
    <message>
        <source>ein Objekt {…} erwartet</source>
        <translation>oczekiwano obiektu {…}</translation>
    </message>
    <message>
        <source>„%1“: eine Liste […] erwartet</source>
        <translation>„%1”: oczekiwano listy […]</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Einträge</source>
        <translation>„%1”: najwyżej %2 pozycji</translation>
    </message>
    <message>
        <source>„%1“: ein Text erwartet</source>
        <translation>„%1”: oczekiwano tekstu</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Zeichen</source>
        <translation>„%1”: najwyżej %2 znaków</translation>
    </message>
    <message>
        <source>„%1“: ein Text oder {&quot;de&quot;: …, &quot;en&quot;: …} erwartet</source>
        <translation>„%1”: oczekiwano tekstu lub {&quot;de&quot;: …, &quot;en&quot;: …}</translation>
    </message>
    <message>
        <source>„%1“ ist leer</source>
        <translation>„%1” jest puste</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl erwartet</source>
        <translation>„%1”: oczekiwano liczby</translation>
    </message>
    <message>
        <source>„%1“: true oder false erwartet</source>
        <translation>„%1”: oczekiwano true lub false</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>brak „%1”</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl oder ein Ausdruck erwartet</source>
        <translation>„%1”: oczekiwano liczby lub wyrażenia</translation>
    </message>
    <message>
        <source>„%1“ kennt den Namen „%2“ nicht (bekannt: %3)</source>
        <translation>„%1” nie zna nazwy „%2” (znane: %3)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)</source>
        <translation>„%1” nie jest nazwą (litery, cyfry, _; najwyżej 40 znaków)</translation>
    </message>
    <message>
        <source>der Name „%1“ ist schon vergeben</source>
        <translation>nazwa „%1” jest już zajęta</translation>
    </message>
    <message>
        <source>„kind“: number, pressure, choice oder text erwartet, nicht „%1“</source>
        <translation>„kind”: oczekiwano number, pressure, choice lub text, a nie „%1”</translation>
    </message>
    <message>
        <source>„max“ ist kleiner als „min“</source>
        <translation>„max” jest mniejsze niż „min”</translation>
    </message>
    <message>
        <source>„default“ liegt außerhalb von „min“ und „max“</source>
        <translation>„default” leży poza „min” i „max”</translation>
    </message>
    <message>
        <source>„choices“ nur bei „kind“: „choice“</source>
        <translation>„choices” tylko przy „kind”: „choice”</translation>
    </message>
    <message>
        <source>„value“ fehlt</source>
        <translation>brak „value”</translation>
    </message>
    <message>
        <source>eine Auswahl braucht „choices“</source>
        <translation>wybór wymaga „choices”</translation>
    </message>
    <message>
        <source>„default“ ist keiner der Werte von „choices“</source>
        <translation>„default” nie jest żadną z wartości „choices”</translation>
    </message>
    <message>
        <source>„kind“: eines von %1 erwartet, nicht „%2“</source>
        <translation>„kind”: oczekiwano jednego z %1, a nie „%2”</translation>
    </message>
    <message>
        <source>„from“: start oder maximum erwartet, nicht „%1“</source>
        <translation>„from”: oczekiwano start lub maximum, a nie „%1”</translation>
    </message>
    <message>
        <source>die Phase „%1“ gibt es schon</source>
        <translation>faza „%1” już istnieje</translation>
    </message>
    <message>
        <source>„start“: eines von %1 erwartet, nicht „%2“</source>
        <translation>„start”: oczekiwano jednego z %1, a nie „%2”</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium der Phase</source>
        <translation>przedłużenie wymaga kryterium fazy</translation>
    </message>
    <message>
        <source>„criterion“ fehlt</source>
        <translation>brak „criterion”</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium</source>
        <translation>przedłużenie wymaga kryterium</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)</source>
        <translation>%1: %2 bajtów, więcej, niż może mieć program próby (%3 KiB)</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein JSON: %4</source>
        <translation>%1, wiersz %2, kolumna %3: to nie jest JSON: %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in einem Objekt</source>
        <translation>%1, wiersz %2, kolumna %3: klucz „%4” występuje w obiekcie dwukrotnie</translation>
    </message>
    <message>
        <source>kein Prüfprogramm (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>to nie jest program próby (brak &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>„formatVersion” musi być liczbą całkowitą od 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die Datei geschrieben)</source>
        <translation>wersja formatu %1 jest nieznana; ten program odczytuje do %2 (plik zapisał nowszy program)</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>„id”: małe litery, cyfry, . _ -; najwyżej 64 znaki</translation>
    </message>
    <message>
        <source>„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)</source>
        <translation>„%1” nie jest jednostką ciśnienia programu (bar, mbar, Pa, kPa, psi …)</translation>
    </message>
    <message>
        <source>ein Druck als Eingabe braucht „pressureUnit“</source>
        <translation>ciśnienie jako dana wejściowa wymaga „pressureUnit”</translation>
    </message>
    <message>
        <source>die Eingabe „testPressure“ muss ein Druck sein (&quot;kind&quot;: &quot;pressure&quot;)</source>
        <translation>dana wejściowa „testPressure” musi być ciśnieniem (&quot;kind&quot;: &quot;pressure&quot;)</translation>
    </message>
    <message>
        <source>„testPressure“ ist schon eine Eingabe</source>
        <translation>„testPressure” jest już daną wejściową</translation>
    </message>
    <message>
        <source>ein Prüfdruck braucht „pressureUnit“</source>
        <translation>ciśnienie próbne wymaga „pressureUnit”</translation>
    </message>
    <message>
        <source>Anforderungen an das Messgerät brauchen „pressureUnit“</source>
        <translation>wymagania dotyczące przyrządu pomiarowego wymagają „pressureUnit”</translation>
    </message>
    <message>
        <source>„maxGapSeconds“ muss größer als null sein</source>
        <translation>„maxGapSeconds” musi być większe od zera</translation>
    </message>
    <message>
        <source>ein Prüfprogramm braucht mindestens eine Phase</source>
        <translation>program próby wymaga co najmniej jednej fazy</translation>
    </message>
    <message>
        <source>ein Zieldruck braucht „pressureUnit“</source>
        <translation>ciśnienie docelowe wymaga „pressureUnit”</translation>
    </message>
    <message>
        <source>„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)</source>
        <translation>„%1” nie jest polem protokołu (%2 lub tekstowa dana wejściowa)</translation>
    </message>
</context>
<context>
    <name>tTestProgramLibrary</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: więcej niż %2 plików; folder nie jest odczytywany</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: nie można odczytać (%2)</translation>
    </message>
</context>
<context>
    <name>tTestProtocol</name>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · utworzono %2</translation>
    </message>
    <message>
        <source>Werte des Prüfzeitraums (Schrittweite %1 s)</source>
        <translation>Wartości okresu próby (krok %1 s)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen Zeitraum.</source>
        <translation>Tabela kończy się po %1 wierszach; większy krok pokazuje cały okres.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Miejscowość, data</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Podpis %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Protokół z próby</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Zlecenie</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Prüfer</source>
        <translation>Wykonujący próbę</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Anlage / Ort</source>
        <translation>Instalacja / miejsce</translation>
    </message>
    <message>
        <source>Prüfobjekt</source>
        <translation>Obiekt próby</translation>
    </message>
    <message>
        <source>Messgerät und Log</source>
        <translation>Przyrząd pomiarowy i log</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Werte im Log</source>
        <translation>Wartości w logu</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Wielkość mierzona</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)</source>
        <translation>Przebieg całego logu (okres próby zaznaczony)</translation>
    </message>
    <message>
        <source>Kein ausgewerteter Prüfzeitraum: %1</source>
        <translation>Brak ocenionego okresu próby: %1</translation>
    </message>
    <message>
        <source>Das Protokoll kann nicht gezeichnet werden.</source>
        <translation>Nie można narysować protokołu.</translation>
    </message>
    <message>
        <source>Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>Protokół wymaga aplikacji graficznej (ekran nie jest potrzebny).</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Pochodzenie</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Zapis wartości bieżących</translation>
    </message>
    <message>
        <source>Kein Nachweis der Daten (siehe „Nachweis der Daten“)</source>
        <translation>Brak potwierdzenia danych (zob. „Potwierdzenie danych”)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei (CSV): %1</source>
        <translation>SHA-256 pliku wartości (CSV): %1</translation>
    </message>
    <message>
        <source>Log-Archiv, Eintrag %1, SHA-256 des Logs: %2</source>
        <translation>Archiwum logów, wpis %1, SHA-256 logu: %2</translation>
    </message>
    <message>
        <source>Nachweis der Daten</source>
        <translation>Potwierdzenie danych</translation>
    </message>
    <message>
        <source>Log-Archiv</source>
        <translation>Archiwum logów</translation>
    </message>
    <message>
        <source>Eintrag %1</source>
        <translation>Wpis %1</translation>
    </message>
    <message>
        <source>SHA-256 des Logs</source>
        <translation>SHA-256 logu</translation>
    </message>
    <message>
        <source>Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv geprüft mit „velk-qvt-cli archive verify %1“.</source>
        <translation>Nagłówek i wartości logu w postaci dostarczonej przez przyrząd; sprawdzone w archiwum poleceniem „velk-qvt-cli archive verify %1”.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Suma kontrolna przeliczona przy przejęciu archiwum do nowego formatu</translation>
    </message>
    <message>
        <source>Werte-Datei (CSV)</source>
        <translation>Plik wartości (CSV)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei</source>
        <translation>SHA-256 pliku wartości</translation>
    </message>
    <message>
        <source>Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit „sha256sum“) muss diesem Wert gleichen.</source>
        <translation>Plik jest dołączony do protokołu; jego SHA-256 (obliczona np. przez „sha256sum”) musi być równa tej wartości.</translation>
    </message>
    <message>
        <source>Nachweis</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll geschrieben.</source>
        <translation>Brak: logu nie ma w archiwum i obok protokołu nie zapisano pliku wartości.</translation>
    </message>
    <message>
        <source>Unterschrift des Prüfers %1</source>
        <translation>Podpis wykonującego próbę %1</translation>
    </message>
    <message>
        <source>Unterschrift des Kunden %1</source>
        <translation>Podpis klienta %1</translation>
    </message>
    <message>
        <source>importiert aus der Datei „%1“</source>
        <translation>zaimportowano z pliku „%1”</translation>
    </message>
    <message>
        <source>SHA-256 der Datei</source>
        <translation>SHA-256 pliku</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)</source>
        <translation>Przebieg całego logu (fazy zaznaczone i ponumerowane)</translation>
    </message>
    <message>
        <source>Seriennummer des Messgeräts</source>
        <translation>Numer seryjny przyrządu pomiarowego</translation>
    </message>
    <message>
        <source>Firmware des Messgeräts</source>
        <translation>Firmware przyrządu pomiarowego</translation>
    </message>
    <message>
        <source>Messbereich des Messgeräts</source>
        <translation>Zakres pomiarowy przyrządu</translation>
    </message>
    <message>
        <source>Auflösung des Messgeräts</source>
        <translation>Rozdzielczość przyrządu pomiarowego</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)</source>
        <translation>ostatnie sprawdzenie wzorcowania %1 (archiwum, świadectwo %2)</translation>
    </message>
    <message>
        <source>nicht bekannt: vom Messgerät nicht gemeldet, keine Kalibrierprüfung im Archiv</source>
        <translation>nieznana: nie zgłoszono przez przyrząd pomiarowy, brak sprawdzenia wzorcowania w archiwum</translation>
    </message>
</context>
<context>
    <name>tTestSection</name>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Uzasadnienie</translation>
    </message>
    <message>
        <source>BESTANDEN</source>
        <translation>POZYTYWNY</translation>
    </message>
    <message>
        <source>NICHT BESTANDEN</source>
        <translation>NEGATYWNY</translation>
    </message>
    <message>
        <source>NICHT ENTSCHIEDEN</source>
        <translation>NIEROZSTRZYGNIĘTY</translation>
    </message>
</context>
<context>
    <name>tUncertaintyStep</name>
    <message>
        <source>Die Genauigkeit darf nicht negativ sein.</source>
        <translation>Dokładność nie może być ujemna.</translation>
    </message>
    <message>
        <source>Der Umgebungsdruck muss größer als null sein.</source>
        <translation>Ciśnienie otoczenia musi być większe od zera.</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Niepewność pomiaru</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source> (kleinster Schritt der Werte im Log)</source>
        <translation> (najmniejszy krok wartości w logu)</translation>
    </message>
    <message>
        <source> (aus den Stellen der Werte; sie ändern sich im Log nicht)</source>
        <translation> (z cyfr wartości; w logu się nie zmieniają)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>nie podano</translation>
    </message>
    <message>
        <source>Streuung um die Ausgleichsgerade</source>
        <translation>Rozrzut wokół prostej dopasowania</translation>
    </message>
    <message>
        <source>Unsicherheit der Differenz</source>
        <translation>Niepewność różnicy</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Annahmen</source>
        <translation>Założenia</translation>
    </message>
    <message>
        <source>Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können (± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2.</source>
        <translation>rozdzielczość jako rozkład prostokątny o szerokości jednego kroku (u = krok/√12), dokładność jako rozkład prostokątny ± a (u = a/√3), każda niezależnie na początku i na końcu; rozrzut jako odchylenie standardowe wartości wokół prostej dopasowania; dla szybkości zmian rozdzielczość jako rozkład prostokątny największego nachylenia, jakie połowy kroków mogą nadać prostej dopasowania (± 1,5 kroku / czas trwania); niepewność rozszerzona U = k · u przy k = 2.</translation>
    </message>
    <message>
        <source>Die Auflösung muss größer als null sein.</source>
        <translation>Rozdzielczość musi być większa od zera.</translation>
    </message>
    <message>
        <source> (angegeben)</source>
        <translation> (podana)</translation>
    </message>
</context>
<context>
    <name>tVerbindungsaufbau</name>
    <message>
        <source>Verbinden</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Bezprzewodowo</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Nie wybrano urządzenia!</translation>
    </message>
</context>
<context>
    <name>tVorla_KnowHow</name>
    <message>
        <source>Die Firmwaredatei enthält keine Daten</source>
        <translation>Plik firmware nie zawiera danych</translation>
    </message>
    <message>
        <source>Die Firmwaredatei ist unvollständig: Adresse %1 fehlt</source>
        <translation>Plik firmware jest niekompletny: brak adresu %1</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Updates</source>
        <translation>Błąd inicjalizacji aktualizacji</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen der Firmwaredatei</source>
        <translation>Błąd przesyłania pliku firmware</translation>
    </message>
    <message>
        <source>Firmwareupdate abgebrochen</source>
        <translation>Aktualizacja firmware przerwana</translation>
    </message>
</context>
<context>
    <name>tWorkbook</name>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Nie można zapisać skoroszytu &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Sie ist schon abgeschlossen.</source>
        <translation>Jest już zamknięty.</translation>
    </message>
    <message>
        <source>Das Blatt &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>Nie można utworzyć arkusza &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sie ist beim Schreiben unvollständig geblieben (%1); ist der Datenträger voll?</source>
        <translation>Podczas zapisu pozostał niekompletny (%1); czy dysk jest pełny?</translation>
    </message>
</context>
<context>
    <name>tWorkplaceInstrument</name>
    <message>
        <source>nicht gestartet</source>
        <translation>nieuruchomiony</translation>
    </message>
    <message>
        <source>verbindet</source>
        <translation>łączenie</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>połączony</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>bez odpowiedzi</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>ponowne łączenie</translation>
    </message>
    <message>
        <source>in der Konfiguration</source>
        <translation>w swoim oknie konfiguracji</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>zatrzymany</translation>
    </message>
</context>
<context>
    <name>tWorkplaceModel</name>
    <message>
        <source>stumm seit %1</source>
        <translation>bez odpowiedzi od %1</translation>
    </message>
    <message>
        <source>weg seit %1, verbindet erneut</source>
        <translation>niedostępny od %1, ponowne łączenie</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>ponowne łączenie</translation>
    </message>
    <message>
        <source>keine Uhr</source>
        <translation>brak zegara</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Odchyłka zegara</translation>
    </message>
</context>
</TS>
