<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProfileDialogs</name>
    <message>
        <source>unverändert</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>écrit</translation>
    </message>
    <message>
        <source>vom Gerät abgelehnt</source>
        <translation>refusé par l&apos;appareil</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>von Modell oder Firmware nicht angeboten</source>
        <translation>non proposé par ce modèle ou ce micrologiciel</translation>
    </message>
    <message>
        <source>durch Schreibschutz gesperrt</source>
        <translation>bloqué par la protection en écriture</translation>
    </message>
    <message>
        <source>vom Gerät so nicht übernehmbar</source>
        <translation>non accepté tel quel par l&apos;appareil</translation>
    </message>
    <message>
        <source>unbekannte Einstellung, übersprungen</source>
        <translation>réglage inconnu, ignoré</translation>
    </message>
    <message>
        <source>nicht angehakt</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>nicht geschrieben, das Gerät antwortet nicht</source>
        <translation>non écrit, l&apos;appareil ne répond pas</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>Der Ordner %1 für Zwischendateien kann nicht angelegt werden.</source>
        <translation>Impossible de créer le dossier %1 pour les fichiers intermédiaires.</translation>
    </message>
    <message>
        <source>In %1 kann keine Zwischendatei angelegt werden: %2</source>
        <translation>Impossible de créer un fichier intermédiaire dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TBluetoothMonitor</name>
    <message>
        <source>Wireless Monitor</source>
        <translation>Moniteur sans fil</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Aucun appareil sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 konnte nicht aufgehoben werden.</source>
        <translation>Impossible de supprimer l&apos;appairage avec %1.</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Low Energy</source>
        <translation>Low Energy</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>Pairing herstellen</source>
        <translation>Appairer</translation>
    </message>
    <message>
        <source>Pairing aufheben</source>
        <translation>Désappairer</translation>
    </message>
</context>
<context>
    <name>TdlgCalibration</name>
    <message>
        <source>Kalibrierung prüfen</source>
        <translation>Vérifier l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Ablauf und Referenz</source>
        <translation>Séquence et référence</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Referenz (Typ)</source>
        <translation>Référence (type)</translation>
    </message>
    <message>
        <source>Seriennummer der Referenz</source>
        <translation>Numéro de série de la référence</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Certificat d&apos;étalonnage de la référence</translation>
    </message>
    <message>
        <source>Messunsicherheit der Referenz (k = 2)</source>
        <translation>Incertitude de la référence (k = 2)</translation>
    </message>
    <message>
        <source>Toleranz (±)</source>
        <translation>Tolérance (±)</translation>
    </message>
    <message>
        <source>Schutzband der Messunsicherheit</source>
        <translation>Bande de garde de l&apos;incertitude</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Durchführung</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Ablauf wählen und starten.</source>
        <translation>Choisir une séquence et démarrer.</translation>
    </message>
    <message>
        <source>Wert der Referenz</source>
        <translation>Valeur de la référence</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Prendre</translation>
    </message>
    <message>
        <source>Prüfpunkt</source>
        <translation>Point d&apos;essai</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Prüfling</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Abw. auf</source>
        <translation>Écart mont.</translation>
    </message>
    <message>
        <source>Abw. ab</source>
        <translation>Écart desc.</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hystérésis</translation>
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
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>&amp;Justieren…</source>
        <translation>A&amp;juster…</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Enregistrer le certificat d&apos;étalonnage…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne</source>
        <translation>%1 %2, étendue de mesure %3 … %4 %5, exactitude %6 % de l&apos;étendue</translation>
    </message>
    <message>
        <source>Das Gerät antwortet nicht: %1</source>
        <translation>L&apos;instrument ne répond pas : %1</translation>
    </message>
    <message>
        <source>Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?</source>
        <translation>Les lectures de cette vérification ne sont pas enregistrées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, Messunsicherheit) angeben.</source>
        <translation>Veuillez indiquer la séquence, la tolérance et la référence (type, numéro de série, certificat d&apos;étalonnage, incertitude).</translation>
    </message>
    <message>
        <source>Eine neue Prüfung beginnen?</source>
        <translation>Commencer une nouvelle vérification ?</translation>
    </message>
    <message>
        <source>Die laufende Prüfung abbrechen?</source>
        <translation>Interrompre la vérification en cours ?</translation>
    </message>
    <message>
        <source>Keine Antwort: %1</source>
        <translation>Pas de réponse : %1</translation>
    </message>
    <message>
        <source>Prüfling: %1 %2 · %3 °C</source>
        <translation>Instrument : %1 %2 · %3 °C</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Interrompu.</translation>
    </message>
    <message>
        <source>Ablauf beendet.</source>
        <translation>Séquence terminée.</translation>
    </message>
    <message>
        <source>%1: %2 – %3</source>
        <translation>%1 : %2 – %3</translation>
    </message>
    <message>
        <source>Nach Justage</source>
        <translation>Après ajustage</translation>
    </message>
    <message>
        <source>Bei Eingang</source>
        <translation>À réception</translation>
    </message>
    <message>
        <source>Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.</source>
        <translation>Un ajustage (offset %1 %2, étendue %3) laisserait au plus %4 %2 d&apos;écart.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 schreiben?

Offset: %3 → %4 %5
Spanne: %6 → %7

Die bisherigen Werte bleiben im Log-Archiv, die Justage kann zurückgenommen werden.</source>
        <translation>Écrire l&apos;ajustage de %1 %2 ?

Offset : %3 → %4 %5
Étendue : %6 → %7

Les valeurs actuelles restent dans l&apos;archive des enregistrements ; l&apos;ajustage peut être annulé.</translation>
    </message>
    <message>
        <source>nicht bestätigt</source>
        <translation>non confirmé</translation>
    </message>
    <message>
        <source>Die Justage konnte nicht geschrieben werden: %1</source>
        <translation>L&apos;ajustage n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten.</source>
        <translation>Ajustage écrit. Démarrez maintenant la vérification après ajustage (as left).</translation>
    </message>
    <message>
        <source>„As left“ &amp;starten</source>
        <translation>&amp;Démarrer « as left »</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Enregistrer le certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Kalibrierschein konnte nicht gespeichert werden: %1</source>
        <translation>Le certificat d&apos;étalonnage n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert.</source>
        <translation>Certificat d&apos;étalonnage %1 enregistré.</translation>
    </message>
    <message>
        <source>Werte eingeben</source>
        <translation>Valeurs saisies</translation>
    </message>
    <message>
        <source>Zweites Gerät</source>
        <translation>Second instrument</translation>
    </message>
    <message>
        <source>Referenzgerät &amp;wählen…</source>
        <translation>&amp;Choisir l&apos;instrument de référence…</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Kalibrierintervall</source>
        <translation>Intervalle d&apos;étalonnage</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>Bitte Ablauf und Toleranz angeben.</source>
        <translation>Veuillez indiquer la séquence et la tolérance.</translation>
    </message>
    <message>
        <source>Bitte das Referenzgerät wählen.</source>
        <translation>Veuillez choisir l&apos;instrument de référence.</translation>
    </message>
    <message>
        <source>Referenz %1 %2: %3</source>
        <translation>Référence %1 %2 : %3</translation>
    </message>
    <message>
        <source>Die Referenz antwortet nicht: %1</source>
        <translation>La référence ne répond pas : %1</translation>
    </message>
    <message>
        <source> · Referenz: %1 %2</source>
        <translation> · Référence : %1 %2</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protection en écriture</translation>
    </message>
    <message>
        <source>Die Justage ist schreibgeschützt. Bitte die PIN eingeben:</source>
        <translation>L&apos;ajustage est protégé en écriture. Veuillez saisir le code PIN :</translation>
    </message>
    <message>
        <source>Keine PIN eingegeben: nichts geschrieben.</source>
        <translation>Aucun code PIN saisi : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>aus der Genauigkeit</source>
        <translation>d&apos;après son exactitude</translation>
    </message>
    <message>
        <source>Das Referenzgerät antwortet nicht: %1</source>
        <translation>L&apos;instrument de référence ne répond pas : %1</translation>
    </message>
    <message>
        <source>Das Referenzgerät ist der Prüfling selbst.</source>
        <translation>L&apos;instrument de référence est l&apos;instrument en essai lui-même.</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7</source>
        <translation>%1 %2, étendue de mesure %3 … %4 %5, exactitude %6 %, étalonné le %7</translation>
    </message>
    <message>
        <source>(nicht angegeben)</source>
        <translation>(non indiqué)</translation>
    </message>
    <message>
        <source>Referenzgerät wählen</source>
        <translation>Choisir l&apos;instrument de référence</translation>
    </message>
    <message>
        <source>Tesmo am Anschluss:</source>
        <translation>Tesmo sur le port :</translation>
    </message>
    <message>
        <source>&amp;Drahtloses Gerät…</source>
        <translation>Instrument &amp;sans fil…</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Historique d&apos;étalonnage de %1 %2</translation>
    </message>
    <message>
        <source>Justage &amp;zurücknehmen…</source>
        <translation>&amp;Annuler l&apos;ajustage…</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierung dieses Geräts.</source>
        <translation>L&apos;archive des enregistrements ne contient aucun étalonnage de cet instrument.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.</source>
        <translation>L&apos;étalonnage %1 n&apos;a pas conservé son offset dans une unité de pression.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?

Offset: %4 → %5 %6
Spanne: %7 → %8</source>
        <translation>Réécrire l&apos;ajustage que %1 %2 avait avant l&apos;étalonnage %3 ?

Offset : %4 → %5 %6
Étendue : %7 → %8</translation>
    </message>
    <message>
        <source>Zurückgeschrieben: Offset %1 %2, Spanne %3.</source>
        <translation>Réécrit : offset %1 %2, étendue %3.</translation>
    </message>
</context>
<context>
    <name>TdlgProfileApply</name>
    <message>
        <source>Profil anwenden</source>
        <translation>Appliquer un profil</translation>
    </message>
    <message>
        <source>Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in dieser Reihenfolge geschrieben und zurückgelesen.</source>
        <translation>Profil %1 (%2 %3, enregistré depuis l&apos;appareil %4). Les réglages cochés sont écrits dans cet ordre puis relus.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Écrire</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.</source>
        <translation>L&apos;appareil correspond au profil&#xa0;; rien à écrire.</translation>
    </message>
    <message>
        <source>%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.</source>
        <translation>%1 des %2 réglages du profil sont maintenant en vigueur sur l&apos;appareil&#xa0;; %3 non.</translation>
    </message>
    <message>
        <source>Abweichende Einstellungen: %1</source>
        <translation>Réglages différents&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TdlgProfileSave</name>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und Uhrzeit gehören nicht ins Profil.</source>
        <translation>Les réglages de l&apos;appareil (numéro de série %1). Les codes PIN, le numéro de série, la date et l&apos;heure ne font pas partie du profil.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Die Justage gehört zu einem einzelnen Sensor.</source>
        <translation>L&apos;ajustage appartient à un seul capteur.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profils (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Justage (%1 und %2) mitspeichern</source>
        <translation>Inclure l&apos;&amp;ajustage (%1 et %2)</translation>
    </message>
    <message>
        <source>%1 mitspeichern</source>
        <translation>Inclure %1</translation>
    </message>
    <message>
        <source>Sie benennt die Messstelle eines einzelnen Geräts.</source>
        <translation>Il désigne le point de mesure d&apos;un seul appareil.</translation>
    </message>
</context>
<context>
    <name>TfrmArchive</name>
    <message>
        <source>Der Log kann nicht gezeigt werden: %1</source>
        <translation>Impossible d&apos;afficher l&apos;enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Log %3</source>
        <translation>Archive – %1 %2 – Enregistrement %3</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht verfügbar: %1</source>
        <translation>L&apos;archive n&apos;est pas disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 von %2 gespeicherten Logs</source>
        <translation>%1 sur %2 enregistrements stockés</translation>
    </message>
    <message>
        <source>Der Log ist nicht mehr im Archiv.</source>
        <translation>L&apos;enregistrement n&apos;est plus dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Ordner für die CSV-Dateien wählen</source>
        <translation>Choisir le dossier des fichiers CSV</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 existe déjà.
Remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit</source>
        <translation>Rechercher&#xa0;: appareil, numéro de série, point de mesure, nom d&apos;enregistrement, unité</translation>
    </message>
    <message>
        <source>Alle Geräte</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>CSV-Dateien geschrieben: %1, im Ordner %2</source>
        <translation>Fichiers CSV écrits&#xa0;: %1, dans le dossier %2</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Aufzeichnung vom %3</source>
        <translation>Archive – %1 %2 – acquisition du %3</translation>
    </message>
    <message>
        <source>Archiviert vom</source>
        <translation>Archivé du</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archive est désactivée.</translation>
    </message>
    <message>
        <source>Das Archiv wird gelesen …</source>
        <translation>Lecture de l&apos;archive …</translation>
    </message>
    <message>
        <source>Log %1: nicht mehr im Archiv (inzwischen gelöscht)</source>
        <translation>Enregistrement %1&#xa0;: n&apos;est plus dans l&apos;archive (supprimé entre-temps)</translation>
    </message>
    <message>
        <source>CSV-Datei speichern</source>
        <translation>Enregistrer le fichier CSV</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.</source>
        <translation>L&apos;enregistrement est endommagé&#xa0;: %1. Il n&apos;est pas affiché comme données de mesure.</translation>
    </message>
    <message>
        <source>%1: beschädigt (%2), nicht geschrieben</source>
        <translation>%1&#xa0;: endommagé (%2), non écrit</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Das Archiv ist gerade beschäftigt.</source>
        <translation>L&apos;archive est occupée pour le moment.</translation>
    </message>
    <message>
        <source>Diese Werte sind schon im Archiv (ID %1).</source>
        <translation>Ces valeurs sont déjà dans l&apos;archive (ID %1).</translation>
    </message>
    <message>
        <source>Importiert: %1 (ID %2)</source>
        <translation>Importé&#xa0;: %1 (ID %2)</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>Fichiers CSV et texte (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?</source>
        <translation>Le fichier n&apos;indique aucune unité. Dans quelle unité sont ses valeurs&#xa0;?</translation>
    </message>
    <message>
        <source>Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):</source>
        <translation>Numéro de série de l&apos;enregistreur, pour le rapport d&apos;essai (vide&#xa0;: inconnu)&#xa0;:</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht importiert: %1</source>
        <translation>Le fichier n&apos;a pas été importé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses Programms als Log ins Archiv übernehmen</source>
        <translation>Reprendre dans l&apos;archive, comme enregistrement, les valeurs d&apos;un autre enregistreur (temps;pression[;température]) ou un fichier CSV de ce programme</translation>
    </message>
    <message>
        <source>Archiv – Import „%1“</source>
        <translation>Archive – importation «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Archiv – %1 – Import „%2“</source>
        <translation>Archive – %1 – importation «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Archiv-Export %1</source>
        <translation>Exportation de l&apos;archive %1</translation>
    </message>
    <message>
        <source>Arbeitsmappe speichern</source>
        <translation>Enregistrer le classeur</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsmappen wählen</source>
        <translation>Choisir le dossier des classeurs</translation>
    </message>
    <message>
        <source>%1 Logs in die Arbeitsmappe %2 geschrieben</source>
        <translation>%1 enregistrements écrits dans le classeur %2</translation>
    </message>
    <message>
        <source>Arbeitsmappen geschrieben: %1, im Ordner %2</source>
        <translation>Classeurs écrits&#xa0;: %1, dans le dossier %2</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern</source>
        <translation>Sauvegarder les enregistrements sélectionnés comme fichiers CSV ou classeurs Excel</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals fehlt: Einträge wurden entfernt</source>
        <translation>L&apos;entrée %1 du journal manque&#xa0;: des entrées ont été retirées</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals wurde verändert</source>
        <translation>L&apos;entrée %1 du journal a été modifiée</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder unterbrochen</source>
        <translation>L&apos;entrée %1 du journal ne suit pas la précédente&#xa0;: la chaîne a été réordonnée ou interrompue</translation>
    </message>
    <message>
        <source>%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt</source>
        <translation>%1 n° %2 a été modifié depuis que l&apos;entrée %3 du journal l&apos;a consigné</translation>
    </message>
    <message>
        <source>%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt</source>
        <translation>%1 n° %2, consigné par l&apos;entrée %3 du journal, manque</translation>
    </message>
    <message>
        <source>%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben</source>
        <translation>%1 n° %2 ne figure dans aucune entrée du journal&#xa0;: écrit en contournant le programme</translation>
    </message>
    <message>
        <source>%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme</source>
        <translation>%1 n° %2&#xa0;: le fichier conservé ne correspond plus à sa somme de contrôle</translation>
    </message>
    <message>
        <source>Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4</source>
        <translation>Journal&#xa0;: %1 entrées depuis le %2, sans lacune&#xa0;; dernière entrée %3, SHA-256 %4</translation>
    </message>
    <message>
        <source>Journal unterbrochen: %1</source>
        <translation>Journal interrompu&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>(und %n weitere Abweichung(en))</source>
        <translation>
            <numerusform>(et %n autre écart)</numerusform>
            <numerusform>(et %n autres écarts)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 aus dem Archiv löschen?</source>
        <translation>Supprimer %1 de l&apos;archive&#xa0;?</translation>
    </message>
    <message>
        <source>Diese %1 Logs aus dem Archiv löschen?</source>
        <translation>Supprimer ces %1 enregistrements de l&apos;archive&#xa0;?</translation>
    </message>
    <message>
        <source>Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie wann und warum gelöscht hat.</source>
        <translation>Les enregistrements supprimés disparaissent des listes mais restent stockés&#xa0;; le journal consigne qui les a supprimés, quand et pourquoi.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Motif de la suppression (consigné dans le journal)&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>
            <numerusform>%n des enregistrements a été archivé il y a moins de %1 ans et doit être conservé pour l&apos;autorité. Le supprimer quand même&#xa0;?</numerusform>
            <numerusform>%n des enregistrements ont été archivés il y a moins de %1 ans et doivent être conservés pour l&apos;autorité. Les supprimer quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Messstelle</source>
        <translation>aucun point de mesure</translation>
    </message>
    <message>
        <source>Messstelle zuordnen</source>
        <translation>Attribuer un point de mesure</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Point de mesure</translation>
    </message>
    <message numerus="yes">
        <source>%n Log(s) zugeordnet</source>
        <translation>
            <numerusform>%n enregistrement attribué</numerusform>
            <numerusform>%n enregistrements attribués</numerusform>
        </translation>
    </message>
    <message>
        <source>Messstelle zuordnen…</source>
        <translation>Attribuer un point de mesure…</translation>
    </message>
    <message>
        <source>Anlagenregister…</source>
        <translation>Registre des équipements…</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>%1: beschädigt – nicht gezeigt</source>
        <translation>%1 : endommagé – non affiché</translation>
    </message>
    <message>
        <source>%1: ohne Datum – ab dem Anfang der Achse gezeigt</source>
        <translation>%1 : sans dates – affiché depuis le début de l&apos;axe</translation>
    </message>
    <message>
        <source>%1: Uhrabweichung unbekannt – nicht verschoben</source>
        <translation>%1 : écart d&apos;horloge inconnu – non décalé</translation>
    </message>
    <message>
        <source>%1: von der Uhr des Computers gestempelt</source>
        <translation>%1 : horodaté par l&apos;horloge de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben</source>
        <translation>%1 : horloge de l&apos;appareil %2 s par rapport à l&apos;ordinateur – décalé de %3 s</translation>
    </message>
    <message>
        <source>Archiv – Logs auf einer Zeitachse</source>
        <translation>Archives – enregistrements sur un axe de temps</translation>
    </message>
    <message>
        <source>Auf einer Zeitachse</source>
        <translation>Sur un axe de temps</translation>
    </message>
    <message>
        <source>Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts verschoben</source>
        <translation>Afficher les enregistrements sélectionnés dans un graphique, chacun décalé de l&apos;écart d&apos;horloge de son appareil</translation>
    </message>
    <message>
        <source>Kalibrierungen…</source>
        <translation>Étalonnages…</translation>
    </message>
</context>
<context>
    <name>TfrmArchiveSettings</name>
    <message>
        <source>Archiv-Speicherort</source>
        <translation>Emplacement de l&apos;archive</translation>
    </message>
    <message>
        <source>Standarddatei: %1</source>
        <translation>Fichier par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Andere Datei (SQLite):</source>
        <translation>Autre fichier (SQLite)&#xa0;:</translation>
    </message>
    <message>
        <source>Durchsuchen…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>PostgreSQL-Server:</source>
        <translation>Serveur PostgreSQL&#xa0;:</translation>
    </message>
    <message>
        <source>Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder aus PGPASSWORD.</source>
        <translation>Le mot de passe ne se saisit pas ici&#xa0;: il provient du fichier de mots de passe PostgreSQL (~/.pgpass) ou de PGPASSWORD.</translation>
    </message>
    <message>
        <source>Kein Archiv (heruntergeladene Logs werden nicht gespeichert)</source>
        <translation>Pas d&apos;archive (les enregistrements téléchargés ne sont pas conservés)</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, solange sie gesetzt ist.</source>
        <translation>La variable d&apos;environnement VELKQVT_ARCHIVE est définie et détermine l&apos;archive tant qu&apos;elle l&apos;est.</translation>
    </message>
    <message>
        <source>Archivdatei wählen</source>
        <translation>Choisir le fichier d&apos;archive</translation>
    </message>
    <message>
        <source>Archivdateien (*.sqlite);;Alle Dateien (*)</source>
        <translation>Fichiers d&apos;archive (*.sqlite);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Kein Archiv: heruntergeladene Logs werden nicht gespeichert.</source>
        <translation>Pas d&apos;archive&#xa0;: les enregistrements téléchargés ne sont pas conservés.</translation>
    </message>
    <message>
        <source>Bitte eine Datei angeben.</source>
        <translation>Veuillez indiquer un fichier.</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht gespeichert werden.</source>
        <translation>Impossible d&apos;enregistrer le réglage.</translation>
    </message>
    <message>
        <source>In Ordnung. Logs im Archiv: %1</source>
        <translation>Tout est correct. Enregistrements dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>postgresql://benutzer@server:5432/datenbank</source>
        <translation>postgresql://utilisateur@serveur:5432/base</translation>
    </message>
    <message>
        <source>Das Archiv wird geprüft …</source>
        <translation>Vérification de l&apos;archive …</translation>
    </message>
</context>
<context>
    <name>TfrmCalibrations</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archive est désactivée.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Letzte Prüfung</source>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Plus grand écart à réception</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Prochain</translation>
    </message>
    <message>
        <source>%1 – überfällig</source>
        <translation>%1 – en retard</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierprüfung.</source>
        <translation>L&apos;archive des enregistrements ne contient aucune vérification d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Geräte mit Kalibrierprüfung: %1 · überfällig: %2</source>
        <translation>Instruments avec vérification d&apos;étalonnage : %1 · en retard : %2</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>Historique d&apos;étalonnage de %1 %2</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Enregistrer le certificat d&apos;étalonnage…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Das Archiv enthält diese Kalibrierung nicht mehr.</source>
        <translation>L&apos;archive ne contient plus cet étalonnage.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).</source>
        <translation>L&apos;étalonnage %1 n&apos;est plus ce qui a été conservé (enregistrement ou certificat modifié).</translation>
    </message>
    <message>
        <source>Kalibrierschein %1</source>
        <translation>Certificat d&apos;étalonnage %1</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Enregistrer le certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)</source>
        <translation>Certificat d&apos;étalonnage %1 enregistré : %2 (SHA-256 %3)</translation>
    </message>
    <message>
        <source>Kalibrierungen</source>
        <translation>Étalonnages</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;Historique…</translation>
    </message>
</context>
<context>
    <name>TfrmConfigInstrument</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>L&apos;appareil ne répond pas.</translation>
    </message>
    <message>
        <source>Fehler beim Ausschalten.</source>
        <translation>Erreur à la mise hors tension.</translation>
    </message>
    <message>
        <source>Upload ... %1 %</source>
        <translation>Transfert ... %1 %</translation>
    </message>
    <message>
        <source>Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.</source>
        <translation>Les modifications marquées en rouge ne sont pas encore écrites dans l&apos;appareil.</translation>
    </message>
    <message>
        <source>Log %1 wurde heruntergeladen, aber nicht exportiert.</source>
        <translation>L&apos;enregistrement %1 a été téléchargé mais pas exporté.</translation>
    </message>
    <message>
        <source>Soll das Gerät ausgeschaltet werden?
Die Verbindung wird dabei beendet.</source>
        <translation>Mettre l&apos;appareil hors tension&#xa0;?
La connexion sera alors fermée.</translation>
    </message>
    <message>
        <source>Gespeicherte Logs im Gerät: %1.</source>
        <translation>Enregistrements stockés dans l&apos;appareil&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Im Gerät können Logs gespeichert sein.</source>
        <translation>L&apos;appareil peut contenir des enregistrements stockés.</translation>
    </message>
    <message>
        <source>Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite Logger heruntergeladen werden?</source>
        <translation>Ils peuvent être perdus lors de la mise à jour du micrologiciel. Les télécharger d&apos;abord sur la page Enregistreur&#xa0;?</translation>
    </message>
    <message>
        <source>Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?
Die im Gerät gespeicherten Logs können dabei verloren gehen.</source>
        <translation>Mettre à jour le micrologiciel de l&apos;appareil de la version %1 à la version %2&#xa0;?
Les enregistrements stockés dans l&apos;appareil peuvent être perdus.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>Pro&amp;fil</translation>
    </message>
    <message>
        <source>Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden</source>
        <translation>Enregistrer les réglages comme profil ou appliquer un profil à l&apos;appareil</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gelesen werden.</source>
        <translation>Impossible de lire le profil.</translation>
    </message>
    <message>
        <source>Profil anwenden</source>
        <translation>Appliquer un profil</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Profils (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Das Profil kann auf dieses Gerät nicht angewendet werden.</source>
        <translation>Le profil ne peut pas être appliqué à cet appareil.</translation>
    </message>
    <message>
        <source>Profil &amp;speichern…</source>
        <translation>&amp;Enregistrer le profil…</translation>
    </message>
    <message>
        <source>Profil &amp;anwenden…</source>
        <translation>&amp;Appliquer un profil…</translation>
    </message>
    <message>
        <source>Das Gerät misst gerade %1.
Dieser Wert wird als Null übernommen: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Auf Null zurücksetzen?</source>
        <translation>L&apos;appareil mesure actuellement %1.
Cette valeur devient le zéro&#xa0;: toutes les mesures et tous les enregistrements suivants indiqueront %1 de moins.

Remettre à zéro&#xa0;?</translation>
    </message>
    <message>
        <source>Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Tara einschalten?</source>
        <translation>Avec la tare, %1 compte comme zéro&#xa0;: toutes les mesures et tous les enregistrements suivants indiqueront %1 de moins.

Activer la tare&#xa0;?</translation>
    </message>
    <message>
        <source>Die neue Tara wurde nicht bestätigt; nichts geschrieben.</source>
        <translation>La nouvelle tare n&apos;a pas été confirmée&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung prüfen…</source>
        <translation>&amp;Vérifier l&apos;étalonnage…</translation>
    </message>
    <message>
        <source>Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen</source>
        <translation>Vérifier l&apos;instrument par rapport à une référence, l&apos;ajuster et établir un certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Prüfung durchführen…</source>
        <translation>Effectuer un essai…</translation>
    </message>
    <message>
        <source>Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser Seite durchführen: geführt, mit Protokoll</source>
        <translation>Effectuer un essai de pression ou d&apos;étanchéité selon un programme d&apos;essai avec les mesures de cette page&#xa0;: guidé, avec rapport</translation>
    </message>
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>Les pages de configuration de cet appareil viendront avec une version ultérieure du programme.</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmo</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Éteindre l&apos;appareil</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Lancer le transfert</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Veuillez redémarrer l&apos;appareil après la mise à jour et le reconnecter.</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden.</source>
        <translation>Erreur de connexion.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Le micrologiciel est à jour.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>La mise à jour du micrologiciel n&apos;est possible qu&apos;à partir de la version %1. Veuillez vous adresser à votre distributeur.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird gewartet, bis sie endet (höchstens %2 min).</source>
        <translation>L&apos;appareil sur %1 envoie encore un transfert antérieur (un téléchargement interrompu). Attente de sa fin (au plus %2 min).</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Désignation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Version FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Version HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Numéros de série internes</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Durée de fonctionnement (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protection en écriture</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Changer le PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Touche Zéro désactivée</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Touche Menu désactivée</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Remettre la pression à zéro</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Crête min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Réinitialiser les crêtes</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Crête max.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Valeur de tare</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Étendue de mesure</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajustage</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Unités définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Facteur</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorla</name>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Lancer le transfert</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Éteindre l&apos;appareil</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Erreur de connexion. Veuillez vérifier que le mode sans fil est activé sur l&apos;appareil et que l&apos;appareil est à portée.</translation>
    </message>
    <message>
        <source>Die Firmware-Versionen können nicht verglichen werden.</source>
        <translation>Impossible de comparer les versions du micrologiciel.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>La mise à jour du micrologiciel n&apos;est possible qu&apos;à partir de la version %1. Veuillez vous adresser à votre distributeur.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Le micrologiciel est à jour.</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>Veuillez redémarrer l&apos;appareil après la mise à jour et le reconnecter.</translation>
    </message>
    <message>
        <source>Batterieladung zu niedrig, muss mindestens %1 % betragen.</source>
        <translation>Charge de la pile trop faible, elle doit être d&apos;au moins %1 %.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Upload abgeschlossen</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Keine Verbindung: der Pairing Code wurde abgelehnt.</source>
        <translation>Pas de connexion&#xa0;: le code d&apos;appairage a été refusé.</translation>
    </message>
    <message>
        <source>Keine Verbindung.</source>
        <translation>Pas de connexion.</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densité SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Pression SF6</translation>
    </message>
    <message>
        <source>Pairing-Fehler</source>
        <translation>Erreur d&apos;appairage</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Erreur de connexion</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Désignation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Version FW</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Version HW</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Numéros de série internes</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>Rechnerzeit übernehmen</source>
        <translation>Reprendre l&apos;heure de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Durée de fonctionnement (h)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Protection en écriture</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Changer le PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Touche Zéro désactivée</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Touche Menu désactivée</translation>
    </message>
    <message>
        <source>Gerät schreibgeschützt</source>
        <translation>Appareil protégé en écriture</translation>
    </message>
    <message>
        <source>Logger schreibgeschützt</source>
        <translation>Enregistreur protégé en écriture</translation>
    </message>
    <message>
        <source>Justage-PIN</source>
        <translation>PIN d&apos;ajustage</translation>
    </message>
    <message>
        <source>Justage schreibgeschützt</source>
        <translation>Ajustage protégé en écriture</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Remettre la pression à zéro</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Crête min.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Réinitialiser les crêtes</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Crête max.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux de variation</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Valeur de tare</translation>
    </message>
    <message>
        <source>kg/dm³</source>
        <translation>kg/dm³</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Étendue de mesure</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajustage</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Unités définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Facteur</translation>
    </message>
</context>
<context>
    <name>TfrmDeviceConfig</name>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment interrompre le transfert en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Trotzdem schließen?</source>
        <translation>Fermer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfrmExportSettings</name>
    <message>
        <source>Export-Einstellungen</source>
        <translation>Réglages d&apos;exportation</translation>
    </message>
    <message>
        <source>Dezimaltrennzeichen</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Séparateur de colonnes</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stunden über 24 hinaus weiterzählen</source>
        <translation>Compter les heures au-delà de 24</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn, z. B. 49:59:40.000 statt 01:59:40.000</source>
        <translation>Temps depuis le début de l&apos;enregistrement, p. ex. 49:59:40.000 au lieu de 01:59:40.000</translation>
    </message>
    <message>
        <source>Fehlerwerte als leere Felder</source>
        <translation>Valeurs en erreur comme champs vides</translation>
    </message>
    <message>
        <source>Messwerte, die das Gerät als Fehler gespeichert hat, bleiben in der Datei leer statt mit dem gespeicherten Wert (meist 0)</source>
        <translation>Les mesures que l&apos;appareil a stockées comme erreurs restent vides dans le fichier au lieu de porter la valeur stockée (souvent 0)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>CSV-Datei (.csv)</source>
        <translation>Fichier CSV (.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (.xlsx)</source>
        <translation>Classeur Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Alle gewählten Logs in eine Arbeitsmappe, ein Blatt je Log</source>
        <translation>Tous les enregistrements sélectionnés dans un classeur, une feuille par enregistrement</translation>
    </message>
    <message>
        <source>Sonst wird jeder Log in eine Datei für sich geschrieben</source>
        <translation>Sinon chaque enregistrement est écrit dans un fichier séparé</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Codage</translation>
    </message>
    <message>
        <source>ANSI-Codepage (wie bisher)</source>
        <translation>Page de codes ANSI (comme auparavant)</translation>
    </message>
    <message>
        <source>UTF-8 mit Byte-Order-Mark</source>
        <translation>UTF-8 avec BOM</translation>
    </message>
    <message>
        <source>Zeitstempel nach ISO 8601 mit Zeitzone</source>
        <translation>Horodatages ISO 8601 avec fuseau horaire</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit wie 2026-03-03T08:00:00.000+01:00, mit dem Versatz, den dieser Computer zu der Zeit hatte; Zeiten ab Log-Beginn ohne Datum bleiben im Zeitformat</source>
        <translation>Date et heure comme 2026-03-03T08:00:00.000+01:00, avec le décalage qu&apos;avait cet ordinateur à ce moment&#xa0;; les temps depuis le début d&apos;un enregistrement sans date gardent le format de l&apos;heure</translation>
    </message>
</context>
<context>
    <name>TfrmFileDownload</name>
    <message>
        <source>Datei wird heruntergeladen...</source>
        <translation>Téléchargement du fichier...</translation>
    </message>
    <message>
        <source>Die neue Version liegt im Ordner %1</source>
        <translation>La nouvelle version se trouve dans le dossier %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Download fehlgeschlagen</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Démarrage du téléchargement...</translation>
    </message>
    <message>
        <source>Entpacken der heruntergeladenen Datei fehlgeschlagen</source>
        <translation>Échec de la décompression du fichier téléchargé</translation>
    </message>
    <message>
        <source>Die neue Version wird entpackt...</source>
        <translation>Décompression de la nouvelle version...</translation>
    </message>
</context>
<context>
    <name>TfrmFirmwarePage</name>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Aktuelle Firmware-Version</source>
        <translation>Version actuelle du micrologiciel</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Lancer le transfert</translation>
    </message>
    <message>
        <source>Neueste Firmware-Version</source>
        <translation>Dernière version du micrologiciel</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Achtung! Loggerdaten werden bei einem Firmware-Update gelöscht. Bitte bei Bedarf zunächst sichern.</source>
        <translation>Attention&#xa0;! Une mise à jour du micrologiciel efface les données de l&apos;enregistreur. Veuillez d&apos;abord les sauvegarder si nécessaire.</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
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
        <translation>Effectuer un essai</translation>
    </message>
    <message>
        <source>Prüfung starten</source>
        <translation>Démarrer l&apos;essai</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Druck steht – jetzt beginnen</source>
        <translation>Pression stable – commencer maintenant</translation>
    </message>
    <message>
        <source>Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des Druckaufbaus zeigt.</source>
        <translation>La première phase commence maintenant, et non là où la courbe de pression montre la fin de la mise en pression.</translation>
    </message>
    <message>
        <source>Prüfung abbrechen…</source>
        <translation>Interrompre l&apos;essai…</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Rapport…</translation>
    </message>
    <message>
        <source>Bitte ein Prüfprogramm wählen.</source>
        <translation>Veuillez choisir un programme d&apos;essai.</translation>
    </message>
    <message>
        <source>Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten.</source>
        <translation>L&apos;instrument de mesure n&apos;a pas encore transmis de pression&#xa0;; veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: %1</source>
        <translation>L&apos;instrument de mesure ne répond pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Prüfung kann so nicht durchgeführt werden.

%1</source>
        <translation>L&apos;essai ne peut pas être effectué ainsi.

%1</translation>
    </message>
    <message>
        <source>Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1</source>
        <translation>Les mesures de l&apos;essai ne sont pas enregistrées dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>L&apos;essai a été interrompu.</translation>
    </message>
    <message>
        <source>Die Prüfung ist beendet.</source>
        <translation>L&apos;essai est terminé.</translation>
    </message>
    <message>
        <source>Druckaufbau: %1</source>
        <translation>Mise en pression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Phase %1 von %2: %3</source>
        <translation>Phase %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source> (verlängert)</source>
        <translation> (prolongée)</translation>
    </message>
    <message>
        <source>Warten auf Messwerte…</source>
        <translation>En attente de mesures…</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine Lücke über %1 macht die Phase ungültig.</source>
        <translation>L&apos;instrument de mesure ne répond pas&#xa0;: le chronomètre de l&apos;essai est arrêté jusqu&apos;à ce qu&apos;il réponde de nouveau. Une lacune de plus de %1 rend la phase non valable.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>sans objet</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>à venir</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Die Messwerte werden im Archiv abgelegt…</source>
        <translation>Les mesures sont enregistrées dans l&apos;archive…</translation>
    </message>
    <message>
        <source>Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht fortgesetzt werden.</source>
        <translation>Interrompre l&apos;essai&#xa0;? Il est enregistré comme interrompu dans l&apos;archive et ne peut pas être poursuivi.</translation>
    </message>
    <message>
        <source>Die abgelegte Aufzeichnung kann nicht gelesen werden: %1</source>
        <translation>L&apos;acquisition enregistrée ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Rapport d&apos;essai</translation>
    </message>
</context>
<context>
    <name>TfrmLoggerPage</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Anzahl Logs</source>
        <translation>Nombre d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Logger-Speicher</source>
        <translation>Mémoire de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Intervalle d&apos;enregistrement (s)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Letzten Log löschen</source>
        <translation>Supprimer le dernier enregistrement</translation>
    </message>
    <message>
        <source>Alle Logs löschen</source>
        <translation>Supprimer tous les enregistrements</translation>
    </message>
    <message>
        <source>Log-Daten</source>
        <translation>Données de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Log-Auswahl</source>
        <translation>Choix de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stopzeit</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Interne Seriennummer</source>
        <translation>Numéro de série interne</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Tara zu Beginn</source>
        <translation>Tare au début</translation>
    </message>
    <message>
        <source>Dichte zu Beginn</source>
        <translation>Densité au début</translation>
    </message>
    <message>
        <source>Zero zu Beginn</source>
        <translation>Zéro au début</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Druckeinheit</source>
        <translation>Unité de pression</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Mesurande</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor benutzerdef. Einheit</source>
        <translation>Facteur de conversion de l&apos;unité utilisateur</translation>
    </message>
    <message>
        <source>Name benutzerdef. Einheit</source>
        <translation>Nom de l&apos;unité utilisateur</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nom de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Rechtsklick für Optionen</source>
        <translation>Clic droit pour les options</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>N° du point de mesure</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Aktualisieren (F5)</source>
        <translation>Actualiser (F5)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Interrompre le téléchargement</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Archiv…</source>
        <translation>Archive…</translation>
    </message>
    <message>
        <source>Die gespeicherten Logs aller Geräte zeigen</source>
        <translation>Afficher les enregistrements stockés de tous les appareils</translation>
    </message>
    <message>
        <source>Anzahl Datensätze</source>
        <translation>Nombre de données</translation>
    </message>
    <message>
        <source>Alle Datensätze des Logs: Messwerte, Temperaturen, Minima, Maxima, Nullpunkt und Marken. Die Liste zeigt davon die Messwerte, eine Zeile je Messwert.</source>
        <translation>Toutes les données de l&apos;enregistrement&#xa0;: mesures, températures, minima, maxima, zéro et repères. La liste en montre les mesures, une ligne par mesure.</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>%1 données</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densité SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Pression SF6</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Unité de densité</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Liste (%1 Werte)</source>
        <translation>Liste (%1 valeurs)</translation>
    </message>
    <message>
        <source>Den gezeigten Log als CSV-Datei oder Excel-Arbeitsmappe speichern</source>
        <translation>Sauvegarder l&apos;enregistrement affiché comme fichier CSV ou classeur Excel</translation>
    </message>
    <message>
        <source>Export …</source>
        <translation>Exporter …</translation>
    </message>
</context>
<context>
    <name>TfrmProtocol</name>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Rapport d&apos;essai</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Entreprise</translation>
    </message>
    <message>
        <source>P&amp;rüfer</source>
        <translation>&amp;Technicien</translation>
    </message>
    <message>
        <source>&amp;Kunde</source>
        <translation>C&amp;lient</translation>
    </message>
    <message>
        <source>Anlage / &amp;Ort</source>
        <translation>Installation / lie&amp;u</translation>
    </message>
    <message>
        <source>Prüf&amp;objekt</source>
        <translation>&amp;Objet de l&apos;essai</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle des Prüfzeitraums</source>
        <translation>Tableau des &amp;valeurs de la période d&apos;essai</translation>
    </message>
    <message>
        <source>Sc&amp;hrittweite der Tabelle</source>
        <translation>&amp;Pas du tableau</translation>
    </message>
    <message>
        <source>&amp;PDF speichern…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei der Werte daneben speichern</source>
        <translation>Enregistrer les valeurs à côté dans un &amp;fichier CSV</translation>
    </message>
    <message>
        <source>Die Werte des Logs als CSV-Datei neben dem PDF (gleicher Name, .csv); das Protokoll nennt ihre SHA-256, so kann der Empfänger die Daten prüfen.</source>
        <translation>Les valeurs de l&apos;enregistrement dans un fichier CSV à côté du PDF (même nom, .csv)&#xa0;; le rapport indique son SHA-256, le destinataire peut ainsi vérifier les données.</translation>
    </message>
</context>
<context>
    <name>TfrmRegister</name>
    <message>
        <source>Schaltfeld</source>
        <translation>Travée</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Conduite de gaz</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Tronçon de conduite d&apos;eau</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archive est désactivée.</translation>
    </message>
    <message>
        <source>SF6-Gasraum, %1 kg</source>
        <translation>Compartiment SF6, %1 kg</translation>
    </message>
    <message>
        <source>Leitung, %1 l</source>
        <translation>Conduite, %1 l</translation>
    </message>
    <message>
        <source>%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg</source>
        <translation>%1&#xa0;: %2 points de mesure&#xa0;; charge SF6 %3 kg, complément %4 kg, récupéré %5 kg</translation>
    </message>
    <message>
        <source>Eine Messstelle wählen, um ihre Einträge zu sehen.</source>
        <translation>Choisir un point de mesure pour voir ses entrées.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2): Leitung, Volumen %3 l, %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (n° %2)&#xa0;: conduite, volume %3 l, %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (n° %2) · %3 · charge nominale %4 kg · densité de remplissage assignée %5 kg/m³ · alarme à %6 kg/m³</translation>
    </message>
    <message>
        <source>Nachgefüllt %1 kg · zurückgewonnen %2 kg</source>
        <translation>Complément %1 kg · récupéré %2 kg</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Taux de fuite annuel (%/an)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Alarmdichte voraussichtlich erreicht am &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Densité d&apos;alarme atteinte probablement le &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Densité d&apos;alarme non prévisible avec l&apos;évolution actuelle</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Repère %1</translation>
    </message>
    <message>
        <source>Zugeordnete Logs: %1</source>
        <translation>Enregistrements attribués&#xa0;: %1</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corrigé par le n° %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corrige le n° %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>complété</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>récupéré</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>étanche</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>non étanche</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>SF6-Gasraum</source>
        <translation>Compartiment SF6</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Conduite</translation>
    </message>
    <message>
        <source>Tag des Geräts</source>
        <translation>Repère de l&apos;appareil</translation>
    </message>
    <message>
        <source>Nennfüllmenge (kg)</source>
        <translation>Charge nominale (kg)</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte (kg/m³)</source>
        <translation>Densité de remplissage assignée (kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte (kg/m³)</source>
        <translation>Densité d&apos;alarme (kg/m³)</translation>
    </message>
    <message>
        <source>Volumen (l)</source>
        <translation>Volume (l)</translation>
    </message>
    <message>
        <source>Werkstoff</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Menge (kg)</source>
        <translation>Quantité (kg)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Bouteille</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>Grund der Korrektur</source>
        <translation>Motif de la correction</translation>
    </message>
    <message>
        <source>Gas nachgefüllt</source>
        <translation>Gaz complété</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen</source>
        <translation>Gaz récupéré</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung</source>
        <translation>Essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Undicht</source>
        <translation>Non étanche</translation>
    </message>
    <message>
        <source>Leckrate (%/Jahr)</source>
        <translation>Taux de fuite (%/an)</translation>
    </message>
    <message>
        <source>Dichte bei 20 °C (kg/m³)</source>
        <translation>Densité à 20 °C (kg/m³)</translation>
    </message>
    <message>
        <source>Protokoll im Archiv (Nr.)</source>
        <translation>Rapport dans l&apos;archive (n°)</translation>
    </message>
    <message>
        <source>Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.</source>
        <translation>L&apos;entrée %1 est déjà corrigée&#xa0;; veuillez corriger la version valide.</translation>
    </message>
    <message>
        <source>Eintrag %1 korrigieren</source>
        <translation>Corriger l&apos;entrée %1</translation>
    </message>
    <message>
        <source>Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält fest, wer ihn wann und warum gelöscht hat.</source>
        <translation>Supprimer l&apos;entrée %1&#xa0;? Elle disparaît du registre mais reste stockée&#xa0;; le journal consigne qui l&apos;a supprimée, quand et pourquoi.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Motif de la suppression (consigné dans le journal)&#xa0;:</translation>
    </message>
    <message>
        <source>Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>L&apos;entrée du %1 a moins de %2 ans et doit être conservée pour l&apos;autorité. La supprimer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Anlagenregister</source>
        <translation>Registre des équipements</translation>
    </message>
    <message>
        <source>Registerauszug speichern</source>
        <translation>Enregistrer l&apos;extrait du registre</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Archiv konnte nicht gelesen werden.</source>
        <translation>Impossible de lire l&apos;archive.</translation>
    </message>
    <message>
        <source>Registerauszug geschrieben: %1 (Journal Eintrag %2)</source>
        <translation>Extrait du registre écrit&#xa0;: %1 (entrée du journal %2)</translation>
    </message>
    <message>
        <source>Standort / Objekt / Messstelle</source>
        <translation>Site / objet / point de mesure</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Quantité kg</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Saisi par</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Taux de fuite %/an</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Densité kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Standort…</source>
        <translation>Site…</translation>
    </message>
    <message>
        <source>Objekt…</source>
        <translation>Objet…</translation>
    </message>
    <message>
        <source>Messstelle…</source>
        <translation>Point de mesure…</translation>
    </message>
    <message>
        <source>Gas nachgefüllt…</source>
        <translation>Gaz complété…</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen…</source>
        <translation>Gaz récupéré…</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung…</source>
        <translation>Essai d&apos;étanchéité…</translation>
    </message>
    <message>
        <source>Korrigieren…</source>
        <translation>Corriger…</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Registerauszug…</source>
        <translation>Extrait du registre…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>manquant</translation>
    </message>
</context>
<context>
    <name>TfrmSprache</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Sprache der Programmoberfläche:</source>
        <translation>Veuillez choisir la langue du programme&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quvatra</source>
        <translation>Quvatra</translation>
    </message>
    <message>
        <source>Hier klicken, um das Update herunterzuladen</source>
        <translation>Cliquer ici pour télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Neue Version %1 verfügbar</source>
        <translation>Nouvelle version %1 disponible</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>&amp;Archiv…</source>
        <translation>&amp;Archive…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Sprache…</source>
        <translation>&amp;Langue…</translation>
    </message>
    <message>
        <source>Archiv-Speicher&amp;ort…</source>
        <translation>Em&amp;placement de l&apos;archive…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der &amp;Prüfprogramme…</source>
        <translation>Dossier commun des programmes d&apos;&amp;essai…</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)</source>
        <translation>Dossier commun des programmes d&apos;essai (Annuler&#xa0;: aucun)</translation>
    </message>
    <message>
        <source>Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?</source>
        <translation>Ne plus utiliser de dossier commun des programmes d&apos;essai (jusqu&apos;ici %1)&#xa0;?</translation>
    </message>
    <message>
        <source>Messplatz …</source>
        <translation>Poste de mesure …</translation>
    </message>
    <message>
        <source>Mehrere Geräte zugleich auf einer Zeitachse</source>
        <translation>Plusieurs appareils à la fois sur un même axe du temps</translation>
    </message>
    <message>
        <source>&amp;Messplatz…</source>
        <translation>&amp;Poste de mesure…</translation>
    </message>
    <message>
        <source>Kein Bluetooth-Adapter verfügbar.</source>
        <translation>Aucun adaptateur Bluetooth disponible.</translation>
    </message>
</context>
<context>
    <name>TfrmWorkplace</name>
    <message>
        <source>Messplatz</source>
        <translation>Poste de mesure</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen …</source>
        <translation>Ajouter un Tesmo …</translation>
    </message>
    <message>
        <source>Bluetooth-Gerät hinzufügen …</source>
        <translation>Ajouter un appareil Bluetooth …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Konfiguration …</source>
        <translation>Configuration …</translation>
    </message>
    <message>
        <source>Wiederverbinden anhalten</source>
        <translation>Arrêter la reconnexion</translation>
    </message>
    <message>
        <source>Alle Uhren stellen …</source>
        <translation>Régler toutes les horloges …</translation>
    </message>
    <message>
        <source>Diagramme:</source>
        <translation>Graphiques :</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Différence :</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Aufzeichnen …</source>
        <translation>Acquérir …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>je Messgröße</source>
        <translation>par mesurande</translation>
    </message>
    <message>
        <source>je Gerät</source>
        <translation>par appareil</translation>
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
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Messplatz.</source>
        <translation>%1 fait déjà partie du poste de mesure.</translation>
    </message>
    <message>
        <source>Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden.</source>
        <translation>Un appareil de l&apos;acquisition en cours ne peut être retiré qu&apos;après la fin de celle-ci.</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen</source>
        <translation>Ajouter un Tesmo</translation>
    </message>
    <message>
        <source>Anschluss:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt.</source>
        <translation>Aucun appareil connecté n&apos;a d&apos;horloge réglable.</translation>
    </message>
    <message>
        <source>Die Uhren dieser Geräte auf die Zeit des Computers stellen?
%1</source>
        <translation>Régler les horloges de ces appareils sur l&apos;heure de l&apos;ordinateur ?
%1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1</source>
        <translation>Acquisition terminée : %1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)</source>
        <translation>Acquisition terminée : %1 ; dans l&apos;archive des enregistrements comme l&apos;ensemble « %2 » (%3 acquisitions)</translation>
    </message>
    <message>
        <source>Messplatz %1</source>
        <translation>Poste de mesure %1</translation>
    </message>
    <message>
        <source>Das Intervall ändert sich erst nach dem Ende der Aufzeichnung.</source>
        <translation>L&apos;intervalle ne change qu&apos;après la fin de l&apos;acquisition.</translation>
    </message>
    <message>
        <source>Wieder verbinden</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Terminer l&apos;acquisition</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1</source>
        <translation>● Acquisition en cours : %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung beenden und den Messplatz schließen?</source>
        <translation>Terminer l&apos;acquisition et fermer le poste de mesure ?</translation>
    </message>
</context>
<context>
    <name>UnpackZip</name>
    <message>
        <source>Zu viele Einträge im Archiv</source>
        <translation>Trop d&apos;entrées dans l&apos;archive</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad im Archiv: %1</source>
        <translation>Chemin non autorisé dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Archiv: %1</source>
        <translation>Lien symbolique dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Eintrag ohne Größenangabe im Archiv: %1</source>
        <translation>Entrée sans indication de taille dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß</source>
        <translation>L&apos;archive est trop volumineuse</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicherplatz zum Entpacken (%1 MiB nötig, %2 MiB frei)</source>
        <translation>Pas assez d&apos;espace disque libre pour décompresser (%1 Mio nécessaires, %2 Mio libres)</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Zielordner: %1</source>
        <translation>Lien symbolique dans le dossier cible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ein Eintrag im Archiv ist größer als angegeben: %1</source>
        <translation>Une entrée de l&apos;archive est plus grande qu&apos;indiqué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WriteProtection</name>
    <message>
        <source>PIN-Änderung</source>
        <translation>Changement de PIN</translation>
    </message>
    <message>
        <source>Bitte einen neuen PIN-Code eingeben:</source>
        <translation>Veuillez saisir un nouveau code PIN&#xa0;:</translation>
    </message>
    <message>
        <source>Kein PIN-Code eingegeben.</source>
        <translation>Aucun code PIN saisi.</translation>
    </message>
    <message>
        <source>Änderung des PIN-Codes fehlgeschlagen.</source>
        <translation>Échec du changement de code PIN.</translation>
    </message>
    <message>
        <source>PIN-Code wurde geändert.</source>
        <translation>Le code PIN a été changé.</translation>
    </message>
</context>
<context>
    <name>tAppUtils</name>
    <message>
        <source>(Keine Versionsinfo)</source>
        <translation>(Pas d&apos;informations de version)</translation>
    </message>
    <message>
        <source>Der Bezeichner &quot;%1&quot; verstößt gegen die Namensregeln für Bezeichner. Das Programm wird beendet. Bitte wenden Sie sich an den Entwickler.</source>
        <translation>L&apos;identifiant &quot;%1&quot; enfreint les règles de nommage des identifiants. Le programme va se fermer. Veuillez contacter le développeur.</translation>
    </message>
    <message>
        <source>VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis es wieder antwortet) und starten Sie VELK-QVT dann erneut.</source>
        <translation>VELK-QVT est déjà en cours d&apos;exécution mais ne répond pas. Fermez le programme en cours (ou attendez qu&apos;il réponde à nouveau), puis relancez VELK-QVT.</translation>
    </message>
</context>
<context>
    <name>tArchiveLocation</name>
    <message>
        <source>keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1</source>
        <translation>pas une adresse PostgreSQL (postgresql://[utilisateur@]hôte[:port]/base)&#xa0;: %1</translation>
    </message>
    <message>
        <source>die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)</source>
        <translation>l&apos;adresse de l&apos;archive ne doit pas contenir de mot de passe (utiliser PGPASSWORD ou ~/.pgpass)</translation>
    </message>
    <message>
        <source>unbekannte Archivadresse: %1</source>
        <translation>adresse d&apos;archive inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine PostgreSQL-Adresse)</source>
        <translation>pas un fichier d&apos;archive&#xa0;: %1 (une archive est un chemin de fichier ou une adresse PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>tArchiveTableModel</name>
    <message>
        <source>Gerät</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Nom de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Acquisition des valeurs en direct</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Archivé le</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation>%1 du %2</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Somme de contrôle recalculée lors du passage de l&apos;archive au nouveau format</translation>
    </message>
    <message>
        <source>ein Feld seines Eintrags ist länger, als das Programm es schreibt</source>
        <translation>un champ de son entrée est plus long que ce que le programme écrit</translation>
    </message>
    <message>
        <source>sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein</source>
        <translation>son en-tête ne correspond plus à sa somme de contrôle</translation>
    </message>
    <message>
        <source>seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein</source>
        <translation>ses valeurs ne correspondent plus à leur somme de contrôle</translation>
    </message>
    <message>
        <source>die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr</source>
        <translation>la somme de contrôle stockée de l&apos;enregistrement entier ne correspond plus</translation>
    </message>
    <message>
        <source>Beschädigt: %1</source>
        <translation>Endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import „%1“</source>
        <translation>Importation «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Messplatz-Aufzeichnung „%1“</source>
        <translation>Acquisition du poste de mesure « %1 »</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Écart d&apos;horloge</translation>
    </message>
</context>
<context>
    <name>tArchiveWorker</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>L&apos;archive est désactivée.</translation>
    </message>
</context>
<context>
    <name>tCOMPort</name>
    <message>
        <source>Der Anschluss %1 ist keinem Gerät zugeordnet.</source>
        <translation>Le port %1 n&apos;est attribué à aucun appareil.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein; nach dem Aufnehmen in die Gruppe neu anmelden.</source>
        <translation>Pas d&apos;autorisation pour le port %1 (%2). L&apos;utilisateur doit être membre du groupe &quot;dialout&quot;&#xa0;; se reconnecter après l&apos;ajout au groupe.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist nicht vorhanden.</source>
        <translation>Le port %1 (%2) n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.</source>
        <translation>Le port %1 (%2) est déjà utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht geöffnet werden: %3</source>
        <translation>Impossible d&apos;ouvrir le port %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht reserviert werden: %3</source>
        <translation>Impossible de réserver le port %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht eingestellt werden: %3</source>
        <translation>Impossible de configurer le port %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>RTS kann nicht gesetzt werden: %1</source>
        <translation>Impossible d&apos;activer RTS&#xa0;: %1</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: %2</source>
        <translation>Échec de l&apos;écriture sur COM%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 abgebrochen: das Programm wird beendet</source>
        <translation>Écriture sur COM%1 abandonnée&#xa0;: le programme se ferme</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an</source>
        <translation>Échec de l&apos;écriture sur COM%1&#xa0;: le port n&apos;accepte aucune donnée</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen</source>
        <translation>Échec de l&apos;écriture sur COM%1&#xa0;: la connexion à l&apos;appareil est interrompue</translation>
    </message>
    <message>
        <source>Lesen von COM%1 fehlgeschlagen: %2</source>
        <translation>Échec de la lecture sur COM%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Baudrate %1 wird nicht unterstützt</source>
        <translation>Débit de %1 bauds non pris en charge</translation>
    </message>
    <message>
        <source>%1 Datenbits werden nicht unterstützt</source>
        <translation>%1 bits de données non pris en charge</translation>
    </message>
    <message>
        <source>Unbekannte Parität</source>
        <translation>Parité inconnue</translation>
    </message>
    <message>
        <source>1,5 Stoppbits nur mit 5 Datenbits möglich</source>
        <translation>1,5 bit d&apos;arrêt possible uniquement avec 5 bits de données</translation>
    </message>
    <message>
        <source>Unbekannte Stoppbits</source>
        <translation>Bits d&apos;arrêt inconnus</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist keine serielle Schnittstelle.</source>
        <translation>Le port %1 (%2) n&apos;est pas un port série.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.</source>
        <translation>Le port %1 (%2) est le terminal d&apos;une session en cours, pas un appareil.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: Simulator neu starten).</source>
        <translation>Le port %1 (%2) est encore réservé pour un programme qui ne tourne plus. Débranchez brièvement l&apos;appareil de l&apos;ordinateur (pour un port simulé&#xa0;: redémarrer le simulateur).</translation>
    </message>
</context>
<context>
    <name>tCalibrationCertificate</name>
    <message>
        <source>Kalibrierschein Nr. %1</source>
        <translation>Certificat d&apos;étalonnage n° %1</translation>
    </message>
    <message>
        <source>Seite %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>SHA-256 der Ablesungen: %1</source>
        <translation>SHA-256 des lectures : %1</translation>
    </message>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · créé le %2</translation>
    </message>
    <message>
        <source>Prüfpunkt
%1</source>
        <translation>Point d&apos;essai
%1</translation>
    </message>
    <message>
        <source>Referenz
%1</source>
        <translation>Référence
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
        <translation>Écart mont.
%1</translation>
    </message>
    <message>
        <source>Abw. ab
%1</source>
        <translation>Écart desc.
%1</translation>
    </message>
    <message>
        <source>Abw.
% Spanne</source>
        <translation>Écart
% étendue</translation>
    </message>
    <message>
        <source>Hysterese
%1</source>
        <translation>Hystérésis
%1</translation>
    </message>
    <message>
        <source>Wiederh.
%1</source>
        <translation>Répétab.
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
        <translation>Lectures</translation>
    </message>
    <message>
        <source>Größte Abweichung</source>
        <translation>Écart maximal</translation>
    </message>
    <message>
        <source>%1 %2 (Toleranz ±%3 %2)</source>
        <translation>%1 %2 (tolérance ±%3 %2)</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Droite des moindres carrés</translation>
    </message>
    <message>
        <source>Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3</source>
        <translation>Pente %1, ordonnée %2 %3 ; resterait au plus %4 %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Urteil nach Justage</source>
        <translation>Verdict après ajustage</translation>
    </message>
    <message>
        <source>Urteil bei Eingang</source>
        <translation>Verdict à réception</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Lieu, date</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Signature %1</translation>
    </message>
    <message>
        <source>Kalibrierschein</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1</source>
        <translation>Vérification d&apos;un manomètre numérique par rapport à une référence · n° %1</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Kalibrierstelle</source>
        <translation>Laboratoire d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Durchgeführt von</source>
        <translation>Réalisé par</translation>
    </message>
    <message>
        <source>Kalibriergegenstand</source>
        <translation>Objet étalonné</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Étendue de mesure</translation>
    </message>
    <message>
        <source>Genauigkeit laut Gerät</source>
        <translation>Exactitude indiquée par l&apos;instrument</translation>
    </message>
    <message>
        <source>%1 % der Spanne</source>
        <translation>%1 % de l&apos;étendue</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung laut Gerät</source>
        <translation>Dernier étalonnage indiqué par l&apos;instrument</translation>
    </message>
    <message>
        <source>Zustand bei Eingang</source>
        <translation>État à réception</translation>
    </message>
    <message>
        <source>betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4</source>
        <translation>en état de marche, ajustage offset %1 %2, étendue %3 ; verdict à réception : %4</translation>
    </message>
    <message>
        <source>Referenz und Rückführung</source>
        <translation>Référence et traçabilité</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>%1 (Werte von Hand eingegeben)</source>
        <translation>%1 (valeurs saisies à la main)</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Certificat d&apos;étalonnage de la référence</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit (k = 2)</source>
        <translation>Incertitude élargie (k = 2)</translation>
    </message>
    <message>
        <source>%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, rechteckverteilt)</source>
        <translation>%1 %2 (d&apos;après l&apos;exactitude de la référence, %3 % de l&apos;étendue, loi rectangulaire)</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung der Referenz</source>
        <translation>Dernier étalonnage de la référence</translation>
    </message>
    <message>
        <source>Die Rückführung auf nationale Normale ist durch den Kalibrierschein der Referenz belegt.</source>
        <translation>La traçabilité aux étalons nationaux est attestée par le certificat d&apos;étalonnage de la référence.</translation>
    </message>
    <message>
        <source>Verfahren und Bedingungen</source>
        <translation>Méthode et conditions</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am Messbereichsende %6 s</source>
        <translation>%1 : %2 précharges, %3 points d&apos;essai, %4 séries, maintien %5 s, en fin d&apos;étendue %6 s</translation>
    </message>
    <message>
        <source>Stabilität</source>
        <translation>Stabilité</translation>
    </message>
    <message>
        <source>Temperatur des Prüflings</source>
        <translation>Température de l&apos;instrument</translation>
    </message>
    <message>
        <source>Datum der Kalibrierung</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Entscheidungsregel</source>
        <translation>Règle de décision</translation>
    </message>
    <message>
        <source>Ergebnis bei Eingang (as found)</source>
        <translation>Résultat à réception (as found)</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajustage</translation>
    </message>
    <message>
        <source>Offset vorher / berechnet</source>
        <translation>Offset avant / calculé</translation>
    </message>
    <message>
        <source>Spanne vorher / berechnet</source>
        <translation>Étendue avant / calculée</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>%1: Offset %2 %3, Spanne %4</source>
        <translation>%1 : offset %2 %3, étendue %4</translation>
    </message>
    <message>
        <source>nein (%1)</source>
        <translation>non (%1)</translation>
    </message>
    <message>
        <source>Ergebnis nach Justage (as left)</source>
        <translation>Résultat après ajustage (as left)</translation>
    </message>
    <message>
        <source>Gesamturteil</source>
        <translation>Verdict global</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig</source>
        <translation>Prochain étalonnage</translation>
    </message>
    <message>
        <source>Ablesungen (SHA-256)</source>
        <translation>Lectures (SHA-256)</translation>
    </message>
    <message>
        <source>Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv abgelegt.</source>
        <translation>Les résultats ne concernent que l&apos;objet étalonné au moment de l&apos;étalonnage. Les lectures sont conservées avec ce certificat dans l&apos;archive des enregistrements.</translation>
    </message>
    <message>
        <source>Der Kalibrierschein kann nicht gezeichnet werden.</source>
        <translation>Le certificat d&apos;étalonnage ne peut pas être dessiné.</translation>
    </message>
</context>
<context>
    <name>tCalibrationCheck</name>
    <message>
        <source>Hysterese %1 bei %2 %3 größer als die Toleranz %4</source>
        <translation>hystérésis %1 à %2 %3 supérieure à la tolérance %4</translation>
    </message>
    <message>
        <source>Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4</source>
        <translation>écart %1 à %2 %3 hors de la tolérance ±%4</translation>
    </message>
    <message>
        <source>nicht an jedem Prüfpunkt gemessen</source>
        <translation>pas mesuré à chaque point d&apos;essai</translation>
    </message>
    <message>
        <source>Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit</source>
        <translation>écart dans la tolérance, mais dans la bande de garde de l&apos;incertitude</translation>
    </message>
    <message>
        <source>jede Abweichung und Hysterese innerhalb der Toleranz</source>
        <translation>tout écart et toute hystérésis dans la tolérance</translation>
    </message>
    <message>
        <source>Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine Aussage</source>
        <translation>bande de garde : conforme jusqu&apos;à tolérance − U, non conforme au-delà de la tolérance, sans conclusion entre les deux</translation>
    </message>
    <message>
        <source>einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht angerechnet)</source>
        <translation>acceptation simple : conforme là où l&apos;écart est dans la tolérance (U indiquée, non prise en compte)</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>keine Aussage</source>
        <translation>sans conclusion</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch addiert.</source>
        <translation>Incertitude élargie U (k = 2) par point à partir de : incertitude de la référence (son U / 2), résolution, répétabilité et hystérésis de l&apos;instrument (chacune rectangulaire, largeur / (2·√3)), sommées quadratiquement.</translation>
    </message>
    <message>
        <source>Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die Tara in den Offset. Bitte die Tara ausschalten.</source>
        <translation>La tare est activée (%L1 %2) : les écarts seraient ceux de la différence, et un ajustage reporterait la tare dans l&apos;offset. Veuillez désactiver la tare.</translation>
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
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Plus grand écart à réception</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Justiert</source>
        <translation>Ajusté</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Prochain</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.</source>
        <translation>La date du prochain étalonnage n&apos;est pas connue.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1 – überfällig.</source>
        <translation>Prochain étalonnage le %1 – en retard.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1.</source>
        <translation>Prochain étalonnage le %1.</translation>
    </message>
    <message>
        <source>verändert</source>
        <translation>modifié</translation>
    </message>
</context>
<context>
    <name>tCalibrationRun</name>
    <message>
        <source>stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert liegt höchstens %3 %4 vom Sollwert</source>
        <translation>stable : sur les dernières %1 s chaque valeur varie d&apos;au plus %2 %4 et la valeur est à au plus %3 %4 de la consigne</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 halten</source>
        <translation>Précharge %1 sur %2 : maintenir %3</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 einstellen</source>
        <translation>Précharge %1 sur %2 : régler %3</translation>
    </message>
    <message>
        <source>Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren</source>
        <translation>Éloigner la pression du point d&apos;essai %1 pour l&apos;approcher de nouveau</translation>
    </message>
    <message>
        <source>aufwärts</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>abwärts</source>
        <translation>descendant</translation>
    </message>
    <message>
        <source>%1, Ablesung %2 von %3</source>
        <translation>%1, lecture %2 sur %3</translation>
    </message>
    <message>
        <source>%1 halten (%2)</source>
        <translation>Maintenir %1 (%2)</translation>
    </message>
    <message>
        <source>%1 einstellen (%2)</source>
        <translation>Régler %1 (%2)</translation>
    </message>
    <message>
        <source>Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)</source>
        <translation>Saisir la valeur de la référence à %1 (lecture %2 sur %3)</translation>
    </message>
    <message>
        <source>Ablauf beendet</source>
        <translation>Séquence terminée</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequence</name>
    <message>
        <source>„%1“: 0 bis %2 Sekunden</source>
        <translation>« %1 » : de 0 à %2 secondes</translation>
    </message>
    <message>
        <source>„%1“: eine ganze Zahl von 0 bis %2</source>
        <translation>« %1 » : un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)</source>
        <translation>%1 : %2 octets, plus qu&apos;une séquence ne peut en contenir (%3 Kio)</translation>
    </message>
    <message>
        <source>kein Prüfablauf (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>pas une séquence (&quot;format&quot;: &quot;%1&quot; manque)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>« formatVersion » doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2</source>
        <translation>version de format %1 inconnue ; ce programme lit jusqu&apos;à la %2</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>« id » : minuscules, chiffres, . _ - ; 64 caractères au plus</translation>
    </message>
    <message>
        <source>ein Prüfpunkt in Prozent des Messbereichs erwartet</source>
        <translation>un point d&apos;essai en pourcentage de l&apos;étendue de mesure est attendu</translation>
    </message>
    <message>
        <source>ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs</source>
        <translation>un point d&apos;essai se situe entre 0 et 100 % de l&apos;étendue de mesure</translation>
    </message>
    <message>
        <source>die Prüfpunkte steigen</source>
        <translation>les points d&apos;essai sont croissants</translation>
    </message>
    <message>
        <source>2 bis %1 Prüfpunkte</source>
        <translation>2 à %1 points d&apos;essai</translation>
    </message>
    <message>
        <source>die Prüfpunkte reichen von 0 bis 100 % des Messbereichs</source>
        <translation>les points d&apos;essai vont de 0 à 100 % de l&apos;étendue de mesure</translation>
    </message>
    <message>
        <source>„up“ oder „down“ erwartet</source>
        <translation>« up » ou « down » attendu</translation>
    </message>
    <message>
        <source>auf eine Reihe aufwärts folgt eine abwärts und umgekehrt</source>
        <translation>une série montante est suivie d&apos;une descendante et inversement</translation>
    </message>
    <message>
        <source>1 bis %1 Messreihen</source>
        <translation>1 à %1 séries</translation>
    </message>
    <message>
        <source>die erste Messreihe geht aufwärts</source>
        <translation>la première série est montante</translation>
    </message>
    <message>
        <source>ein Prüfpunkt über 0 aus „points“ erwartet</source>
        <translation>un point d&apos;essai supérieur à 0 de « points » est attendu</translation>
    </message>
    <message>
        <source>„repeatPoints“ und „repeatCount“ nur zusammen</source>
        <translation>« repeatPoints » et « repeatCount » seulement ensemble</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequences</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1 : plus de %2 fichiers ; le dossier n&apos;est pas lu</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1 : lecture impossible (%2)</translation>
    </message>
</context>
<context>
    <name>tChoiceList</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Erreur lors de l&apos;exécution de la commande</translation>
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
        <translation>Port série</translation>
    </message>
</context>
<context>
    <name>tDataDownload</name>
    <message>
        <source>Der Ordner %1 kann nicht für das Update verwendet werden: %2</source>
        <translation>Le dossier %1 ne peut pas être utilisé pour la mise à jour&#xa0;: %2</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>er ist kein Ordner</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin schreiben</source>
        <translation>d&apos;autres utilisateurs peuvent y écrire</translation>
    </message>
</context>
<context>
    <name>tEquipmentRegister</name>
    <message>
        <source>das Anlagenregister konnte nicht gelesen werden</source>
        <translation>impossible de lire le registre des équipements</translation>
    </message>
    <message>
        <source>der Eintrag konnte nicht ins Anlagenregister geschrieben werden</source>
        <translation>impossible d&apos;écrire l&apos;entrée dans le registre des équipements</translation>
    </message>
    <message>
        <source>%1: eine Korrektur braucht einen Grund</source>
        <translation>%1&#xa0;: une correction exige un motif</translation>
    </message>
    <message>
        <source>%1: es gibt keinen Eintrag %2 dieser Art</source>
        <translation>%1&#xa0;: il n&apos;y a pas d&apos;entrée %2 de ce type</translation>
    </message>
    <message>
        <source>%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1&#xa0;: l&apos;entrée %2 n&apos;est pas la version valide (déjà corrigée ou supprimée)</translation>
    </message>
    <message>
        <source>Der Eintrag wird nicht geschrieben: %1</source>
        <translation>L&apos;entrée n&apos;est pas écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>er braucht einen Namen</source>
        <translation>il faut un nom</translation>
    </message>
    <message>
        <source>der Name ist länger als 200 Zeichen</source>
        <translation>le nom dépasse 200 caractères</translation>
    </message>
    <message>
        <source>das Datum fehlt oder liegt in der Zukunft</source>
        <translation>la date manque ou est dans le futur</translation>
    </message>
    <message>
        <source>ein Text ist länger als %1 Zeichen</source>
        <translation>un texte dépasse %1 caractères</translation>
    </message>
    <message>
        <source>es gibt keine Messstelle %1</source>
        <translation>il n&apos;y a pas de point de mesure %1</translation>
    </message>
    <message>
        <source>die Messstelle %1 ist kein SF6-Gasraum</source>
        <translation>le point de mesure %1 n&apos;est pas un compartiment SF6</translation>
    </message>
    <message>
        <source>es gibt keinen Standort %1</source>
        <translation>il n&apos;y a pas de site %1</translation>
    </message>
    <message>
        <source>eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)</source>
        <translation>un point de mesure est un compartiment SF6 (sf6) ou une conduite (line)</translation>
    </message>
    <message>
        <source>Füllmenge, Dichte und Volumen sind Zahlen von 0 an</source>
        <translation>la charge, la densité et le volume sont des nombres à partir de 0</translation>
    </message>
    <message>
        <source>ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)</source>
        <translation>un compartiment SF6 exige sa charge nominale (kg) et sa densité de remplissage assignée (kg/m³)</translation>
    </message>
    <message>
        <source>die Alarmdichte liegt nicht unter der Bemessungsfülldichte</source>
        <translation>la densité d&apos;alarme n&apos;est pas inférieure à la densité de remplissage assignée</translation>
    </message>
    <message>
        <source>es gibt kein Objekt %1</source>
        <translation>il n&apos;y a pas d&apos;objet %1</translation>
    </message>
    <message>
        <source>die Gasmenge ist eine Zahl über 0 kg</source>
        <translation>la quantité de gaz est un nombre supérieur à 0 kg</translation>
    </message>
    <message>
        <source>das ausführende Unternehmen fehlt</source>
        <translation>l&apos;entreprise qui a effectué les travaux manque</translation>
    </message>
    <message>
        <source>das Prüfverfahren fehlt</source>
        <translation>la méthode d&apos;essai manque</translation>
    </message>
    <message>
        <source>Leckrate und Dichte sind Zahlen von 0 an</source>
        <translation>le taux de fuite et la densité sont des nombres à partir de 0</translation>
    </message>
    <message>
        <source>das Archiv hat keinen Log %1</source>
        <translation>l&apos;archive n&apos;a pas d&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>der Eintrag %1 konnte nicht gelöscht werden</source>
        <translation>impossible de supprimer l&apos;entrée %1</translation>
    </message>
    <message>
        <source>%1: eine Löschung braucht einen Grund</source>
        <translation>%1&#xa0;: une suppression exige un motif</translation>
    </message>
    <message>
        <source>%1: es gibt keinen solchen Eintrag</source>
        <translation>%1&#xa0;: cette entrée n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1&#xa0;: l&apos;entrée n&apos;est pas la version valide (déjà corrigée ou supprimée)</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>%1&#xa0;: l&apos;entrée a moins de %2 ans&#xa0;; sa suppression doit être confirmée deux fois</translation>
    </message>
</context>
<context>
    <name>tFileDownload</name>
    <message>
        <source>Der Server antwortet nicht (Zeitüberschreitung)</source>
        <translation>Le serveur ne répond pas (délai dépassé)</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>Unbekannt (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
</context>
<context>
    <name>tInputFile</name>
    <message>
        <source>es ist ein Ordner</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>es ist weder eine Datei noch eine Pipe noch ein Gerät</source>
        <translation>ce n&apos;est ni un fichier, ni un tube, ni un appareil</translation>
    </message>
    <message>
        <source>aus der Pipe kam in %1 s nichts (kein Programm schreibt hinein)</source>
        <translation>rien n&apos;est sorti du tube en %1 s (aucun programme n&apos;y écrit)</translation>
    </message>
    <message>
        <source>die Pipe brachte ihren Inhalt nicht innerhalb von %1 s</source>
        <translation>le tube n&apos;a pas livré son contenu en %1 s</translation>
    </message>
</context>
<context>
    <name>tInstrumentStep</name>
    <message>
        <source>Eignung des Messgeräts</source>
        <translation>Aptitude de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>%1 %2, verlangt höchstens %3</source>
        <translation>%1 %2, exigé au plus %3</translation>
    </message>
    <message>
        <source>%1 %2, verlangt mindestens %3</source>
        <translation>%1 %2, exigé au moins %3</translation>
    </message>
    <message>
        <source> (verlangt: %1)</source>
        <translation> (exigé&#xa0;: %1)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>non satisfait</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>satisfait</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>nicht bekannt (die Werte des Logs ändern sich nicht)</source>
        <translation>inconnue (les valeurs de l&apos;enregistrement ne varient pas)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Exactitude</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Étendue de mesure</translation>
    </message>
    <message>
        <source>Das Messgerät ist für diese Prüfung nicht geeignet: %1</source>
        <translation>L&apos;instrument de mesure n&apos;est pas apte à cet essai&#xa0;: %1</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die Anforderungen des Prüfprogramms.</source>
        <translation>L&apos;instrument de mesure satisfait aux exigences du programme d&apos;essai.</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.</source>
        <translation>L&apos;instrument de mesure satisfait aux exigences vérifiées&#xa0;; non vérifié&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tInstrumentTexts</name>
    <message>
        <source>Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Lograte</source>
        <translation>Cadence d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Densité SF6</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheit</source>
        <translation>Unité définie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>SF6-Druck abs</source>
        <translation>Pression SF6 abs</translation>
    </message>
    <message>
        <source>SF6-Druck g</source>
        <translation>Pression SF6 rel</translation>
    </message>
    <message>
        <source>Benutzereinheit %1</source>
        <translation>Unité utilisateur %1</translation>
    </message>
</context>
<context>
    <name>tJsonSource</name>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>objet non terminé</translation>
    </message>
    <message>
        <source>Doppelpunkt nach dem Namen fehlt</source>
        <translation>deux-points manquant après le nom</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>liste non terminée</translation>
    </message>
    <message>
        <source>Komma zwischen den Werten fehlt</source>
        <translation>virgule manquante entre les valeurs</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>Text endet mitten in einer Zahl</source>
        <translation>le texte se termine au milieu d&apos;un nombre</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>nombre non valide</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>séquence d&apos;échappement non valide</translation>
    </message>
    <message>
        <source>ungültiger UTF-8-Text</source>
        <translation>texte UTF-8 non valide</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>texte non terminé</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Objekt</source>
        <translation>un objet manque après une virgule</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>imbrication trop profonde</translation>
    </message>
    <message>
        <source>Dokument zu groß</source>
        <translation>document trop volumineux</translation>
    </message>
    <message>
        <source>überzählige Zeichen am Ende des Dokuments</source>
        <translation>caractères superflus à la fin du document</translation>
    </message>
    <message>
        <source>unbekannter Fehler %1</source>
        <translation>erreur inconnue %1</translation>
    </message>
</context>
<context>
    <name>tKeptCalibrations</name>
    <message>
        <source>die Kalibrierung konnte nicht im Archiv abgelegt werden</source>
        <translation>l&apos;étalonnage n&apos;a pas pu être conservé dans l&apos;archive</translation>
    </message>
    <message>
        <source>die Kalibrierungen konnten nicht gelesen werden</source>
        <translation>les étalonnages n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>die Kalibrierung konnte nicht gelesen werden</source>
        <translation>l&apos;étalonnage n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>die Rücknahme der Justage konnte nicht im Archiv vermerkt werden</source>
        <translation>l&apos;annulation de l&apos;ajustage n&apos;a pas pu être notée dans l&apos;archive</translation>
    </message>
</context>
<context>
    <name>tKeptProtocols</name>
    <message>
        <source>das Protokoll konnte nicht im Archiv abgelegt werden</source>
        <translation>impossible de conserver le rapport dans l&apos;archive</translation>
    </message>
</context>
<context>
    <name>tLeakRateStep</name>
    <message>
        <source>Der Grenzwert der SF6-Leckrate muss größer als null sein.</source>
        <translation>La limite du taux de fuite SF6 doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>SF6-Dichtheitsprüfung</source>
        <translation>Essai d&apos;étanchéité SF6</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu verschiedenen Zeiten.</source>
        <translation>Période trop courte&#xa0;: un taux de fuite exige au moins trois valeurs valides à des instants différents.</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.</source>
        <translation>Pas de taux de fuite&#xa0;: la droite de régression ne commence pas au-dessus de zéro.</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Taux de fuite SF6</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Taux de fuite</translation>
    </message>
    <message>
        <source>%1 %/Jahr</source>
        <translation>%1 %/an</translation>
    </message>
    <message>
        <source>± %1 %/Jahr</source>
        <translation>± %1 %/an</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)</source>
        <translation>Pression SF6 absolue, telle que l&apos;appareil la fournit (ramenée à 20 °C par l&apos;appareil)</translation>
    </message>
    <message>
        <source>SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)</source>
        <translation>Pression relative SF6 plus la pression ambiante %1 hPa (= %2 %3), donc absolue (ramenée à 20 °C par l&apos;appareil)</translation>
    </message>
    <message>
        <source>SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)</source>
        <translation>Densité SF6 telle que l&apos;appareil la fournit (ramenée à 20 °C)</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck kann nicht zu den Relativdrücken addiert werden.</source>
        <translation>Pas de taux de fuite&#xa0;: l&apos;unité %1 n&apos;est pas une unité de pression SF6 connue, la pression ambiante ne peut pas être ajoutée aux pressions relatives.</translation>
    </message>
    <message>
        <source> (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation> (une augmentation de %1 %/an, plus que l&apos;incertitude élargie ± %2 %/an, k = %3)&#xa0;: aucune conclusion sur l&apos;étanchéité (un échauffement, un remplissage ou un défaut).</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert %5 %/Jahr</source>
        <translation>Taux de fuite %1 ± %2 %/an (k = %3)&#xa0;: au plus %4 %/an, pas au-dessus de la limite %5 %/an</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert %5 %/Jahr</source>
        <translation>Taux de fuite %1 ± %2 %/an (k = %3)&#xa0;: au moins %4 %/an, au-dessus de la limite %5 %/an</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es mindestens %4.</source>
        <translation>Période trop courte&#xa0;: le plus petit taux de fuite détectable (± %1 %/an, k = %2) dépasse la limite %3 %/an&#xa0;; avec cette résolution, cette exactitude et cette dispersion, il faut au moins %4.</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.</source>
        <translation>Taux de fuite %1 ± %2 %/an (k = %3) englobe la limite %4 %/an&#xa0;: indécidable&#xa0;; une période plus longue réduit l&apos;incertitude.</translation>
    </message>
    <message>
        <source>Berechnet auf</source>
        <translation>Calculé sur</translation>
    </message>
    <message>
        <source>Standardunsicherheit (k = 1)</source>
        <translation>Incertitude-type (k = 1)</translation>
    </message>
    <message>
        <source>Erweiterte Unsicherheit (k = %1)</source>
        <translation>Incertitude élargie (k = %1)</translation>
    </message>
    <message>
        <source>Anteile (k = 1)</source>
        <translation>Composantes (k = 1)</translation>
    </message>
    <message>
        <source>Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3</source>
        <translation>Dispersion ± %1 %/an, résolution ± %2 %/an, exactitude %3</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Kleinste erkennbare Leckrate</source>
        <translation>Plus petit taux de fuite détectable</translation>
    </message>
    <message>
        <source>Nötige Dauer für den Grenzwert</source>
        <translation>Durée nécessaire pour la limite</translation>
    </message>
</context>
<context>
    <name>tLiveRecorder</name>
    <message>
        <source>Die Aufzeichnung %1 ist beendet.</source>
        <translation>L&apos;acquisition %1 est terminée.</translation>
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
        <translation>Tout</translation>
    </message>
    <message>
        <source>Gezeigter Zeitraum</source>
        <translation>Période affichée</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Der Verlauf folgt wieder den neuesten Werten</source>
        <translation>La courbe suit à nouveau les valeurs les plus récentes</translation>
    </message>
    <message>
        <source>Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)</source>
        <translation>Mettre la courbe en pause pour consulter des valeurs plus anciennes (les valeurs continuent d&apos;être collectées)</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Arrêter l&apos;acquisition</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Acquérir</translation>
    </message>
    <message>
        <source>Jeden Messwert in eine CSV-Datei schreiben</source>
        <translation>Écrire chaque mesure dans un fichier CSV</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Spitzen gelöscht</source>
        <translation>Crêtes effacées</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>%1: Min. %2 · Max. %3 · Mittel %4 %5</source>
        <translation>%1&#xa0;: min. %2 · max. %3 · moyenne %4 %5</translation>
    </message>
    <message>
        <source>Seit Beginn: noch keine Werte</source>
        <translation>Depuis le début&#xa0;: pas encore de valeurs</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1 (%2 Zeilen)</source>
        <translation>● Acquisition en cours&#xa0;: %1 (%2 lignes)</translation>
    </message>
    <message>
        <source>Aufzeichnung abgebrochen: %1</source>
        <translation>Acquisition interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1</source>
        <translation>Acquisition %1</translation>
    </message>
    <message>
        <source>Seit Beginn (%1 Werte): %2
%3</source>
        <translation>Depuis le début (%1 valeurs)&#xa0;: %2
%3</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist vollständig.

%2</source>
        <translation>L&apos;acquisition n&apos;a pas été déposée dans l&apos;archive des enregistrements&#xa0;; le fichier %1 est complet.

%2</translation>
    </message>
    <message>
        <source>nicht im Log-Archiv abgelegt: %1</source>
        <translation>non déposé dans l&apos;archive des enregistrements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung im Log-Archiv abgelegt (ID %1)</source>
        <translation>Acquisition déposée dans l&apos;archive des enregistrements (ID %1)</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.</source>
        <translation>À la fin, l&apos;acquisition est aussi déposée dans l&apos;archive des enregistrements.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im Log-Archiv abgelegt.

%2

%3</source>
        <translation>L&apos;acquisition n&apos;a été ni écrite entièrement dans le fichier %1, ni déposée dans l&apos;archive des enregistrements.

%2

%3</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1</source>
        <translation>● Acquisition en cours pour l&apos;archive des enregistrements uniquement&#xa0;; le fichier est interrompu&#xa0;: %1</translation>
    </message>
    <message>
        <source>nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2</source>
        <translation>déposé dans l&apos;archive des enregistrements seulement jusqu&apos;à l&apos;erreur (ID %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.</source>
        <translation>La dernière acquisition est encore en cours de dépôt dans l&apos;archive des enregistrements.</translation>
    </message>
    <message>
        <source>Aufzeichnung wird im Log-Archiv abgelegt …</source>
        <translation>Dépôt de l&apos;acquisition dans l&apos;archive des enregistrements …</translation>
    </message>
    <message>
        <source>Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.</source>
        <translation>Le classeur est écrit à la fin de l&apos;acquisition.</translation>
    </message>
</context>
<context>
    <name>tLogArchive</name>
    <message>
        <source>Log-Archiv %1: %2</source>
        <translation>Archive des enregistrements %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>der SQLite-Treiber von Qt ist nicht installiert</source>
        <translation>le pilote SQLite de Qt n&apos;est pas installé</translation>
    </message>
    <message>
        <source>der Ordner %1 kann nicht angelegt werden</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>der PostgreSQL-Treiber von Qt ist nicht installiert</source>
        <translation>le pilote PostgreSQL de Qt n&apos;est pas installé</translation>
    </message>
    <message>
        <source>es ist kein Archiv eingestellt</source>
        <translation>aucune archive n&apos;est configurée</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>ist kein Archiv oder ist beschädigt</source>
        <translation>n&apos;est pas une archive ou est endommagé</translation>
    </message>
    <message>
        <source>ist eine Datenbank eines anderen Programms, kein Archiv</source>
        <translation>est une base de données d&apos;un autre programme, pas une archive</translation>
    </message>
    <message>
        <source>kann nicht vorbereitet werden</source>
        <translation>ne peut pas être préparé</translation>
    </message>
    <message>
        <source>wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es bleibt, wie es ist</source>
        <translation>a été écrit par un programme plus récent (schéma %1, ce programme connaît jusqu&apos;à %2)&#xa0;; il reste tel quel</translation>
    </message>
    <message>
        <source>der Log konnte nicht gespeichert werden</source>
        <translation>impossible de stocker l&apos;enregistrement</translation>
    </message>
    <message>
        <source>die gespeicherten Logs konnten nicht gelesen werden</source>
        <translation>impossible de lire les enregistrements stockés</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelesen werden</source>
        <translation>impossible de lire l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelöscht werden</source>
        <translation>impossible de supprimer l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen</source>
        <translation>un autre programme verrouille l&apos;archive depuis plus de %1 s&#xa0;; veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>das Archiv ist schreibgeschützt (nur Lesen erlaubt)</source>
        <translation>l&apos;archive est protégée en écriture (lecture seule autorisée)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>plus de place sur le support de données</translation>
    </message>
    <message>
        <source>der Server hat länger als %1 s nicht geantwortet</source>
        <translation>le serveur n&apos;a pas répondu pendant plus de %1 s</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>ist nur zum Lesen geöffnet</source>
        <translation>est ouvert en lecture seule</translation>
    </message>
    <message>
        <source>ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt</source>
        <translation>est un lien qu&apos;un autre utilisateur a placé dans un dossier commun&#xa0;; il n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>das Journal konnte nicht gelesen werden</source>
        <translation>impossible de lire le journal</translation>
    </message>
    <message>
        <source>eine Löschung braucht einen Grund</source>
        <translation>une suppression exige un motif</translation>
    </message>
    <message>
        <source>der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>l&apos;enregistrement a moins de %1 ans&#xa0;; sa suppression doit être confirmée deux fois</translation>
    </message>
</context>
<context>
    <name>tLogArchiving</name>
    <message>
        <source>Log %1 nicht archiviert: %2</source>
        <translation>Enregistrement %1 non archivé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten.

%2</source>
        <translation>L&apos;enregistrement %1 a été téléchargé mais pas stocké dans l&apos;archive. Il reste dans la fenêtre&#xa0;; exportez-le pour le conserver.

%2</translation>
    </message>
</context>
<context>
    <name>tLogChart</name>
    <message>
        <source>Keine Werte</source>
        <translation>Aucune valeur</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn (h:mm:ss)</source>
        <translation>Temps depuis le début de l&apos;enregistrement (h:mm:ss)</translation>
    </message>
    <message>
        <source> – Ausschnitt</source>
        <translation> – détail</translation>
    </message>
    <message>
        <source>Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles</source>
        <translation>Molette/glisser&#xa0;: zoom · glisser avec le bouton droit&#xa0;: déplacer · double-clic&#xa0;: tout</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Zeit am %1</source>
        <translation>Heure du %1</translation>
    </message>
</context>
<context>
    <name>tLogCsvExport</name>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 existe déjà.
Remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>tLogDownloadRunner</name>
    <message>
        <source>Verbleibend: %1</source>
        <translation>Restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen: Header nicht lesbar</source>
        <translation>Enregistrement %1 non chargé&#xa0;: en-tête illisible</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Log-Headers</source>
        <translation>Erreur de lecture de l&apos;en-tête de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen.</source>
        <translation>Enregistrement %1 non chargé.</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.</source>
        <translation>Connexion à l&apos;appareil interrompue après %1 valeurs sur %2.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.</source>
        <translation>Délai dépassé&#xa0;: l&apos;appareil ne répond plus après %1 valeurs sur %2.</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Log-Werte</source>
        <translation>Erreur de lecture des valeurs de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment interrompre le transfert en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen, Log %2 bleibt gezeigt.</source>
        <translation>Enregistrement %1 interrompu, l&apos;enregistrement %2 reste affiché.</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen.</source>
        <translation>Enregistrement %1 interrompu.</translation>
    </message>
    <message>
        <source>Log %1 wird im Archiv gespeichert …</source>
        <translation>Stockage de l&apos;enregistrement %1 dans l&apos;archive …</translation>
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
        <translation>Acquisition</translation>
    </message>
</context>
<context>
    <name>tLogImport</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: größer als %2 MiB</source>
        <translation>%1&#xa0;: plus de %2 Mio</translation>
    </message>
    <message>
        <source>%1: die Datei enthält keine Werte</source>
        <translation>%1&#xa0;: le fichier ne contient aucune valeur</translation>
    </message>
    <message>
        <source>%1: die Datei nennt keine Druckeinheit; bitte eine angeben</source>
        <translation>%1&#xa0;: le fichier n&apos;indique aucune unité de pression&#xa0;; veuillez en indiquer une</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine bekannte Einheit</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une unité connue</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Temperatureinheit (°C, °F, K)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une unité de température (°C, °F, K)</translation>
    </message>
    <message>
        <source>%1: %2 Werte, mehr als ein Log aufnimmt (%3)</source>
        <translation>%1&#xa0;: %2 valeurs, plus qu&apos;un enregistrement ne peut contenir (%3)</translation>
    </message>
    <message>
        <source>Zeit und Druck erwartet, durch „%1“ getrennt</source>
        <translation>temps et pression attendus, séparés par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, h:mm:ss oder Sekunden)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure (AAAA-MM-JJ hh:mm:ss, aussi avec fuseau horaire, JJ.MM.AAAA hh:mm:ss, h:mm:ss ou secondes)</translation>
    </message>
    <message>
        <source>die Zeit ist anders geschrieben als in der ersten Zeile</source>
        <translation>l&apos;heure est écrite autrement que dans la première ligne</translation>
    </message>
    <message>
        <source>die Zeit läuft zurück</source>
        <translation>le temps recule</translation>
    </message>
    <message>
        <source>„%1“ ist kein Druck</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une pression</translation>
    </message>
    <message>
        <source>„%1“ ist keine Temperatur</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une température</translation>
    </message>
</context>
<context>
    <name>tLogProgramFields</name>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» – %3</translation>
    </message>
    <message>
        <source>größer als null</source>
        <translation>supérieur à zéro</translation>
    </message>
    <message>
        <source>Beginn der Phase %1: „%2“ ist keine Zeit des Logs</source>
        <translation>Début de la phase %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un instant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>sans objet</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Freie Auswertung (ohne Prüfprogramm)</source>
        <translation>Évaluation libre (sans programme d&apos;essai)</translation>
    </message>
    <message>
        <source>Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1</source>
        <translation>Programmes d&apos;essai&#xa0;: fournis, du dossier commun et de %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Saisies</translation>
    </message>
    <message>
        <source>Messgerät</source>
        <translation>Instrument de mesure</translation>
    </message>
    <message>
        <source>Beginn der Phasen</source>
        <translation>Début des phases</translation>
    </message>
    <message>
        <source>Messbereich bis</source>
        <translation>Étendue de mesure jusqu&apos;à</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Exactitude ±</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>aus dem Log</source>
        <translation>de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase.</source>
        <translation>Vide&#xa0;: d&apos;après la courbe de pression. Un instant de l&apos;enregistrement décale la phase&#xa0;; une plage tirée sur le graphique fixe le début de la dernière phase choisie.</translation>
    </message>
</context>
<context>
    <name>tLogTestPanel</name>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Période d&apos;essai</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>h:mm:ss seit Log-Beginn</source>
        <translation>h:mm:ss depuis le début</translation>
    </message>
    <message>
        <source>Ganzer Log</source>
        <translation>Enregistrement entier</translation>
    </message>
    <message>
        <source>Mit Grenzwert prüfen</source>
        <translation>Comparer à une limite</translation>
    </message>
    <message>
        <source>Mindestdauer</source>
        <translation>Durée minimale</translation>
    </message>
    <message>
        <source>Temperaturkorrektur (ideales Gas)</source>
        <translation>Correction de température (gaz parfait)</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Taux de fuite SF6</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Rapport…</translation>
    </message>
    <message>
        <source>Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Glisser&#xa0;: période d&apos;essai · molette&#xa0;: zoom · glisser avec le bouton droit&#xa0;: déplacer</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Le début et la fin de la période d&apos;essai doivent être des instants.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%/Jahr</source>
        <translation>%/an</translation>
    </message>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» – %3</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Exactitude ±</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Pression ambiante</translation>
    </message>
    <message>
        <source>Kein Ergebnis: %1</source>
        <translation>Pas de résultat&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil.</source>
        <translation>Sans limite&#xa0;: seulement les grandeurs caractéristiques de la période, pas de verdict.</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Rapport-essai</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Programme d&apos;essai</translation>
    </message>
    <message>
        <source>Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Glisser&#xa0;: début de la dernière phase choisie · molette&#xa0;: zoom · glisser avec le bouton droit&#xa0;: déplacer</translation>
    </message>
</context>
<context>
    <name>tLogValueListModel</name>
    <message>
        <source>Zeit</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>tLoggerHost</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>L&apos;appareil ne répond pas.</translation>
    </message>
    <message>
        <source>Kein Gerät verbunden.</source>
        <translation>Aucun appareil connecté.</translation>
    </message>
</context>
<context>
    <name>tLoggerSettingsPanel</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Erreur lors de l&apos;exécution de la commande</translation>
    </message>
    <message>
        <source>Letzten Log löschen?</source>
        <translation>Supprimer le dernier enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Alle Logs löschen?</source>
        <translation>Supprimer tous les enregistrements&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tOutputFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. In den Ordner &quot;%2&quot; kann nicht geschrieben werden: %3</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. Impossible d&apos;écrire dans le dossier &quot;%2&quot;&#xa0;: %3</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>La cible est un dossier.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.</source>
        <translation>La cible est un périphérique bloc, dans lequel une exportation n&apos;écrit pas.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Socket, in den ein Export nicht schreibt.</source>
        <translation>La cible est un socket, dans lequel une exportation n&apos;écrit pas.</translation>
    </message>
    <message>
        <source>Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, das einen Datenstrom annimmt.</source>
        <translation>La cible n&apos;est ni un fichier, ni un tube, ni un périphérique acceptant un flux de données.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>Le dossier &quot;%1&quot; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt.</source>
        <translation>La cible est un lien qu&apos;un autre utilisateur a placé dans un dossier commun&#xa0;; il n&apos;est pas suivi.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ins Leere zeigt.</source>
        <translation>La cible est un lien qui ne pointe vers rien.</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, dessen Datei sie danach nicht mehr wäre.</source>
        <translation>Le fichier appartient à un autre utilisateur, à qui il n&apos;appartiendrait plus ensuite.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Le support de données est plein.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft.</source>
        <translation>Le quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).</source>
        <translation>Le fichier est trop volumineux (il dépasse la taille de fichier maximale).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>Le système de fichiers est protégé en écriture.</translation>
    </message>
    <message>
        <source>Kein Programm liest aus der Pipe.</source>
        <translation>Aucun programme ne lit le tube.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat %1 s lang nichts genommen.</source>
        <translation>Le programme qui lit le tube n&apos;a rien pris pendant %1 s.</translation>
    </message>
</context>
<context>
    <name>tPairingPrompt</name>
    <message>
        <source>Pairing Code &quot;%1&quot; korrekt?</source>
        <translation>Le code d&apos;appairage &quot;%1&quot; est-il correct&#xa0;?</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde abgelehnt.</source>
        <translation>L&apos;appairage avec %1 a été refusé.</translation>
    </message>
    <message>
        <source>Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Veuillez vérifier que le mode sans fil est activé sur l&apos;appareil et que l&apos;appareil est à portée.</translation>
    </message>
    <message>
        <source>%1 hat auf das Pairing nicht geantwortet.</source>
        <translation>%1 n&apos;a pas répondu à l&apos;appairage.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht geantwortet.</source>
        <translation>L&apos;appairage avec %1 a été abandonné après %2 s&#xa0;: l&apos;appareil n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 ist fehlgeschlagen.</source>
        <translation>L&apos;appairage avec %1 a échoué.</translation>
    </message>
    <message>
        <source>Es läuft schon ein Pairing. Bitte es erst abschließen und dann %1 koppeln.</source>
        <translation>Un appairage est déjà en cours. Veuillez d&apos;abord le terminer, puis appairer %1.</translation>
    </message>
</context>
<context>
    <name>tPathes</name>
    <message>
        <source>Systemordner %1 nicht verfügbar</source>
        <translation>Dossier système %1 non disponible</translation>
    </message>
    <message>
        <source>Leerer Verzeichnis-String</source>
        <translation>Nom de dossier vide</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>VELK Produktion</source>
        <translation>VELK Produktion</translation>
    </message>
    <message>
        <source>tKnownFolder wird nicht unterstützt</source>
        <translation>tKnownFolder n&apos;est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>tPendingEdit</name>
    <message>
        <source>Nicht ins Gerät geschrieben: %1</source>
        <translation>Non écrit dans l&apos;appareil&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tPeriodStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>L&apos;enregistrement ne contient aucune valeur.</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Le début et la fin de la période d&apos;essai doivent être des instants.</translation>
    </message>
    <message>
        <source>Das Ende des Prüfzeitraums liegt vor seinem Beginn.</source>
        <translation>La fin de la période d&apos;essai est antérieure à son début.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum liegt außerhalb des Logs.</source>
        <translation>La période d&apos;essai est en dehors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Im Prüfzeitraum liegt kein Wert.</source>
        <translation>La période d&apos;essai ne contient aucune valeur.</translation>
    </message>
    <message numerus="yes">
        <source>Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).</source>
        <translation>
            <numerusform>La période d&apos;essai ne contient aucune valeur valide (%n valeur en erreur).</numerusform>
            <numerusform>La période d&apos;essai ne contient aucune valeur valide (%n valeurs en erreur).</numerusform>
        </translation>
    </message>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Période d&apos;essai</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>Fehlerwerte (ausgeschlossen)</source>
        <translation>Valeurs en erreur (exclues)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum wurde auf den Log begrenzt.</source>
        <translation>La période d&apos;essai a été limitée à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Zeitbezug</source>
        <translation>Référence temporelle</translation>
    </message>
    <message>
        <source>seit Log-Beginn (der Log hat kein Datum)</source>
        <translation>depuis le début de l&apos;enregistrement (l&apos;enregistrement n&apos;a pas de date)</translation>
    </message>
</context>
<context>
    <name>tPhaseCriterion</name>
    <message>
        <source>%1 vom Höchstwert</source>
        <translation>%1 par rapport à la valeur maximale</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % de la valeur initiale</translation>
    </message>
    <message>
        <source>Ein Grenzwert in Prozent braucht einen Anfangswert über null.</source>
        <translation>Une limite en pourcentage exige une valeur initiale supérieure à zéro.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2, au-delà de l&apos;admissible (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, plus que l&apos;incertitude élargie ± %1 (k = %2)&#xa0;: aucune conclusion sur l&apos;étanchéité (un échauffement, un remplissage ou un défaut).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>L&apos;incertitude élargie ± %1 (k = %2) est supérieure à la chute admissible %3&#xa0;: la résolution et la dispersion ne suffisent pas pour cet essai.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3)</source>
        <translation>%1 %2, pas au-delà de l&apos;admissible (%3)</translation>
    </message>
    <message>
        <source>keines (die Phase wird abgewartet)</source>
        <translation>aucun (on attend la fin de la phase)</translation>
    </message>
    <message>
        <source>kein Abfall über die Auflösung (%1)</source>
        <translation>pas de chute au-delà de la résolution (%1)</translation>
    </message>
    <message>
        <source>%1 höchstens %2 (%3)</source>
        <translation>%1 au plus %2 (%3)</translation>
    </message>
    <message>
        <source>%1 höchstens %2</source>
        <translation>%1 au plus %2</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>%1 %2 kleiner als verlangt (%3)</source>
        <translation>%1 %2, en deçà de l&apos;exigé (%3)</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>L&apos;incertitude élargie ± %1 est supérieure à la demi-largeur de la plage exigée&#xa0;: la résolution et la dispersion ne suffisent pas pour cet essai.</translation>
    </message>
    <message>
        <source>%1 %2 im verlangten Bereich</source>
        <translation>%1 %2 dans la plage exigée</translation>
    </message>
    <message>
        <source>erfüllt: %1</source>
        <translation>satisfait&#xa0;: %1</translation>
    </message>
    <message>
        <source>nicht erfüllt: %1</source>
        <translation>non satisfait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Leckrate höchstens %1 %/Jahr</source>
        <translation>taux de fuite au plus %1 %/an</translation>
    </message>
    <message>
        <source>Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks berechnet.</source>
        <translation>Un taux de fuite n&apos;est calculé que pour un enregistrement de densité SF6 ou de pression SF6.</translation>
    </message>
</context>
<context>
    <name>tPhaseStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>L&apos;enregistrement ne contient aucune valeur.</translation>
    </message>
    <message>
        <source>Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu finden.</source>
        <translation>La pression n&apos;atteint pas %1 dans l&apos;enregistrement&#xa0;; le début de la phase est introuvable.</translation>
    </message>
    <message>
        <source>Im Log ist kein Druckaufbau zu finden.</source>
        <translation>Aucune mise en pression ne se trouve dans l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Eine Druckabsenkung um %1 ist im Log nicht zu finden.</source>
        <translation>Aucune baisse de pression de %1 ne se trouve dans l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>entfällt bei diesen Eingaben</source>
        <translation>sans objet avec ces saisies</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>à venir</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source> Der Beginn lässt sich von Hand setzen.</source>
        <translation> Le début peut être fixé à la main.</translation>
    </message>
    <message>
        <source>Der Beginn %1 liegt außerhalb des Logs.</source>
        <translation>Le début %1 est en dehors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>läuft (noch %1)</source>
        <translation>en cours (encore %1)</translation>
    </message>
    <message>
        <source>Der Log endet %1 vor dem Ende der Phase.</source>
        <translation>L&apos;enregistrement se termine %1 avant la fin de la phase.</translation>
    </message>
    <message>
        <source>verlängert: %1</source>
        <translation>prolongée&#xa0;: %1</translation>
    </message>
    <message>
        <source>ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2</source>
        <translation>non valide&#xa0;: la pression au début (%1) est inférieure aux %2 exigés</translation>
    </message>
    <message>
        <source>ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)</source>
        <translation>non valide&#xa0;: %1 sans valeur valide (au plus %2 admis)</translation>
    </message>
    <message>
        <source>Phase %1: %2</source>
        <translation>Phase %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>État</translation>
    </message>
    <message>
        <source> (aus dem Druckverlauf)</source>
        <translation> (d&apos;après la courbe de pression)</translation>
    </message>
    <message>
        <source> (von Hand gesetzt)</source>
        <translation> (fixé à la main)</translation>
    </message>
    <message>
        <source> (verlängert um %1)</source>
        <translation> (prolongée de %1)</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Anfang / Ende</source>
        <translation>Début / fin</translation>
    </message>
    <message>
        <source>Höchst- / Tiefstwert</source>
        <translation>Valeur max. / min.</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Incertitude</translation>
    </message>
    <message>
        <source>± %1 (k = %2)</source>
        <translation>± %1 (k = %2)</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Taux de fuite</translation>
    </message>
    <message>
        <source>%1 %/Jahr ± %2 (k = %3)</source>
        <translation>%1 %/an ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Kriterium</source>
        <translation>Critère</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Plus grande lacune</translation>
    </message>
    <message>
        <source>%1 (erlaubt %2)</source>
        <translation>%1 (admis %2)</translation>
    </message>
    <message>
        <source>wartet auf die Druckabsenkung um %1</source>
        <translation>attend la baisse de pression de %1</translation>
    </message>
    <message>
        <source>wartet, bis der Druck %1 erreicht hat und steht</source>
        <translation>attend que la pression atteigne %1 et reste stable</translation>
    </message>
    <message>
        <source>wartet, bis der Druck aufgebaut ist und steht</source>
        <translation>attend que la pression soit établie et stable</translation>
    </message>
    <message>
        <source>, Uhr angehalten für %1 (Verbindung unterbrochen)</source>
        <translation>, chronomètre arrêté pendant %1 (liaison interrompue)</translation>
    </message>
</context>
<context>
    <name>tPressureTestStep</name>
    <message>
        <source>Die Mindestprüfdauer darf nicht negativ sein.</source>
        <translation>La durée d&apos;essai minimale ne doit pas être négative.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für den Absolutdruck.</source>
        <translation>Pas de correction de température&#xa0;: l&apos;enregistrement est en pression relative&#xa0;; la loi des gaz s&apos;applique à la pression absolue.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.</source>
        <translation>Pas de correction de température&#xa0;: l&apos;enregistrement n&apos;indique pas si la pression a été mesurée en absolu ou en relatif&#xa0;; la loi des gaz ne s&apos;applique qu&apos;à la pression absolue.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, deren Nullpunkt nicht bekannt ist.</source>
        <translation>Pas de correction de température&#xa0;: l&apos;enregistrement est dans une unité définie par l&apos;utilisateur dont le zéro est inconnu.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keinen Druck.</source>
        <translation>Pas de correction de température&#xa0;: l&apos;enregistrement ne contient pas de pression.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keine Temperatur.</source>
        <translation>Pas de correction de température&#xa0;: l&apos;enregistrement ne contient pas de température.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten Nullpunkt.</source>
        <translation>Pas de correction de température&#xa0;: la température n&apos;est pas au-dessus du zéro absolu.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.</source>
        <translation>Pas de correction de température&#xa0;: l&apos;unité de température de l&apos;enregistrement est inconnue.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum enthält nur einen gültigen Wert.</source>
        <translation>La période d&apos;essai ne contient qu&apos;une seule valeur valide.</translation>
    </message>
    <message>
        <source>Prüfdauer %1 kürzer als verlangt (%2)</source>
        <translation>durée d&apos;essai %1 plus courte qu&apos;exigé (%2)</translation>
    </message>
    <message>
        <source>Mindestprüfdauer</source>
        <translation>Durée d&apos;essai minimale</translation>
    </message>
    <message>
        <source>Endwert temperaturkorrigiert</source>
        <translation>Valeur finale corrigée en température</translation>
    </message>
    <message>
        <source>Differenz temperaturkorrigiert</source>
        <translation>Différence corrigée en température</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf den gemessenen Werten</source>
        <translation>gaz parfait, valeur finale ramenée à la température initiale&#xa0;; le résultat repose sur les valeurs mesurées</translation>
    </message>
    <message>
        <source>Der erlaubte Abfall muss größer als null sein.</source>
        <translation>La chute admissible doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>Ein Abfall in Prozent braucht einen Anfangswert über null.</source>
        <translation>Une chute en pourcentage exige une valeur initiale supérieure à zéro.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2, au-delà de l&apos;admissible (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, plus que l&apos;incertitude élargie ± %1 (k = %2)&#xa0;: aucune conclusion sur l&apos;étanchéité (un échauffement, un remplissage ou un défaut).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.</source>
        <translation>L&apos;incertitude élargie ± %1 (k = %2) est supérieure à la chute admissible %3&#xa0;: la résolution, l&apos;exactitude et la dispersion ne suffisent pas pour cet essai.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4</source>
        <translation>%1 %2, pas au-delà de l&apos;admissible (%3), durée d&apos;essai %4</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % de la valeur initiale</translation>
    </message>
    <message>
        <source> (Anfang − Ende)</source>
        <translation> (début − fin)</translation>
    </message>
    <message>
        <source>Unsicherheit des Abfalls</source>
        <translation>Incertitude de la chute</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der Temperatur ab.</source>
        <translation>Pas de correction de température nécessaire&#xa0;: la densité d&apos;un volume de gaz fermé ne dépend pas de la température.</translation>
    </message>
</context>
<context>
    <name>tProfile</name>
    <message>
        <source>%1: kein Profil: %2 in Zeile %3, Spalte %4</source>
        <translation>%1&#xa0;: pas un profil&#xa0;: %2 à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>%1: kein Profil dieses Programms</source>
        <translation>%1&#xa0;: pas un profil de ce programme</translation>
    </message>
    <message>
        <source>%1: das Profil hat keine gültige Formatversion</source>
        <translation>%1&#xa0;: le profil n&apos;a pas de version de format valide</translation>
    </message>
    <message>
        <source>%1: das Profil hat die Formatversion %2; dieses Programm liest bis %3 (ein neueres Programm hat es geschrieben)</source>
        <translation>%1&#xa0;: le profil a la version de format %2&#xa0;; ce programme lit jusqu&apos;à %3 (un programme plus récent l&apos;a écrit)</translation>
    </message>
    <message>
        <source>%1: die Gerätefamilie &quot;%2&quot; des Profils ist keine von %3, %4, %5</source>
        <translation>%1&#xa0;: la famille d&apos;appareils &quot;%2&quot; du profil n&apos;est pas l&apos;une de %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: das Profil enthält keine Einstellungen</source>
        <translation>%1&#xa0;: le profil ne contient aucun réglage</translation>
    </message>
    <message>
        <source>%1: der Wert von %2 ist kein Text</source>
        <translation>%1&#xa0;: la valeur de %2 n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1&#xa0;: illisible (%2)</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Profil sein darf (1 MB)</source>
        <translation>%1&#xa0;: %2 octets, plus qu&apos;un profil ne peut en avoir (1 Mo)</translation>
    </message>
    <message>
        <source>%1: größer als ein Profil sein darf (1 MB)</source>
        <translation>%1&#xa0;: plus grand qu&apos;un profil ne peut l&apos;être (1 Mo)</translation>
    </message>
    <message>
        <source>Das Profil hat die Formatversion %1; dieses Programm liest bis %2.</source>
        <translation>Le profil a la version de format %1&#xa0;; ce programme lit jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>Das Profil ist für ein %1, dieses Gerät ist ein %2.</source>
        <translation>Le profil est destiné à un %1, cet appareil est un %2.</translation>
    </message>
    <message>
        <source>%1 wird nie aus einem Profil übernommen</source>
        <translation>%1 n&apos;est jamais repris d&apos;un profil</translation>
    </message>
    <message>
        <source>%1 gibt es bei diesem Modell oder dieser Firmware nicht</source>
        <translation>%1 n&apos;existe pas sur ce modèle ou avec ce micrologiciel</translation>
    </message>
    <message>
        <source>%1 ist durch den Schreibschutz des Geräts gesperrt</source>
        <translation>%1 est bloqué par la protection en écriture de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung dieses Programms; übersprungen</source>
        <translation>%1 n&apos;est pas un réglage de ce programme&#xa0;; ignoré</translation>
    </message>
    <message>
        <source>%1: nicht gesendet, das Gerät antwortet nicht mehr</source>
        <translation>%1&#xa0;: non envoyé, l&apos;appareil ne répond plus</translation>
    </message>
    <message>
        <source>%1: das Gerät hat danach den Wert %2</source>
        <translation>%1&#xa0;: l&apos;appareil a ensuite la valeur %2</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; steht zweimal im Profil</source>
        <translation>%1&#xa0;: la clé &quot;%2&quot; figure deux fois dans le profil</translation>
    </message>
    <message>
        <source>Das Profil nennt kein Modell; es passt nur auf Geräte des Modells, von dem es gespeichert wurde.</source>
        <translation>Le profil n&apos;indique aucun modèle&#xa0;; il ne convient qu&apos;aux appareils du modèle depuis lequel il a été enregistré.</translation>
    </message>
    <message>
        <source>Das Gerät nennt sein Modell nicht; ob das Profil passt, lässt sich nicht prüfen.</source>
        <translation>L&apos;appareil n&apos;indique pas son modèle&#xa0;; impossible de vérifier si le profil convient.</translation>
    </message>
</context>
<context>
    <name>tProgramExpression</name>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“</source>
        <translation>caractère inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Ausdruck „%1“: %2 (Zeichen %3)</source>
        <translation>expression «&#xa0;%1&#xa0;»&#xa0;: %2 (caractère %3)</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>imbrication trop profonde</translation>
    </message>
    <message>
        <source>Ausdruck endet zu früh</source>
        <translation>l&apos;expression se termine trop tôt</translation>
    </message>
    <message>
        <source>„)“ fehlt</source>
        <translation>«&#xa0;)&#xa0;» manque</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>fonction inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>„)“ oder „,“ fehlt</source>
        <translation>«&#xa0;)&#xa0;» ou «&#xa0;,&#xa0;» manque</translation>
    </message>
    <message numerus="yes">
        <source>%1() mit %n Argument(en)</source>
        <translation>
            <numerusform>%1() avec %n argument</numerusform>
            <numerusform>%1() avec %n arguments</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist nicht angegeben</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas indiqué</translation>
    </message>
    <message>
        <source>kein Ausdruck</source>
        <translation>pas d&apos;expression</translation>
    </message>
    <message>
        <source>„%1“ ergibt keine endliche Zahl</source>
        <translation>«&#xa0;%1&#xa0;» ne donne pas de nombre fini</translation>
    </message>
</context>
<context>
    <name>tProgramStep</name>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.</source>
        <translation>Le programme d&apos;essai «&#xa0;%1&#xa0;» n&apos;a pas de saisie numérique «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.</source>
        <translation>Le programme d&apos;essai «&#xa0;%1&#xa0;» n&apos;a pas de saisie de texte «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Eingabe fehlt: %1 (%2)</source>
        <translation>Saisie manquante&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <translation>%1&#xa0;: pas un nombre</translation>
    </message>
    <message>
        <source>%1: %2 ist keiner der Werte %3</source>
        <translation>%1&#xa0;: %2 n&apos;est aucune des valeurs %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3 %4</source>
        <translation>%1&#xa0;: %2 est inférieur à %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 ist größer als %3 %4</source>
        <translation>%1&#xa0;: %2 est supérieur à %3 %4</translation>
    </message>
    <message>
        <source>Der Prüfdruck %1 %2 ist nicht größer als null.</source>
        <translation>La pression d&apos;essai %1 %2 n&apos;est pas supérieure à zéro.</translation>
    </message>
    <message>
        <source>Kein Prüfprogramm gewählt.</source>
        <translation>Aucun programme d&apos;essai choisi.</translation>
    </message>
    <message numerus="yes">
        <source>Das Prüfprogramm hat nur %n Phase(n).</source>
        <translation>
            <numerusform>Le programme d&apos;essai n&apos;a que %n phase.</numerusform>
            <numerusform>Le programme d&apos;essai n&apos;a que %n phases.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Messbereich muss größer als null sein.</source>
        <translation>L&apos;étendue de mesure doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.</source>
        <translation>La durée de la phase «&#xa0;%1&#xa0;» est de %2 min&#xa0;; elle doit être comprise entre 0 et %3 min.</translation>
    </message>
    <message>
        <source>Die Druckabsenkung der Phase „%1“ muss größer als null sein.</source>
        <translation>La baisse de pression de la phase «&#xa0;%1&#xa0;» doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.</source>
        <translation>Une prolongation de la phase «&#xa0;%1&#xa0;» est de %2 min&#xa0;; elle doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.</source>
        <translation>L&apos;enregistrement est en «&#xa0;%1&#xa0;»&#xa0;; le programme d&apos;essai «&#xa0;%2&#xa0;» calcule avec des pressions en %3.</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Programme d&apos;essai</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Référentiel</translation>
    </message>
    <message>
        <source>Prüfart</source>
        <translation>Type d&apos;essai</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Prüfdruck</source>
        <translation>Pression d&apos;essai</translation>
    </message>
</context>
<context>
    <name>tProgramVerdictStep</name>
    <message>
        <source>Keine gültige Prüfung. %1</source>
        <translation>Pas d&apos;essai valide. %1</translation>
    </message>
    <message>
        <source>Die Prüfung läuft.</source>
        <translation>L&apos;essai est en cours.</translation>
    </message>
    <message>
        <source>Jede Phase ist bestanden.</source>
        <translation>Chaque phase est réussie.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm entscheidet in keiner Phase.</source>
        <translation>Le programme d&apos;essai ne décide dans aucune phase.</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Résultat de l&apos;essai</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>– (noch keines)</source>
        <translation>– (aucun pour l&apos;instant)</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>L&apos;essai a été interrompu.</translation>
    </message>
</context>
<context>
    <name>tProtocolOutput</name>
    <message>
        <source>Das Protokoll wurde nicht im Archiv abgelegt: %1</source>
        <translation>Le rapport n&apos;a pas été conservé dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</source>
        <translation>Les vérifications d&apos;étalonnage de l&apos;archive ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Das Protokoll des Prüfprogramms verlangt noch: %1</source>
        <translation>Le rapport du programme d&apos;essai exige encore&#xa0;: %1</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht gedruckt: %1</source>
        <translation>Le rapport n&apos;a pas été imprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll speichern</source>
        <translation>Enregistrer le rapport d&apos;essai</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 existe déjà.
Remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht geschrieben: %1</source>
        <translation>Le rapport n&apos;a pas été écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tQnNumberEdit</name>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2.</source>
        <translation>Valeurs autorisées&#xa0;: de %1 à %2.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben. %1</source>
        <translation>Veuillez saisir un nombre. %1</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
</context>
<context>
    <name>tRecordedLog</name>
    <message>
        <source>Der Kopf ist nicht der einer Aufzeichnung.</source>
        <translation>L&apos;en-tête n&apos;est pas celui d&apos;une acquisition.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.</source>
        <translation>L&apos;acquisition a le format %1&#xa0;; ce programme lit jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).</source>
        <translation>Les valeurs de l&apos;acquisition sont endommagées (%1 octets).</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (Zeile %1).</source>
        <translation>Les valeurs de l&apos;acquisition sont endommagées (ligne %1).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1</source>
        <translation>Impossible de poursuivre l&apos;écriture de l&apos;acquisition pour l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1</source>
        <translation>Impossible de lire l&apos;acquisition pour l&apos;archive&#xa0;: %1</translation>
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
        <translation>Travée</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Conduite de gaz</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Tronçon de conduite d&apos;eau</translation>
    </message>
    <message>
        <source>gelöscht</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>corrigé par le n° %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>corrige le n° %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>L&apos;extrait du registre nécessite une application graphique (même sans écran).</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen</source>
        <translation>Relevés des équipements SF6</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2</source>
        <translation>Relevés des équipements SF6 · établi le %1 · VELK-QVT %2</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen (Anlagenregister)</source>
        <translation>Relevés des équipements SF6 (registre des équipements)</translation>
    </message>
    <message>
        <source>Das Register enthält keine Anlage.</source>
        <translation>Le registre ne contient aucun équipement.</translation>
    </message>
    <message>
        <source>%1 %2 – Standort %3</source>
        <translation>%1 %2 – site %3</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Messstelle %1 (Nr. %2)</source>
        <translation>Point de mesure %1 (n° %2)</translation>
    </message>
    <message>
        <source>Leitung, Volumen %1 l, %2</source>
        <translation>Conduite, volume %1 l, %2</translation>
    </message>
    <message>
        <source>Gasraum %1 (Nr. %2)</source>
        <translation>Compartiment de gaz %1 (n° %2)</translation>
    </message>
    <message>
        <source>Gas %1, Nennfüllmenge %2 kg</source>
        <translation>Gaz %1, charge nominale %2 kg</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³</source>
        <translation>Densité de remplissage assignée %1 kg/m³, alarme à %2 kg/m³</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Repère %1</translation>
    </message>
    <message>
        <source>Gas nachgefüllt und zurückgewonnen</source>
        <translation>Gaz complété et récupéré</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Quantité kg</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Bouteille</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Saisi par</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>État</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>complété</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>récupéré</translation>
    </message>
    <message>
        <source>Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg</source>
        <translation>Totaux (entrées valides)&#xa0;: charge %1 kg, complément %2 kg, récupéré %3 kg</translation>
    </message>
    <message>
        <source>Dichtheitsprüfungen</source>
        <translation>Essais d&apos;étanchéité</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Taux de fuite %/an</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Densité kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>étanche</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>non étanche</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>N° %1</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Taux de fuite annuel (%/an)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 (gerechnet ab %2, %3 kg/m³)</source>
        <translation>Avec l&apos;évolution actuelle, la densité d&apos;alarme sera probablement atteinte le %1 (compté à partir du %2, %3 kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>Densité d&apos;alarme non prévisible avec l&apos;évolution actuelle</translation>
    </message>
    <message>
        <source>Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3</source>
        <translation>Journal de l&apos;archive à l&apos;établissement&#xa0;: entrée %1, SHA-256 %2%3</translation>
    </message>
    <message>
        <source> – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN</source>
        <translation> – LA VÉRIFICATION DU JOURNAL SIGNALE DES ÉCARTS</translation>
    </message>
    <message>
        <source>Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; &quot;velk-qvt-cli archive verify&quot; prüft die Kette.</source>
        <translation>Toute modification ultérieure de l&apos;archive change cette somme de contrôle ou ajoute de nouvelles entrées&#xa0;; &quot;velk-qvt-cli archive verify&quot; vérifie la chaîne.</translation>
    </message>
</context>
<context>
    <name>tSetting</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Auto-Aus</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Éclairage de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
    <message>
        <source>Benutzereinheit 1</source>
        <translation>Unité utilisateur 1</translation>
    </message>
    <message>
        <source>Benutzereinheit 2</source>
        <translation>Unité utilisateur 2</translation>
    </message>
    <message>
        <source>Benutzereinheit 3</source>
        <translation>Unité utilisateur 3</translation>
    </message>
    <message>
        <source>Haupteinheit</source>
        <translation>Unité principale</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Unité de densité</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Alarm Min.</source>
        <translation>Alarme min.</translation>
    </message>
    <message>
        <source>Alarm Max.</source>
        <translation>Alarme max.</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Dichte Medium</source>
        <translation>Densité du fluide</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Einheit Rate</source>
        <translation>Unité du taux de variation</translation>
    </message>
    <message>
        <source>Zeit für Mittelwert (s)</source>
        <translation>Durée de moyennage (s)</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Filtre d&apos;affichage</translation>
    </message>
    <message>
        <source>Zweite Anzeige</source>
        <translation>Second affichage</translation>
    </message>
    <message>
        <source>Stellen der Anzeige</source>
        <translation>Chiffres affichés</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Spannefaktor</source>
        <translation>Facteur d&apos;échelle</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>N° du point de mesure</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Intervalle d&apos;enregistrement (s)</translation>
    </message>
    <message>
        <source>Log-Dauer</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Log-Startzeit</source>
        <translation>Début de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Spitzenwerte</source>
        <translation>Valeurs de crête</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux de variation</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>tSettingTexts</name>
    <message>
        <source>Ein</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1, Faktor %2</source>
        <translation>%1, facteur %2</translation>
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
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;a pas d&apos;unité</translation>
    </message>
    <message>
        <source>%1 (auf diesem Gerät)</source>
        <translation>%1 (sur cet appareil)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl mit oder ohne Einheit</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas un nombre avec ou sans unité</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; hat nicht die Form NAME:FAKTOR</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;a pas la forme NOM:FACTEUR</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; muss 1 bis %3 Zeichen haben (ASCII, ohne Leerzeichen)</source>
        <translation>%1&#xa0;: le nom &quot;%2&quot; doit avoir de 1 à %3 caractères (ASCII, sans espaces)</translation>
    </message>
    <message>
        <source>%1: der Faktor muss größer als 0 sein</source>
        <translation>%1&#xa0;: le facteur doit être supérieur à 0</translation>
    </message>
    <message>
        <source>%1: die Spanne muss größer als 0 sein</source>
        <translation>%1&#xa0;: l&apos;échelle doit être supérieure à 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist weder off noch H:MM:SS</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est ni off ni H:MM:SS</translation>
    </message>
    <message>
        <source>tag: &quot;%1&quot; darf höchstens 16 Zeichen haben (ASCII)</source>
        <translation>tag&#xa0;: &quot;%1&quot; doit avoir au plus 16 caractères (ASCII)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist kein Datum der Form yyyy-mm-dd</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas une date de la forme yyyy-mm-dd</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Uhrzeit der Form hh:mm:ss</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas une heure de la forme hh:mm:ss</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keiner der Werte %3</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est aucune des valeurs %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; darf kein &quot;;&quot; enthalten (es trennt die Felder eines Befehls)</source>
        <translation>%1&#xa0;: le nom &quot;%2&quot; ne doit pas contenir de &quot;;&quot; (il sépare les champs d&apos;une commande)</translation>
    </message>
    <message>
        <source>%1: %2 %3 liegt außerhalb des Messbereichs des Sensors (%4 bis %5 %3)</source>
        <translation>%1&#xa0;: %2 %3 est en dehors de l&apos;étendue de mesure du capteur (%4 à %5 %3)</translation>
    </message>
    <message>
        <source>tare: &quot;%1&quot; ist weder off, on, WERT noch off oder on mit WERT</source>
        <translation>tare&#xa0;: &quot;%1&quot; n&apos;est ni off, ni on, ni VALEUR, ni off ou on avec VALEUR</translation>
    </message>
</context>
<context>
    <name>tSimulation</name>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>Impossible de démarrer l&apos;appareil simulé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>Aucun numéro de port COM entre %2 et %3 n&apos;est libre pour l&apos;appareil simulé %1.</translation>
    </message>
    <message>
        <source>Die Druckkurve kann nicht gelesen werden: %1</source>
        <translation>La courbe de pression ne peut pas être lue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tStackedTrend</name>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Differenz %1 − %2</source>
        <translation>Différence %1 − %2</translation>
    </message>
    <message>
        <source>Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.</source>
        <translation>Souris sur les courbes : les valeurs de tous les instruments à cet instant.</translation>
    </message>
</context>
<context>
    <name>tStatisticsStep</name>
    <message>
        <source>Kennwerte</source>
        <translation>Grandeurs caractéristiques</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Valeur initiale</translation>
    </message>
    <message>
        <source>Endwert</source>
        <translation>Valeur finale</translation>
    </message>
    <message>
        <source>Differenz (Ende − Anfang)</source>
        <translation>Différence (fin − début)</translation>
    </message>
    <message>
        <source>Änderung pro Stunde</source>
        <translation>Variation par heure</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>– (ein Zeitpunkt)</source>
        <translation>– (un seul instant)</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Temperatur Anfang / Ende</source>
        <translation>Température début / fin</translation>
    </message>
    <message>
        <source>Temperaturänderung</source>
        <translation>Variation de température</translation>
    </message>
</context>
<context>
    <name>tTemperaturEinheit</name>
    <message>
        <source>Umrechnung nicht implementiert!</source>
        <translation>Conversion non implémentée&#xa0;!</translation>
    </message>
    <message>
        <source>Einheit %1 nicht unterstützt!</source>
        <translation>Unité %1 non prise en charge&#xa0;!</translation>
    </message>
</context>
<context>
    <name>tTesmo</name>
    <message>
        <source>Firmware-Upload abgebrochen</source>
        <translation>Transfert du micrologiciel interrompu</translation>
    </message>
    <message>
        <source>Falsche Datenlänge (erwartet = %1, empfangen = %2)</source>
        <translation>Longueur de données incorrecte (attendue = %1, reçue = %2)</translation>
    </message>
</context>
<context>
    <name>tTestEvaluator</name>
    <message>
        <source>Auswertung eines Logs</source>
        <translation>Évaluation d&apos;un enregistrement</translation>
    </message>
</context>
<context>
    <name>tTestFigures</name>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Nr. %1 (%2)</source>
        <translation>n° %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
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
        <translation>%1 jours (%2 h)</translation>
    </message>
    <message>
        <source>Druckprüfung</source>
        <translation>Essai de pression</translation>
    </message>
    <message>
        <source>Druckabfall</source>
        <translation>Chute de pression</translation>
    </message>
    <message>
        <source>Erlaubter Druckabfall</source>
        <translation>Chute de pression admissible</translation>
    </message>
    <message>
        <source>Der Druck stieg um %1</source>
        <translation>La pression a augmenté de %1</translation>
    </message>
    <message>
        <source>Dichteprüfung</source>
        <translation>Essai de densité</translation>
    </message>
    <message>
        <source>Dichteabfall</source>
        <translation>Chute de densité</translation>
    </message>
    <message>
        <source>Erlaubter Dichteabfall</source>
        <translation>Chute de densité admissible</translation>
    </message>
    <message>
        <source>Die Dichte stieg um %1</source>
        <translation>La densité a augmenté de %1</translation>
    </message>
    <message>
        <source>Prüfung auf Abfall</source>
        <translation>Essai de chute</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Erlaubter Abfall</source>
        <translation>Chute admissible</translation>
    </message>
    <message>
        <source>Der Wert stieg um %1</source>
        <translation>La valeur a augmenté de %1</translation>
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
        <translation>%1, ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel „%1“ (bekannt: %2)</source>
        <translation>clé inconnue «&#xa0;%1&#xa0;» (connues&#xa0;: %2)</translation>
    </message>
    <message>
        <source>ein Objekt {…} erwartet</source>
        <translation>un objet {…} attendu</translation>
    </message>
    <message>
        <source>„%1“: eine Liste […] erwartet</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: une liste […] attendue</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Einträge</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: au plus %2 entrées</translation>
    </message>
    <message>
        <source>„%1“: ein Text erwartet</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un texte attendu</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Zeichen</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: au plus %2 caractères</translation>
    </message>
    <message>
        <source>„%1“: ein Text oder {&quot;de&quot;: …, &quot;en&quot;: …} erwartet</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un texte ou {&quot;de&quot;: …, &quot;en&quot;: …} attendu</translation>
    </message>
    <message>
        <source>„%1“ ist leer</source>
        <translation>«&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl erwartet</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un nombre attendu</translation>
    </message>
    <message>
        <source>„%1“: true oder false erwartet</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: true ou false attendu</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>«&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl oder ein Ausdruck erwartet</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un nombre ou une expression attendu</translation>
    </message>
    <message>
        <source>„%1“ kennt den Namen „%2“ nicht (bekannt: %3)</source>
        <translation>«&#xa0;%1&#xa0;» ne connaît pas le nom «&#xa0;%2&#xa0;» (connus&#xa0;: %3)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom (lettres, chiffres, _&#xa0;; au plus 40 caractères)</translation>
    </message>
    <message>
        <source>der Name „%1“ ist schon vergeben</source>
        <translation>le nom «&#xa0;%1&#xa0;» est déjà pris</translation>
    </message>
    <message>
        <source>„kind“: number, pressure, choice oder text erwartet, nicht „%1“</source>
        <translation>«&#xa0;kind&#xa0;»&#xa0;: number, pressure, choice ou text attendu, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>„max“ ist kleiner als „min“</source>
        <translation>«&#xa0;max&#xa0;» est inférieur à «&#xa0;min&#xa0;»</translation>
    </message>
    <message>
        <source>„default“ liegt außerhalb von „min“ und „max“</source>
        <translation>«&#xa0;default&#xa0;» est en dehors de «&#xa0;min&#xa0;» et «&#xa0;max&#xa0;»</translation>
    </message>
    <message>
        <source>„choices“ nur bei „kind“: „choice“</source>
        <translation>«&#xa0;choices&#xa0;» seulement avec «&#xa0;kind&#xa0;»&#xa0;: «&#xa0;choice&#xa0;»</translation>
    </message>
    <message>
        <source>„value“ fehlt</source>
        <translation>«&#xa0;value&#xa0;» manque</translation>
    </message>
    <message>
        <source>eine Auswahl braucht „choices“</source>
        <translation>un choix exige «&#xa0;choices&#xa0;»</translation>
    </message>
    <message>
        <source>„default“ ist keiner der Werte von „choices“</source>
        <translation>«&#xa0;default&#xa0;» n&apos;est aucune des valeurs de «&#xa0;choices&#xa0;»</translation>
    </message>
    <message>
        <source>„kind“: eines von %1 erwartet, nicht „%2“</source>
        <translation>«&#xa0;kind&#xa0;»&#xa0;: l&apos;une de %1 attendue, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>„from“: start oder maximum erwartet, nicht „%1“</source>
        <translation>«&#xa0;from&#xa0;»&#xa0;: start ou maximum attendu, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>die Phase „%1“ gibt es schon</source>
        <translation>la phase «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>„start“: eines von %1 erwartet, nicht „%2“</source>
        <translation>«&#xa0;start&#xa0;»&#xa0;: l&apos;une de %1 attendue, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium der Phase</source>
        <translation>une prolongation exige un critère de la phase</translation>
    </message>
    <message>
        <source>„criterion“ fehlt</source>
        <translation>«&#xa0;criterion&#xa0;» manque</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium</source>
        <translation>une prolongation exige un critère</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)</source>
        <translation>%1&#xa0;: %2 octets, plus qu&apos;un programme d&apos;essai ne peut en avoir (%3 Kio)</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein JSON: %4</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: pas du JSON&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in einem Objekt</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: la clé «&#xa0;%4&#xa0;» figure deux fois dans un objet</translation>
    </message>
    <message>
        <source>kein Prüfprogramm (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>pas un programme d&apos;essai (&quot;format&quot;: &quot;%1&quot; manque)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>«&#xa0;formatVersion&#xa0;» doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die Datei geschrieben)</source>
        <translation>la version de format %1 est inconnue&#xa0;; ce programme lit jusqu&apos;à %2 (un programme plus récent a écrit le fichier)</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>«&#xa0;id&#xa0;»&#xa0;: lettres minuscules, chiffres, . _ -&#xa0;; au plus 64 caractères</translation>
    </message>
    <message>
        <source>„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une unité de pression du programme (bar, mbar, Pa, kPa, psi …)</translation>
    </message>
    <message>
        <source>ein Druck als Eingabe braucht „pressureUnit“</source>
        <translation>une pression comme saisie exige «&#xa0;pressureUnit&#xa0;»</translation>
    </message>
    <message>
        <source>die Eingabe „testPressure“ muss ein Druck sein (&quot;kind&quot;: &quot;pressure&quot;)</source>
        <translation>la saisie «&#xa0;testPressure&#xa0;» doit être une pression (&quot;kind&quot;: &quot;pressure&quot;)</translation>
    </message>
    <message>
        <source>„testPressure“ ist schon eine Eingabe</source>
        <translation>«&#xa0;testPressure&#xa0;» est déjà une saisie</translation>
    </message>
    <message>
        <source>ein Prüfdruck braucht „pressureUnit“</source>
        <translation>une pression d&apos;essai exige «&#xa0;pressureUnit&#xa0;»</translation>
    </message>
    <message>
        <source>Anforderungen an das Messgerät brauchen „pressureUnit“</source>
        <translation>les exigences envers l&apos;instrument de mesure exigent «&#xa0;pressureUnit&#xa0;»</translation>
    </message>
    <message>
        <source>„maxGapSeconds“ muss größer als null sein</source>
        <translation>«&#xa0;maxGapSeconds&#xa0;» doit être supérieur à zéro</translation>
    </message>
    <message>
        <source>ein Prüfprogramm braucht mindestens eine Phase</source>
        <translation>un programme d&apos;essai exige au moins une phase</translation>
    </message>
    <message>
        <source>ein Zieldruck braucht „pressureUnit“</source>
        <translation>une pression cible exige «&#xa0;pressureUnit&#xa0;»</translation>
    </message>
    <message>
        <source>„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un champ du rapport (%2 ou une saisie de texte)</translation>
    </message>
</context>
<context>
    <name>tTestProgramLibrary</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1&#xa0;: plus de %2 fichiers&#xa0;; le dossier n&apos;est pas lu</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1&#xa0;: illisible (%2)</translation>
    </message>
</context>
<context>
    <name>tTestProtocol</name>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · établi le %2</translation>
    </message>
    <message>
        <source>Werte des Prüfzeitraums (Schrittweite %1 s)</source>
        <translation>Valeurs de la période d&apos;essai (pas de %1 s)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen Zeitraum.</source>
        <translation>Le tableau s&apos;arrête après %1 lignes&#xa0;; un pas plus grand montre toute la période.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Lieu, date</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Signature %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Rapport d&apos;essai</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Prüfer</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Anlage / Ort</source>
        <translation>Installation / lieu</translation>
    </message>
    <message>
        <source>Prüfobjekt</source>
        <translation>Objet de l&apos;essai</translation>
    </message>
    <message>
        <source>Messgerät und Log</source>
        <translation>Instrument de mesure et enregistrement</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Werte im Log</source>
        <translation>Valeurs de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Mesurande</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)</source>
        <translation>Courbe de l&apos;enregistrement entier (période d&apos;essai en grisé)</translation>
    </message>
    <message>
        <source>Kein ausgewerteter Prüfzeitraum: %1</source>
        <translation>Pas de période d&apos;essai évaluée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Das Protokoll kann nicht gezeichnet werden.</source>
        <translation>Impossible de dessiner le rapport.</translation>
    </message>
    <message>
        <source>Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>Le rapport nécessite une application graphique (même sans écran).</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Acquisition des valeurs en direct</translation>
    </message>
    <message>
        <source>Kein Nachweis der Daten (siehe „Nachweis der Daten“)</source>
        <translation>Pas de preuve des données (voir «&#xa0;Preuve des données&#xa0;»)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei (CSV): %1</source>
        <translation>SHA-256 du fichier de valeurs (CSV)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log-Archiv, Eintrag %1, SHA-256 des Logs: %2</source>
        <translation>Archive des enregistrements, entrée %1, SHA-256 de l&apos;enregistrement&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nachweis der Daten</source>
        <translation>Preuve des données</translation>
    </message>
    <message>
        <source>Log-Archiv</source>
        <translation>Archive des enregistrements</translation>
    </message>
    <message>
        <source>Eintrag %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>SHA-256 des Logs</source>
        <translation>SHA-256 de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv geprüft mit „velk-qvt-cli archive verify %1“.</source>
        <translation>En-tête et valeurs de l&apos;enregistrement tels que l&apos;appareil les a fournis&#xa0;; vérifiés dans l&apos;archive avec «&#xa0;velk-qvt-cli archive verify %1&#xa0;».</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Somme de contrôle recalculée lors du passage de l&apos;archive au nouveau format</translation>
    </message>
    <message>
        <source>Werte-Datei (CSV)</source>
        <translation>Fichier de valeurs (CSV)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei</source>
        <translation>SHA-256 du fichier de valeurs</translation>
    </message>
    <message>
        <source>Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit „sha256sum“) muss diesem Wert gleichen.</source>
        <translation>Le fichier est joint au rapport&#xa0;; son SHA-256 (calculé p. ex. avec «&#xa0;sha256sum&#xa0;») doit être égal à cette valeur.</translation>
    </message>
    <message>
        <source>Nachweis</source>
        <translation>Preuve</translation>
    </message>
    <message>
        <source>Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll geschrieben.</source>
        <translation>Aucune&#xa0;: l&apos;enregistrement n&apos;est pas dans l&apos;archive, et aucun fichier des valeurs n&apos;a été écrit à côté du rapport.</translation>
    </message>
    <message>
        <source>Unterschrift des Prüfers %1</source>
        <translation>Signature du technicien %1</translation>
    </message>
    <message>
        <source>Unterschrift des Kunden %1</source>
        <translation>Signature du client %1</translation>
    </message>
    <message>
        <source>importiert aus der Datei „%1“</source>
        <translation>importé du fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>SHA-256 der Datei</source>
        <translation>SHA-256 du fichier</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)</source>
        <translation>Courbe de l&apos;enregistrement entier (phases en grisé et numérotées)</translation>
    </message>
    <message>
        <source>Seriennummer des Messgeräts</source>
        <translation>Numéro de série de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>Firmware des Messgeräts</source>
        <translation>Micrologiciel de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>Messbereich des Messgeräts</source>
        <translation>Étendue de mesure de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>Auflösung des Messgeräts</source>
        <translation>Résolution de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)</source>
        <translation>dernière vérification d&apos;étalonnage %1 (archive, certificat %2)</translation>
    </message>
    <message>
        <source>nicht bekannt: vom Messgerät nicht gemeldet, keine Kalibrierprüfung im Archiv</source>
        <translation>inconnue&#xa0;: non signalée par l&apos;instrument de mesure, aucune vérification d&apos;étalonnage dans l&apos;archive</translation>
    </message>
</context>
<context>
    <name>tTestSection</name>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>BESTANDEN</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>NICHT BESTANDEN</source>
        <translation>ÉCHOUÉ</translation>
    </message>
    <message>
        <source>NICHT ENTSCHIEDEN</source>
        <translation>INDÉTERMINÉ</translation>
    </message>
</context>
<context>
    <name>tUncertaintyStep</name>
    <message>
        <source>Die Genauigkeit darf nicht negativ sein.</source>
        <translation>L&apos;exactitude ne doit pas être négative.</translation>
    </message>
    <message>
        <source>Der Umgebungsdruck muss größer als null sein.</source>
        <translation>La pression ambiante doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Incertitude de mesure</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source> (kleinster Schritt der Werte im Log)</source>
        <translation> (plus petit pas des valeurs de l&apos;enregistrement)</translation>
    </message>
    <message>
        <source> (aus den Stellen der Werte; sie ändern sich im Log nicht)</source>
        <translation> (d&apos;après les chiffres des valeurs&#xa0;; elles ne varient pas dans l&apos;enregistrement)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Exactitude</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Streuung um die Ausgleichsgerade</source>
        <translation>Dispersion autour de la droite de régression</translation>
    </message>
    <message>
        <source>Unsicherheit der Differenz</source>
        <translation>Incertitude de la différence</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Annahmen</source>
        <translation>Hypothèses</translation>
    </message>
    <message>
        <source>Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können (± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2.</source>
        <translation>résolution comme loi rectangulaire d&apos;un pas de largeur (u = pas/√12), exactitude comme loi rectangulaire ± a (u = a/√3), chacune au début et à la fin indépendamment&#xa0;; dispersion comme écart-type des valeurs autour de la droite de régression&#xa0;; pour un taux de variation, la résolution comme loi rectangulaire de la plus forte pente que des demi-pas peuvent donner à une droite de régression (± 1,5 pas / durée)&#xa0;; incertitude élargie U = k · u avec k = 2.</translation>
    </message>
    <message>
        <source>Die Auflösung muss größer als null sein.</source>
        <translation>La résolution doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source> (angegeben)</source>
        <translation> (indiquée)</translation>
    </message>
</context>
<context>
    <name>tVerbindungsaufbau</name>
    <message>
        <source>Verbinden</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Sans fil</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Aucun appareil sélectionné&#xa0;!</translation>
    </message>
</context>
<context>
    <name>tVorla_KnowHow</name>
    <message>
        <source>Die Firmwaredatei enthält keine Daten</source>
        <translation>Le fichier du micrologiciel ne contient aucune donnée</translation>
    </message>
    <message>
        <source>Die Firmwaredatei ist unvollständig: Adresse %1 fehlt</source>
        <translation>Le fichier du micrologiciel est incomplet&#xa0;: l&apos;adresse %1 manque</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Updates</source>
        <translation>Erreur lors de l&apos;initialisation de la mise à jour</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen der Firmwaredatei</source>
        <translation>Erreur lors du transfert du fichier du micrologiciel</translation>
    </message>
    <message>
        <source>Firmwareupdate abgebrochen</source>
        <translation>Mise à jour du micrologiciel interrompue</translation>
    </message>
</context>
<context>
    <name>tWorkbook</name>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Impossible d&apos;écrire le classeur &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Sie ist schon abgeschlossen.</source>
        <translation>Il est déjà clos.</translation>
    </message>
    <message>
        <source>Das Blatt &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>Impossible de créer la feuille &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sie ist beim Schreiben unvollständig geblieben (%1); ist der Datenträger voll?</source>
        <translation>Il est resté incomplet lors de l&apos;écriture (%1)&#xa0;; le support de données est-il plein&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tWorkplaceInstrument</name>
    <message>
        <source>nicht gestartet</source>
        <translation>non démarré</translation>
    </message>
    <message>
        <source>verbindet</source>
        <translation>connexion en cours</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>muet</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>reconnexion en cours</translation>
    </message>
    <message>
        <source>in der Konfiguration</source>
        <translation>dans sa fenêtre de configuration</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>arrêté</translation>
    </message>
</context>
<context>
    <name>tWorkplaceModel</name>
    <message>
        <source>stumm seit %1</source>
        <translation>muet depuis %1</translation>
    </message>
    <message>
        <source>weg seit %1, verbindet erneut</source>
        <translation>absent depuis %1, reconnexion en cours</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>reconnexion en cours</translation>
    </message>
    <message>
        <source>keine Uhr</source>
        <translation>pas d&apos;horloge</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Écart d&apos;horloge</translation>
    </message>
</context>
</TS>
