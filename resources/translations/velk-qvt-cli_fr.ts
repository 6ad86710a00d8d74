<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>--language: &quot;%1&quot; is none of %2</source>
        <translation>--language : « %1 » n&apos;est aucune de %2</translation>
    </message>
    <message>
        <source>start the simulated instruments first (as velk-qvt --simulate)</source>
        <translation>démarrer d&apos;abord les instruments de mesure simulés (comme velk-qvt --simulate)</translation>
    </message>
    <message>
        <source>with --simulate: the simulated instruments&apos; pressure follows the curve in FILE</source>
        <translation>avec --simulate : la pression des instruments de mesure simulés suit la courbe de FILE</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>language of the messages and the help (default: the program&apos;s)</source>
        <translation>langue des messages et de l&apos;aide (par défaut : celle du programme)</translation>
    </message>
    <message>
        <source>Tesmo (HTM4100) on COM port N</source>
        <translation>Tesmo (HTM4100) sur le port COM N</translation>
    </message>
    <message>
        <source>Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address</source>
        <translation>Vorla (HTM4400) ou VorlaSF6 (RXD-700-M) avec cette adresse Bluetooth</translation>
    </message>
    <message>
        <source>family of the Vorla instrument</source>
        <translation>famille de l&apos;instrument de mesure Vorla</translation>
    </message>
    <message>
        <source>confirm the pairing code the instrument shows without asking</source>
        <translation>confirmer sans demander le code d&apos;appairage affiché par l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>Usage: %1 %2%3%4 [options]

%5
</source>
        <translation>Usage : %1 %2%3%4 [options]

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
DEVICE est --port N (Tesmo) ou --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (familles Vorla,
par Bluetooth ; « scan » les liste). Un instrument de mesure Vorla est d&apos;abord appairé : un modèle classique
affiche un code à comparer, demandé dans le terminal ou confirmé d&apos;avance par --accept-pairing NNNNNN ; un
modèle Low Energy est confirmé à la connexion, sans demander comme dans le programme, ou seulement si son
code est celui que donne --accept-pairing.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Options :
</translation>
    </message>
    <message>
        <source>%1: ended by %2; the command was not completed</source>
        <translation>%1 : arrêté par %2 ; la commande n&apos;a pas été achevée</translation>
    </message>
    <message>
        <source>%1: missing argument (%1 %2)</source>
        <translation>%1 : argument manquant (%1 %2)</translation>
    </message>
    <message>
        <source>%1: surplus argument &quot;%2&quot;</source>
        <translation>%1 : argument en trop « %2 »</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Reads out, sets and downloads the logs of VELK pressure gauges without windows.

Commands:
</source>
        <translation>Usage : %1 COMMAND [DEVICE] [ARGUMENTS] [options]

Lit, règle et télécharge les enregistrements des manomètres VELK sans fenêtres.

Commandes :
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
DEVICE est --port N (Tesmo) ou --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.
« %1 COMMAND --help » décrit une commande. Code de sortie : 0 terminé, 1 l&apos;instrument de mesure, sa liaison ou un fichier a échoué, 2 mauvais usage,
3 le verdict d&apos;un programme d&apos;essai est « échoué », 4 il est « indéterminé »,
128 + N arrêté par le signal N (130 interruption, 143 terminaison, 129 raccrochage,
141 le lecteur de la sortie standard est parti).

Options :
  --help       afficher cette aide
  --version    afficher la version du programme
  --language   de|en|es|fr|it|ru|pl : la langue des messages et de l&apos;aide

Environnement :
  VELKQVT_BLUETOOTH=virtual  utiliser la radio Bluetooth virtuelle avec des instruments Vorla simulés au lieu de BlueZ
  XDG_RUNTIME_DIR            les liens comN de son dossier velk-qvt/ports/ associent les numéros COM aux périphériques série
</translation>
    </message>
    <message>
        <source>no command given (see %1 --help)</source>
        <translation>aucune commande donnée (voir %1 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see %2 --help)</source>
        <translation>commande inconnue « %1 » (voir %2 --help)</translation>
    </message>
    <message>
        <source>%1: ended by %2 after the command had completed</source>
        <translation>%1 : arrêté par %2 après l&apos;achèvement de la commande</translation>
    </message>
    <message>
        <source>%1: ended by SIGPIPE: standard output has no reader any more</source>
        <translation>%1 : arrêté par SIGPIPE : la sortie standard n&apos;a plus de lecteur</translation>
    </message>
    <message>
        <source>the log archive is switched off (VELKQVT_ARCHIVE=off)</source>
        <translation>l&apos;archive des enregistrements est désactivée (VELKQVT_ARCHIVE=off)</translation>
    </message>
    <message>
        <source>entry (a column holds more than the program writes)</source>
        <translation>entrée (une colonne contient plus que ce que le programme écrit)</translation>
    </message>
    <message>
        <source>digest (header and records match their own: the stored digest, or the family or origin it covers, was changed)</source>
        <translation>somme de contrôle (l&apos;en-tête et les données correspondent à la leur : la somme enregistrée, ou la famille ou l&apos;origine qu&apos;elle couvre, a été modifiée)</translation>
    </message>
    <message>
        <source>log %1 of the archive is damaged and %2: it differs from its digest in %3</source>
        <translation>l&apos;enregistrement %1 de l&apos;archive est endommagé et %2 : il diffère de sa somme de contrôle dans %3</translation>
    </message>
    <message>
        <source>not archived: %1</source>
        <translation>non archivé : %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>option --%1 donnée deux fois</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>l&apos;option --%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option --%1 needs a value (%2)</source>
        <translation>l&apos;option --%1 demande une valeur (%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>not archived: the log archive is switched off</source>
        <translation>non archivé : l&apos;archive des enregistrements est désactivée</translation>
    </message>
    <message>
        <source>kept in the log archive as calibration %1, certificate %2</source>
        <translation>conservé dans l&apos;archive des enregistrements comme étalonnage %1, certificat %2</translation>
    </message>
    <message>
        <source>certificate %1 written to %2</source>
        <translation>certificat %1 écrit dans %2</translation>
    </message>
    <message>
        <source>give either --port (Tesmo) or --address with --family (Vorla), not both</source>
        <translation>donnez soit --port (Tesmo), soit --address avec --family (Vorla), pas les deux</translation>
    </message>
    <message>
        <source>--accept-pairing belongs to a Vorla instrument (--address)</source>
        <translation>--accept-pairing concerne un instrument de mesure Vorla (--address)</translation>
    </message>
    <message>
        <source>a Vorla instrument needs both --address and --family</source>
        <translation>un instrument de mesure Vorla demande --address et --family</translation>
    </message>
    <message>
        <source>--family: &quot;%1&quot; is not one of vorla, vorlasf6</source>
        <translation>--family : « %1 » n&apos;est ni vorla ni vorlasf6</translation>
    </message>
    <message>
        <source>--address: &quot;%1&quot; is not a Bluetooth address AA:BB:CC:DD:EE:FF</source>
        <translation>--address : « %1 » n&apos;est pas une adresse Bluetooth AA:BB:CC:DD:EE:FF</translation>
    </message>
    <message>
        <source>--accept-pairing: &quot;%1&quot; is not the six-digit code the instrument shows</source>
        <translation>--accept-pairing : « %1 » n&apos;est pas le code à six chiffres affiché par l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>%1 is a command for a Tesmo (--port)</source>
        <translation>%1 est une commande pour un Tesmo (--port)</translation>
    </message>
    <message>
        <source>no instrument given: use --port N (Tesmo) or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</source>
        <translation>aucun instrument de mesure donné : utilisez --port N (Tesmo) ou --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6</translation>
    </message>
    <message>
        <source>%1 is a command for a Vorla instrument (--address, --family)</source>
        <translation>%1 est une commande pour un instrument de mesure Vorla (--address, --family)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is a folder</source>
        <translation>impossible d&apos;écrire « %1 » : c&apos;est un dossier</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>le signal %1</translation>
    </message>
    <message>
        <source>--%1: at most %2 characters</source>
        <translation>--%1 : au plus %2 caractères</translation>
    </message>
    <message>
        <source>PDF: company</source>
        <translation>PDF : entreprise</translation>
    </message>
    <message>
        <source>PDF: technician</source>
        <translation>PDF : technicien</translation>
    </message>
    <message>
        <source>PDF: customer</source>
        <translation>PDF : client</translation>
    </message>
    <message>
        <source>PDF: site</source>
        <translation>PDF : site</translation>
    </message>
    <message>
        <source>PDF: test object</source>
        <translation>PDF : objet de l&apos;essai</translation>
    </message>
    <message>
        <source>the protocol is not kept in the archive: %1</source>
        <translation>le rapport n&apos;est pas conservé dans l&apos;archive : %1</translation>
    </message>
    <message>
        <source>%1 is a setting of the Vorla families; a Tesmo has none</source>
        <translation>%1 est un réglage des familles Vorla ; un Tesmo n&apos;en a pas</translation>
    </message>
    <message>
        <source>%1 is a setting of the Tesmo; a Vorla instrument has none</source>
        <translation>%1 est un réglage du Tesmo ; un instrument de mesure Vorla n&apos;en a pas</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer</source>
        <translation>%1 n&apos;existe pas sur cet ordinateur</translation>
    </message>
    <message>
        <source>%1: the instrument is still sending an earlier transfer (a download that was cut off); waiting until it ends, at most %2 min</source>
        <translation>%1 : l&apos;instrument de mesure envoie encore un transfert antérieur (un téléchargement interrompu) ; attente de sa fin, au plus %2 min</translation>
    </message>
    <message>
        <source>%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on</source>
        <translation>%1 : le transfert antérieur s&apos;est terminé après %2 s (%3 octets écartés) ; on continue</translation>
    </message>
    <message>
        <source>the instrument on %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>l&apos;instrument de mesure sur %1 n&apos;est pas un %2 (il répond « %3 »)</translation>
    </message>
    <message>
        <source>%1: the command cannot be written (command %2)</source>
        <translation>%1 : la commande ne peut pas être écrite (commande %2)</translation>
    </message>
    <message>
        <source>%1 (command %2)</source>
        <translation>%1 (commande %2)</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 ms (command %3)</source>
        <translation>pas de réponse de %1 en %2 ms (commande %3)</translation>
    </message>
    <message>
        <source>%1 closed the link after %2 s, before the answer was complete (command %3)</source>
        <translation>%1 a fermé la liaison après %2 s, avant que la réponse soit complète (commande %3)</translation>
    </message>
    <message>
        <source>answer from %1 too long: more than %2 bytes without an end (command %3)</source>
        <translation>réponse de %1 trop longue : plus de %2 octets sans fin (commande %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: it stopped before its end and nothing followed for %2 ms (command %3)</source>
        <translation>réponse malformée de %1 : elle s&apos;est arrêtée avant sa fin et rien n&apos;a suivi pendant %2 ms (commande %3)</translation>
    </message>
    <message>
        <source>%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest log takes; nothing was sent (command %3)</source>
        <translation>%1 : l&apos;instrument de mesure a envoyé un transfert antérieur pendant %2 s, plus longtemps que son plus grand enregistrement ; rien n&apos;a été envoyé (commande %3)</translation>
    </message>
    <message>
        <source>instrument refused %1</source>
        <translation>l&apos;instrument de mesure a refusé %1</translation>
    </message>
    <message>
        <source>%1: %2 (answer to %3)</source>
        <translation>%1 : %2 (réponse à %3)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: test program left out: %1</source>
        <translation>velk-qvt-cli : programme d&apos;essai ignoré : %1</translation>
    </message>
    <message>
        <source>no test program &quot;%1&quot; (there are: %2; &quot;test list&quot; shows them)</source>
        <translation>pas de programme d&apos;essai « %1 » (il y a : %2 ; « test list » les affiche)</translation>
    </message>
    <message>
        <source>judge the log by this test program</source>
        <translation>juger l&apos;enregistrement selon ce programme d&apos;essai</translation>
    </message>
    <message>
        <source>an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>une entrée du programme (répéter pour chacune ; « test show PROGRAM » les nomme)</translation>
    </message>
    <message>
        <source>phase N (from 1) starts at T instead of where the curve shows it (repeatable)</source>
        <translation>la phase N (à partir de 1) commence à T au lieu de là où la courbe la montre (répétable)</translation>
    </message>
    <message>
        <source>the instrument&apos;s range (upper limit), log&apos;s unit</source>
        <translation>étendue de mesure de l&apos;instrument de mesure (limite supérieure), unité de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>the instrument&apos;s resolution, log&apos;s unit (else the step of the values)</source>
        <translation>résolution de l&apos;instrument de mesure, unité de l&apos;enregistrement (sinon le pas des valeurs)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no number</source>
        <translation>--%1 : « %2 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not NAME=VALUE</source>
        <translation>--%1 : « %2 » n&apos;est pas NAME=VALUE</translation>
    </message>
    <message>
        <source>--set: the program %1 has no input &quot;%2&quot; (it has: %3)</source>
        <translation>--set : le programme %1 n&apos;a pas d&apos;entrée « %2 » (il a : %3)</translation>
    </message>
    <message>
        <source>--%1 belongs to --program</source>
        <translation>--%1 va avec --program</translation>
    </message>
    <message>
        <source>--resolution: more than 0</source>
        <translation>--resolution : plus de 0</translation>
    </message>
    <message>
        <source>--%1 is for a free evaluation; the program sets its own</source>
        <translation>--%1 sert à une évaluation libre ; le programme fixe la sienne</translation>
    </message>
    <message>
        <source>no Bluetooth adapter is available</source>
        <translation>aucun adaptateur Bluetooth n&apos;est disponible</translation>
    </message>
    <message>
        <source>%1 is not known to the Bluetooth adapter: switch the instrument&apos;s wireless on, bring it in range and run scan</source>
        <translation>%1 n&apos;est pas connu de l&apos;adaptateur Bluetooth : activez le sans-fil de l&apos;instrument de mesure, mettez-le à portée et lancez scan</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, no %3</source>
        <translation>%1 est « %2 », pas un %3</translation>
    </message>
    <message>
        <source>no connection to %1 (is the instrument&apos;s wireless on and the instrument in range?)</source>
        <translation>pas de connexion à %1 (le sans-fil de l&apos;instrument de mesure est-il activé et l&apos;instrument à portée ?)</translation>
    </message>
    <message>
        <source>the instrument at %1 is no %2 (it answers &quot;%3&quot;)</source>
        <translation>l&apos;instrument de mesure à %1 n&apos;est pas un %2 (il répond « %3 »)</translation>
    </message>
    <message>
        <source>pairing with %1 needs the code the instrument shows confirmed: run on a terminal or give --accept-pairing NNNNNN</source>
        <translation>l&apos;appairage avec %1 demande de confirmer le code affiché par l&apos;instrument de mesure : lancez dans un terminal ou donnez --accept-pairing NNNNNN</translation>
    </message>
    <message>
        <source>pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)</source>
        <translation>appairage avec %1 refusé : il affiche le code %2, pas %3 (--accept-pairing)</translation>
    </message>
    <message>
        <source>pairing with %1 refused: code %2 not confirmed</source>
        <translation>appairage avec %1 refusé : code %2 non confirmé</translation>
    </message>
    <message>
        <source>pairing with %1 declined (by the instrument or the adapter&apos;s agent)</source>
        <translation>appairage avec %1 décliné (par l&apos;instrument de mesure ou l&apos;agent de l&apos;adaptateur)</translation>
    </message>
    <message>
        <source>pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless on and the instrument in range?)</source>
        <translation>l&apos;appairage avec %1 a expiré après %2 s : l&apos;instrument de mesure n&apos;a pas répondu (son sans-fil est-il activé et l&apos;instrument à portée ?)</translation>
    </message>
    <message>
        <source>pairing with %1 failed</source>
        <translation>l&apos;appairage avec %1 a échoué</translation>
    </message>
    <message>
        <source>the link to %1 dropped (command %2)</source>
        <translation>la liaison avec %1 a été perdue (commande %2)</translation>
    </message>
    <message>
        <source>answer from %1 too long: %2 bytes and no end, more than the answer can have (command %3)</source>
        <translation>réponse de %1 trop longue : %2 octets et pas de fin, plus que la réponse ne peut en avoir (commande %3)</translation>
    </message>
    <message>
        <source>malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)</source>
        <translation>réponse malformée de %1 : %2 octets sont arrivés, puis rien pendant %3 ms (commande %4)</translation>
    </message>
    <message>
        <source>%1: the transfer stopped after %2 of %3 values (%4)</source>
        <translation>%1 : le transfert s&apos;est arrêté après %2 valeurs sur %3 (%4)</translation>
    </message>
    <message>
        <source>the link dropped</source>
        <translation>la liaison a été perdue</translation>
    </message>
    <message>
        <source>nothing more came for %1 ms</source>
        <translation>plus rien n&apos;est arrivé pendant %1 ms</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>cannot write to standard output, %1 is incomplete: %2</source>
        <translation>impossible d&apos;écrire sur la sortie standard, %1 est incomplet : %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Date of manufacture</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version du matériel</translation>
    </message>
    <message>
        <source>Serial number board</source>
        <translation>Numéro de série de la carte</translation>
    </message>
    <message>
        <source>Serial number sensor</source>
        <translation>Numéro de série du capteur</translation>
    </message>
    <message>
        <source>Battery (%)</source>
        <translation>Batterie (%)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Display light</source>
        <translation>Éclairage de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse Bluetooth</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Firmware version sensor</source>
        <translation>Version du micrologiciel du capteur</translation>
    </message>
    <message>
        <source>Hardware version sensor</source>
        <translation>Version du matériel du capteur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>Zero button locked</source>
        <translation>Touche zéro verrouillée</translation>
    </message>
    <message>
        <source>Menu button locked</source>
        <translation>Touche menu verrouillée</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Instrument de mesure verrouillé</translation>
    </message>
    <message>
        <source>Logger locked</source>
        <translation>Enregistreur verrouillé</translation>
    </message>
    <message>
        <source>Adjustment locked</source>
        <translation>Ajustage verrouillé</translation>
    </message>
    <message>
        <source>show the instrument&apos;s identification and general settings</source>
        <translation>afficher l&apos;identification et les réglages généraux de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>one JSON object instead of lines of text</source>
        <translation>un objet JSON au lieu de lignes de texte</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Memory used (%)</source>
        <translation>Mémoire utilisée (%)</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>really delete (required)</source>
        <translation>supprimer vraiment (obligatoire)</translation>
    </message>
    <message>
        <source>Deleted logs cannot be brought back; the command runs only with --yes.</source>
        <translation>Les enregistrements supprimés ne peuvent pas être récupérés ; la commande ne s&apos;exécute qu&apos;avec --yes.</translation>
    </message>
    <message>
        <source>%1 deletes logs for good: add --yes to go ahead</source>
        <translation>%1 supprime des enregistrements définitivement : ajoutez --yes pour continuer</translation>
    </message>
    <message>
        <source>show the number of logs, the memory use and the logger settings</source>
        <translation>afficher le nombre d&apos;enregistrements, l&apos;occupation de la mémoire et les réglages de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>start logging</source>
        <translation>démarrer l&apos;acquisition</translation>
    </message>
    <message>
        <source>stop logging</source>
        <translation>arrêter l&apos;acquisition</translation>
    </message>
    <message>
        <source>delete the last log (needs --yes)</source>
        <translation>supprimer le dernier enregistrement (demande --yes)</translation>
    </message>
    <message>
        <source>delete every log (needs --yes)</source>
        <translation>supprimer tous les enregistrements (demande --yes)</translation>
    </message>
    <message>
        <source>list the serial ports (number, device, friendly name)</source>
        <translation>lister les ports série (numéro, périphérique, nom convivial)</translation>
    </message>
    <message>
        <source>One line per port, tab-separated, as the connection dialog lists them:
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</source>
        <translation>Une ligne par port, séparée par des tabulations, comme les liste le dialogue de connexion :
  COM65	/dev/ttyACM0	HTM4100 (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>list the Vorla instruments in Bluetooth range (address, name, type)</source>
        <translation>lister les instruments de mesure Vorla à portée Bluetooth (adresse, nom, type)</translation>
    </message>
    <message>
        <source>A classic inquiry as the wireless monitor runs it; lists the devices whose name holds the family&apos;s name (HTM4400, RXD700M), one line each, tab-separated.</source>
        <translation>Une recherche classique comme la fait le moniteur sans fil ; liste les appareils dont le nom contient celui de la famille (HTM4400, RXD700M), une ligne chacun, séparée par des tabulations.</translation>
    </message>
    <message>
        <source>length of the inquiry (default 6)</source>
        <translation>durée de la recherche (par défaut 6)</translation>
    </message>
    <message>
        <source>only this family</source>
        <translation>seulement cette famille</translation>
    </message>
    <message>
        <source>--include: &quot;%1&quot; is not one of adjustment, tag</source>
        <translation>--include : « %1 » n&apos;est ni adjustment ni tag</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1 : écrit (%2)</translation>
    </message>
    <message>
        <source>%1: would be written (%2 -&gt; %3)</source>
        <translation>%1 : serait écrit (%2 -&gt; %3)</translation>
    </message>
    <message>
        <source>%1 of %2 settings of the profile do not hold on the instrument</source>
        <translation>%1 des %2 réglages du profil ne sont pas en vigueur sur l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>profile: save, diff or apply, then FILE</source>
        <translation>profile : save, diff ou apply, puis FILE</translation>
    </message>
    <message>
        <source>--include is for profile save</source>
        <translation>--include sert à profile save</translation>
    </message>
    <message>
        <source>--dry-run is for profile apply</source>
        <translation>--dry-run sert à profile apply</translation>
    </message>
    <message>
        <source>--json is for profile diff and apply</source>
        <translation>--json sert à profile diff et apply</translation>
    </message>
    <message>
        <source>the instrument&apos;s settings saved to a file, compared with it, written from it</source>
        <translation>les réglages de l&apos;instrument de mesure enregistrés dans un fichier, comparés à lui, écrits depuis lui</translation>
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
        <translation>« profile save FILE » lit chaque réglage de l&apos;instrument de mesure que contient un profil (unités, alarmes,
enregistreur, arrêt automatique, langue …; jamais les PIN, le numéro de série, la date ni l&apos;heure) dans le
fichier JSON FILE ; --include y ajoute l&apos;ajustage du capteur (décalage, échelle) et le repère, propres à un
seul instrument. Son enregistrement d&apos;origine nomme le numéro de série et le micrologiciel de l&apos;instrument,
l&apos;heure de l&apos;enregistrement et la version du programme ; il n&apos;est jamais écrit. « profile diff FILE » liste
les réglages où l&apos;instrument diffère du profil (rien s&apos;il correspond). « profile apply FILE » écrit ces
réglages dans l&apos;ordre dont l&apos;instrument a besoin (les unités avant les valeurs données dans celles-ci), relit
chacun et liste ce qu&apos;il a fait ; --dry-run liste seulement ce qu&apos;il écrirait. Tout le profil est vérifié
avant tout envoi : un profil d&apos;une autre famille ou d&apos;un autre modèle, ou d&apos;un format plus récent, est refusé ;
un réglage que l&apos;instrument ne peut pas prendre (une unité qu&apos;il n&apos;offre pas, une clé inconnue) est nommé et
ignoré. Code de sortie de apply : 0 si chaque réglage du profil est en vigueur ensuite, 1 si l&apos;un d&apos;eux a
été refusé, ignoré ou n&apos;a pas pu être relu.</translation>
    </message>
    <message>
        <source>save: also adjustment and/or tag (comma-separated)</source>
        <translation>save : aussi l&apos;ajustage et/ou le repère (séparés par des virgules)</translation>
    </message>
    <message>
        <source>apply: send nothing, list what would be written</source>
        <translation>apply : ne rien envoyer, lister ce qui serait écrit</translation>
    </message>
    <message>
        <source>diff, apply: one JSON array instead of lines of text</source>
        <translation>diff, apply : un tableau JSON au lieu de lignes de texte</translation>
    </message>
    <message>
        <source>Settings:
</source>
        <translation>Réglages :
</translation>
    </message>
    <message>
        <source>read one setting of the instrument</source>
        <translation>lire un réglage de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>change one setting of the instrument and show what it holds then</source>
        <translation>modifier un réglage de l&apos;instrument de mesure et afficher ce qu&apos;il contient ensuite</translation>
    </message>
    <message>
        <source>
Values are the display texts of the configuration window (&quot;psi&quot;, &quot;15min&quot;); numbers with a point.</source>
        <translation>
Les valeurs sont les textes affichés par la fenêtre de configuration (« psi », « 15min ») ; nombres avec un point.</translation>
    </message>
    <message>
        <source>--decimal: &quot;%1&quot; is not one character</source>
        <translation>--decimal : « %1 » n&apos;est pas un seul caractère</translation>
    </message>
    <message>
        <source>--time-format and --date-format need a pattern</source>
        <translation>--time-format et --date-format demandent un motif</translation>
    </message>
    <message>
        <source>--encoding: &quot;%1&quot; is none of ansi, utf-8-bom</source>
        <translation>--encoding : « %1 » n&apos;est ni ansi ni utf-8-bom</translation>
    </message>
    <message>
        <source>--xlsx names a file (a workbook does not go to standard output)</source>
        <translation>--xlsx nomme un fichier (un classeur ne va pas sur la sortie standard)</translation>
    </message>
    <message>
        <source>leave error readings empty (default: the value the instrument stored, mostly 0)</source>
        <translation>laisser vides les lectures en erreur (par défaut : la valeur enregistrée par l&apos;instrument de mesure, le plus souvent 0)</translation>
    </message>
    <message>
        <source>decimal separator (default: the locale&apos;s)</source>
        <translation>séparateur décimal (par défaut : celui des paramètres régionaux)</translation>
    </message>
    <message>
        <source>column separator, any text (default &quot;;&quot;)</source>
        <translation>séparateur de colonnes, n&apos;importe quel texte (par défaut « ; »)</translation>
    </message>
    <message>
        <source>time pattern (default hh:mm:ss.zzz)</source>
        <translation>motif de l&apos;heure (par défaut hh:mm:ss.zzz)</translation>
    </message>
    <message>
        <source>date pattern (default: the locale&apos;s)</source>
        <translation>motif de la date (par défaut : celui des paramètres régionaux)</translation>
    </message>
    <message>
        <source>ansi (the locale&apos;s code page, the default) or utf-8-bom (UTF-8 with byte-order mark)</source>
        <translation>ansi (la page de codes régionale, par défaut) ou utf-8-bom (UTF-8 avec indicateur d&apos;ordre des octets)</translation>
    </message>
    <message>
        <source>time stamps with a date as ISO 8601 with the computer&apos;s offset (2026-03-03T08:00:00.000+01:00)</source>
        <translation>horodatages avec date en ISO 8601 avec le décalage de l&apos;ordinateur (2026-03-03T08:00:00.000+01:00)</translation>
    </message>
    <message>
        <source>the CSV</source>
        <translation>le CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Log name</source>
        <translation>Nom de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Intervalle (s)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Measurand</source>
        <translation>Mesurande</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Unité de pression</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Valeur de tare</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unité utilisateur</translation>
    </message>
    <message>
        <source>log %1 does not exist: the instrument holds %2 log(s)</source>
        <translation>l&apos;enregistrement %1 n&apos;existe pas : l&apos;instrument de mesure en contient %2</translation>
    </message>
    <message>
        <source>Archive id</source>
        <translation>Identifiant d&apos;archive</translation>
    </message>
    <message>
        <source>with --all, --csv and --xlsx name an existing folder (&quot;%1&quot; is none)</source>
        <translation>avec --all, --csv et --xlsx nomment un dossier existant (« %1 » n&apos;en est pas un)</translation>
    </message>
    <message>
        <source>download: missing argument (download N, or --all)</source>
        <translation>download : argument manquant (download N, ou --all)</translation>
    </message>
    <message>
        <source>--all downloads every log: give no log number</source>
        <translation>--all télécharge chaque enregistrement : ne donnez pas de numéro d&apos;enregistrement</translation>
    </message>
    <message>
        <source>log number</source>
        <translation>numéro d&apos;enregistrement</translation>
    </message>
    <message>
        <source>download log N: its header, and its values as the CSV export writes them</source>
        <translation>télécharger l&apos;enregistrement N : son en-tête, et ses valeurs comme les écrit l&apos;exportation CSV</translation>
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
        <translation>L&apos;en-tête va sur la sortie standard, les valeurs dans le fichier CSV (--csv FILE ; « - » n&apos;écrit que le CSV
sur la sortie standard ; sans --csv il suit l&apos;en-tête). Le fichier est l&apos;exportation CSV de la page de
l&apos;enregistreur : les mêmes valeurs par défaut que son dialogue d&apos;exportation (séparateur décimal et motif de
date régionaux, « ; », hh:mm:ss.zzz). Il est écrit en entier ou pas du tout. Avec --all, chaque
enregistrement va dans un fichier à lui, « Log N.csv », dans le dossier que nomme --csv (par défaut : le
dossier courant).
--xlsx écrit l&apos;enregistrement sous forme de classeur à côté du CSV (ou à sa place) : les heures en cellules
date-heure, les valeurs en nombres avec leurs unités dans les titres, les lectures en erreur en cellules
vides avec une note, et une feuille « Log » avec l&apos;en-tête, l&apos;instrument de mesure et la somme de contrôle
de l&apos;enregistrement ; avec --all, --xlsx nomme le dossier des classeurs « Log N.xlsx ».
Chaque enregistrement complet est d&apos;abord conservé dans l&apos;archive des enregistrements (voir « archive » ;
--no-archive l&apos;omet) ; une archive qui ne peut pas être écrite est signalée sur la sortie d&apos;erreur standard
et le téléchargement continue.</translation>
    </message>
    <message>
        <source>write the values to this CSV file</source>
        <translation>écrire les valeurs dans ce fichier CSV</translation>
    </message>
    <message>
        <source>write the log to this workbook (.xlsx)</source>
        <translation>écrire l&apos;enregistrement dans ce classeur (.xlsx)</translation>
    </message>
    <message>
        <source>download every log, one file each</source>
        <translation>télécharger chaque enregistrement, un fichier chacun</translation>
    </message>
    <message>
        <source>do not store the log in the log archive</source>
        <translation>ne pas conserver l&apos;enregistrement dans l&apos;archive des enregistrements</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration (seconds, or a number with s, m or h)</source>
        <translation>%1 : « %2 » n&apos;est pas une durée (secondes, ou un nombre avec s, m ou h)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range</source>
        <translation>%1 : « %2 » est hors plage</translation>
    </message>
    <message>
        <source>--interval: at least %1 s</source>
        <translation>--interval : au moins %1 s</translation>
    </message>
    <message>
        <source>watch records into one file: --csv or --xlsx</source>
        <translation>watch enregistre dans un seul fichier : --csv ou --xlsx</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the recording ends, the readings go on</source>
        <translation>velk-qvt-cli : %1 ; l&apos;acquisition s&apos;arrête, les lectures continuent</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the readings are not stored in the log archive</source>
        <translation>velk-qvt-cli : %1 ; les lectures ne sont pas conservées dans l&apos;archive des enregistrements</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; asking again every %2 s</source>
        <translation>velk-qvt-cli : %1 ; nouvelle demande toutes les %2 s</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 answers again</source>
        <translation>velk-qvt-cli : %1 répond de nouveau</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 values, %2 without answer</source>
        <translation>velk-qvt-cli : %1 valeurs, %2 sans réponse</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as ID %1</source>
        <translation>velk-qvt-cli : conservé dans l&apos;archive des enregistrements sous l&apos;ID %1</translation>
    </message>
    <message>
        <source>the recording &quot;%1&quot; ended early</source>
        <translation>l&apos;acquisition « %1 » s&apos;est terminée trop tôt</translation>
    </message>
    <message>
        <source>the readings were not all stored in the log archive</source>
        <translation>les lectures n&apos;ont pas toutes été conservées dans l&apos;archive des enregistrements</translation>
    </message>
    <message>
        <source>give one --family for every --address (or one for all)</source>
        <translation>donnez un --family pour chaque --address (ou un pour tous)</translation>
    </message>
    <message>
        <source>give one --accept-pairing for every --address (or one for all)</source>
        <translation>donnez un --accept-pairing pour chaque --address (ou un pour tous)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>watch of several instruments records into a file, not standard output</source>
        <translation>watch de plusieurs instruments de mesure enregistre dans un fichier, pas sur la sortie standard</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 connected on %2%3</source>
        <translation>velk-qvt-cli : %1 connecté sur %2%3</translation>
    </message>
    <message>
        <source> (its clock %1 s off)</source>
        <translation> (son horloge décalée de %1 s)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 silent: %2</source>
        <translation>velk-qvt-cli : %1 muet : %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 away (%2); connecting again</source>
        <translation>velk-qvt-cli : %1 perdu (%2) ; nouvelle connexion</translation>
    </message>
    <message>
        <source>%1: %2 values, %3 without answer</source>
        <translation>%1 : %2 valeurs, %3 sans réponse</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1 rows; %2</source>
        <translation>velk-qvt-cli : %1 lignes ; %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: stored in the log archive as the set &quot;%1&quot;, ID %2</source>
        <translation>velk-qvt-cli : conservé dans l&apos;archive des enregistrements comme l&apos;ensemble « %1 », ID %2</translation>
    </message>
    <message>
        <source>show the live values as they come (and record them)</source>
        <translation>afficher les valeurs en direct à leur arrivée (et les enregistrer)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s, at least 0.1 s)</source>
        <translation>temps entre les lectures (par défaut 0.5 s, au moins 0.1 s)</translation>
    </message>
    <message>
        <source>end after this time (default: until Ctrl+C)</source>
        <translation>s&apos;arrêter après ce temps (par défaut : jusqu&apos;à Ctrl+C)</translation>
    </message>
    <message>
        <source>record the readings as a CSV file (&quot;-&quot;: standard output)</source>
        <translation>enregistrer les lectures dans un fichier CSV (« - » : sortie standard)</translation>
    </message>
    <message>
        <source>record the readings as a workbook (.xlsx), complete when the run ends</source>
        <translation>enregistrer les lectures dans un classeur (.xlsx), complet à la fin</translation>
    </message>
    <message>
        <source>one JSON object per line instead of text</source>
        <translation>un objet JSON par ligne au lieu de texte</translation>
    </message>
    <message>
        <source>store the readings in the log archive as a recording</source>
        <translation>conserver les lectures dans l&apos;archive des enregistrements comme acquisition</translation>
    </message>
    <message>
        <source>register %1: &quot;%2&quot; is no %3</source>
        <translation>register %1 : « %2 » n&apos;est pas %3</translation>
    </message>
    <message>
        <source>--date: &quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>--date : « %1 » n&apos;est pas une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Point	Site	Object	Name	Kind	Tag	Charge kg	Added kg	Recovered kg</source>
        <translation>Point	Site	Objet	Nom	Type	Repère	Charge kg	Complété kg	Récupéré kg</translation>
    </message>
    <message>
        <source>measuring point</source>
        <translation>point de mesure</translation>
    </message>
    <message>
        <source>the register holds no measuring point %1</source>
        <translation>le registre ne contient pas de point de mesure %1</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Nominal charge</source>
        <translation>Charge nominale</translation>
    </message>
    <message>
        <source>Rated density</source>
        <translation>Densité de remplissage assignée</translation>
    </message>
    <message>
        <source>Alarm density</source>
        <translation>Densité d&apos;alarme</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Complété</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Récupéré</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Date d&apos;alarme</translation>
    </message>
    <message>
        <source>not in sight</source>
        <translation>pas en vue</translation>
    </message>
    <message>
        <source>Entry	Date	Kind	kg	Cylinder	Company	Certificate	State</source>
        <translation>Entrée	Date	Type	kg	Bouteille	Entreprise	Certificat	État</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimée</translation>
    </message>
    <message>
        <source>corrected by %1</source>
        <translation>corrigée par %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>--leaking and --tight: one or the other</source>
        <translation>--leaking et --tight : l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no entry of the archive</source>
        <translation>--%1 : « %2 » n&apos;est pas une entrée de l&apos;archive</translation>
    </message>
    <message>
        <source>register entry</source>
        <translation>entrée du registre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version de l&apos;entrée</translation>
    </message>
    <message>
        <source>the register holds no current %1 %2</source>
        <translation>le registre ne contient pas de %1 %2 en vigueur</translation>
    </message>
    <message>
        <source>register correct-point: the kind of a measuring point is not corrected; delete it and add the point anew</source>
        <translation>register correct-point : le type d&apos;un point de mesure ne se corrige pas ; supprimez-le et ajoutez le point à nouveau</translation>
    </message>
    <message>
        <source>the register holds no gas entry %1</source>
        <translation>le registre ne contient pas d&apos;entrée de gaz %1</translation>
    </message>
    <message>
        <source>the register holds no leak check %1</source>
        <translation>le registre ne contient pas d&apos;essai d&apos;étanchéité %1</translation>
    </message>
    <message>
        <source>register %1: --kg KG is needed</source>
        <translation>register %1 : --kg KG est nécessaire</translation>
    </message>
    <message>
        <source>archive id</source>
        <translation>identifiant d&apos;archive</translation>
    </message>
    <message>
        <source>log %1: its tag names no single measuring point; give POINT</source>
        <translation>enregistrement %1 : son repère ne désigne pas un seul point de mesure ; donnez POINT</translation>
    </message>
    <message>
        <source>register delete hides the entry for good: add --yes to go ahead</source>
        <translation>register delete masque l&apos;entrée définitivement : ajoutez --yes pour continuer</translation>
    </message>
    <message>
        <source>register delete: --reason TEXT is needed, the journal records why</source>
        <translation>register delete : --reason TEXT est nécessaire, le journal en consigne la raison</translation>
    </message>
    <message>
        <source>register: list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]</source>
        <translation>register : list, show POINT, add-site NAME, add-object SITE NAME, add-point OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check ENTRY, assign LOG [POINT], delete TABLE ID ou export [OBJECT...]</translation>
    </message>
    <message>
        <source>register export: --pdf FILE and/or --csv FILE (&quot;-&quot;: standard output)</source>
        <translation>register export : --pdf FILE et/ou --csv FILE (« - » : sortie standard)</translation>
    </message>
    <message>
        <source>the register holds no object %1</source>
        <translation>le registre ne contient pas d&apos;objet %1</translation>
    </message>
    <message>
        <source>the archive&apos;s journal differs from what it recorded: %1</source>
        <translation>le journal de l&apos;archive diffère de ce qu&apos;il a consigné : %1</translation>
    </message>
    <message>
        <source>the equipment register: sites, objects, measuring points, SF6 gas added and recovered, leak checks, and its record sheet for the authority</source>
        <translation>le registre des équipements : sites, objets, points de mesure, gaz SF6 complété et récupéré, essais d&apos;étanchéité, et son extrait du registre pour l&apos;autorité</translation>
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
        <translation>Le registre se trouve dans l&apos;archive des enregistrements : sites, objets (une travée, une conduite de gaz, un
tronçon de conduite d&apos;eau) et leurs points de mesure (un compartiment de gaz SF6 avec sa charge nominale en kg,
sa densité de remplissage assignée et sa densité d&apos;alarme en kg/m³ ; une conduite avec son volume et son
matériau). « add-gas » et « recover-gas » consignent une quantité de gaz (--kg, --date, --cylinder, --company,
--certificate), « leak-check » un essai (--date, --method, --leaking, --rate %/year, --density, --protocol ID,
--log ID), « assign LOG [POINT] » un enregistrement de l&apos;archive à son point (sans POINT : le point dont
l&apos;enregistrement porte le repère). Rien n&apos;est modifié sur place : « correct-site SITE », « correct-object
OBJECT », « correct-point POINT » (les numéros que donne « list »), « correct-gas ENTRY » et « correct-check
ENTRY » (les numéros d&apos;entrée que donne « show ») avec --reason TEXT écrivent une nouvelle version qui nomme
celle qu&apos;elle corrige (--name et les options du type d&apos;entrée ; les options non données gardent leur valeur),
« delete TABLE ID --yes --reason TEXT » masque une entrée (tables sites, objects, points, gas, leak_checks ;
dans les cinq ans aussi --within-retention) ; le journal consigne chaque acte. « show » donne les entrées d&apos;un
point, les totaux, la tendance du taux de fuite et le jour où il atteindrait sa densité d&apos;alarme.
« export [OBJECT...] --pdf FILE --csv FILE » écrit l&apos;extrait du registre des objets nommés (ou de tous) avec
la dernière entrée du journal et son SHA-256 à la fin. Les nombres acceptent « 0.2 » et « 0,2 » de même.</translation>
    </message>
    <message>
        <source>one JSON value instead of text</source>
        <translation>une valeur JSON au lieu de texte</translation>
    </message>
    <message>
        <source>correct-site, -object, -point: the new name</source>
        <translation>correct-site, -object, -point : le nouveau nom</translation>
    </message>
    <message>
        <source>add-site: the site&apos;s address</source>
        <translation>add-site : l&apos;adresse du site</translation>
    </message>
    <message>
        <source>add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)</source>
        <translation>add-object : bay, gas-line, water-main (bay) ; add-point : sf6 ou line (sf6)</translation>
    </message>
    <message>
        <source>add-point: the tag an instrument carries there</source>
        <translation>add-point : le repère que porte un instrument de mesure à cet endroit</translation>
    </message>
    <message>
        <source>add-point: the gas (SF6)</source>
        <translation>add-point : le gaz (SF6)</translation>
    </message>
    <message>
        <source>add-point: nominal charge</source>
        <translation>add-point : charge nominale</translation>
    </message>
    <message>
        <source>add-point: rated filling density</source>
        <translation>add-point : densité de remplissage assignée</translation>
    </message>
    <message>
        <source>add-point: density of the alarm level</source>
        <translation>add-point : densité du seuil d&apos;alarme</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s volume in litres</source>
        <translation>add-point : le volume d&apos;une conduite en litres</translation>
    </message>
    <message>
        <source>add-point: a line&apos;s material</source>
        <translation>add-point : le matériau d&apos;une conduite</translation>
    </message>
    <message>
        <source>add-gas, recover-gas, correct-gas: the quantity</source>
        <translation>add-gas, recover-gas, correct-gas : la quantité</translation>
    </message>
    <message>
        <source>the day of the work, YYYY-MM-DD (today)</source>
        <translation>le jour des travaux, YYYY-MM-DD (aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>the gas cylinder</source>
        <translation>la bouteille de gaz</translation>
    </message>
    <message>
        <source>the company that did the work</source>
        <translation>l&apos;entreprise qui a fait les travaux</translation>
    </message>
    <message>
        <source>the company&apos;s certificate</source>
        <translation>le certificat de l&apos;entreprise</translation>
    </message>
    <message>
        <source>leak-check: the method</source>
        <translation>leak-check : la méthode</translation>
    </message>
    <message>
        <source>leak-check: the result was a leak</source>
        <translation>leak-check : le résultat était une fuite</translation>
    </message>
    <message>
        <source>correct-check: the result was tight after all</source>
        <translation>correct-check : le résultat était étanche finalement</translation>
    </message>
    <message>
        <source>leak-check: leak rate, % of the charge a year</source>
        <translation>leak-check : taux de fuite, % de la charge par an</translation>
    </message>
    <message>
        <source>leak-check: density measured at 20 °C</source>
        <translation>leak-check : densité mesurée à 20 °C</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s protocol</source>
        <translation>leak-check : le rapport de l&apos;archive</translation>
    </message>
    <message>
        <source>leak-check: the archive&apos;s log</source>
        <translation>leak-check : l&apos;enregistrement de l&apos;archive</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>une note</translation>
    </message>
    <message>
        <source>correct-…, delete: why (required)</source>
        <translation>correct-…, delete : pourquoi (obligatoire)</translation>
    </message>
    <message>
        <source>delete: really delete (required)</source>
        <translation>delete : supprimer vraiment (obligatoire)</translation>
    </message>
    <message>
        <source>delete: confirm again for an entry less than five years old</source>
        <translation>delete : confirmer de nouveau pour une entrée de moins de cinq ans</translation>
    </message>
    <message>
        <source>export: the record sheet</source>
        <translation>export : l&apos;extrait du registre</translation>
    </message>
    <message>
        <source>export: the CSV file (&quot;-&quot;: standard output)</source>
        <translation>export : le fichier CSV (« - » : sortie standard)</translation>
    </message>
    <message>
        <source>export: language of the record sheet</source>
        <translation>export : langue de l&apos;extrait du registre</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither yyyy-mm-ddThh:mm:ss nor seconds from the log&apos;s start</source>
        <translation>--%1 : « %2 » n&apos;est ni yyyy-mm-ddThh:mm:ss ni des secondes depuis le début de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>--%1: this log counts its time from its start and has no dates; give seconds from the start</source>
        <translation>--%1 : cet enregistrement compte son temps depuis son début et n&apos;a pas de dates ; donnez des secondes depuis le début</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1% of the start pressure</source>
        <translation>--allowed-drop : au plus %1% de la pression de départ</translation>
    </message>
    <message>
        <source>--allowed-drop: at most %1 in the log&apos;s unit</source>
        <translation>--allowed-drop : au plus %1 dans l&apos;unité de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>--min-duration: at most %1 seconds</source>
        <translation>--min-duration : au plus %1 secondes</translation>
    </message>
    <message>
        <source>the archive holds no log with id %1</source>
        <translation>l&apos;archive ne contient pas d&apos;enregistrement d&apos;identifiant %1</translation>
    </message>
    <message>
        <source>is not evaluated</source>
        <translation>n&apos;est pas évalué</translation>
    </message>
    <message>
        <source>report: give the log number of the instrument</source>
        <translation>report : donnez le numéro d&apos;enregistrement de l&apos;instrument de mesure</translation>
    </message>
    <message>
        <source>report: give an archive ID, or DEVICE and a log number</source>
        <translation>report : donnez un identifiant d&apos;archive, ou DEVICE et un numéro d&apos;enregistrement</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf demande un nom de fichier</translation>
    </message>
    <message>
        <source>--table: the step is seconds, 0 or more</source>
        <translation>--table : le pas est en secondes, 0 ou plus</translation>
    </message>
    <message>
        <source>--csv needs a file name: the protocol names the file and its SHA-256</source>
        <translation>--csv demande un nom de fichier : le rapport nomme le fichier et son SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive id</source>
        <translation>« %1 » n&apos;est pas un identifiant d&apos;archive</translation>
    </message>
    <message>
        <source>the protocol lacks what the test program requires: %1</source>
        <translation>il manque au rapport ce qu&apos;exige le programme d&apos;essai : %1</translation>
    </message>
    <message>
        <source>Protocol id</source>
        <translation>Identifiant du rapport</translation>
    </message>
    <message>
        <source> (the same protocol made before, written again as kept)</source>
        <translation> (le même rapport fait auparavant, réécrit tel que conservé)</translation>
    </message>
    <message>
        <source>Replaces protocol</source>
        <translation>Remplace le rapport</translation>
    </message>
    <message>
        <source>CSV SHA-256</source>
        <translation>SHA-256 du CSV</translation>
    </message>
    <message>
        <source>evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a test program, as text, JSON or a PDF protocol</source>
        <translation>évaluer une période d&apos;essai d&apos;un enregistrement (essai de pression, taux de fuite SF6) ou la juger selon un programme d&apos;essai, en texte, JSON ou rapport d&apos;essai PDF</translation>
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
        <translation>L&apos;enregistrement est l&apos;identifiant d&apos;enregistrement de l&apos;archive, ou avec DEVICE l&apos;enregistrement LOG de
l&apos;instrument de mesure (d&apos;abord téléchargé et archivé). Sans --from et --to, tout l&apos;enregistrement est évalué. Les
heures sont yyyy-mm-ddThh:mm:ss ou des secondes depuis le début de l&apos;enregistrement. --allowed-drop donne son
verdict à l&apos;essai de pression : dans l&apos;unité de l&apos;enregistrement, ou avec « % » en pour cent de la valeur de départ.
Une hausse plus grande que son incertitude n&apos;est jamais réussie. L&apos;incertitude réunit la dispersion, le pas des
valeurs enregistrées et --accuracy (l&apos;erreur maximale de l&apos;instrument, ± dans l&apos;unité de l&apos;enregistrement). Le taux
de fuite SF6 de valeurs en pression relative est pris sur la pression absolue : relative plus --ambient (hPa, 1013.25).
Les grandeurs caractéristiques et le PDF sont dans --language, sinon dans la langue du programme (sinon celle du
système, sinon l&apos;anglais). Le PDF est écrit en entier ou pas du tout. --csv écrit à côté les valeurs de
l&apos;enregistrement, comme les écrit « download --csv », et le rapport imprime le SHA-256 de ce fichier (ce que
sha256sum imprime pour lui) et l&apos;entrée d&apos;archive de l&apos;enregistrement ; il n&apos;imprime aucune somme que personne ne
pourrait vérifier.
--program PROGRAM juge l&apos;enregistrement selon un programme d&apos;essai (« test list » les nomme) : ses entrées avec --set
NAME=VALUE, ses phases trouvées sur la courbe de pression (--phase-start N=T en déplace une), l&apos;instrument confronté
au programme avec --range, --resolution et --accuracy ; le code de sortie est le verdict : 0 réussi, 3 échoué,
4 indéterminé. Un PDF auquel manque un champ exigé par le programme n&apos;est pas écrit (code de sortie 2).
Le PDF d&apos;un enregistrement archivé est conservé dans l&apos;archive avec sa somme de contrôle : le même rapport refait est
le fichier conservé alors, octet pour octet ; un rapport qui dit autre chose (autre période, partie ou option) est
conservé comme nouvelle entrée qui remplace la précédente.</translation>
    </message>
    <message>
        <source>start of the test period</source>
        <translation>début de la période d&apos;essai</translation>
    </message>
    <message>
        <source>end of the test period</source>
        <translation>fin de la période d&apos;essai</translation>
    </message>
    <message>
        <source>allowed drop: in the log&apos;s unit, or X%</source>
        <translation>chute admissible : dans l&apos;unité de l&apos;enregistrement, ou X%</translation>
    </message>
    <message>
        <source>least test duration in seconds</source>
        <translation>durée d&apos;essai minimale en secondes</translation>
    </message>
    <message>
        <source>end pressure referred to the start temperature (absolute pressure only)</source>
        <translation>pression finale rapportée à la température de départ (pression absolue seulement)</translation>
    </message>
    <message>
        <source>SF6 leak rate limit, % per year (0.5)</source>
        <translation>limite du taux de fuite SF6, % par an (0.5)</translation>
    </message>
    <message>
        <source>the instrument&apos;s accuracy, ± in the log&apos;s unit</source>
        <translation>exactitude de l&apos;instrument de mesure, ± dans l&apos;unité de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>ambient pressure for SF6 gauge values, hPa (1013.25)</source>
        <translation>pression ambiante pour les valeurs SF6 en pression relative, hPa (1013.25)</translation>
    </message>
    <message>
        <source>language of the figures and the PDF</source>
        <translation>langue des grandeurs caractéristiques et du PDF</translation>
    </message>
    <message>
        <source>write the PDF protocol to FILE</source>
        <translation>écrire le rapport d&apos;essai PDF dans FILE</translation>
    </message>
    <message>
        <source>write the log&apos;s values to FILE beside the PDF; the PDF prints its SHA-256</source>
        <translation>écrire les valeurs de l&apos;enregistrement dans FILE à côté du PDF ; le PDF imprime son SHA-256</translation>
    </message>
    <message>
        <source>PDF: add the values of the period, one per S seconds</source>
        <translation>PDF : ajouter les valeurs de la période, une toutes les S secondes</translation>
    </message>
    <message>
        <source>the figures as one JSON object</source>
        <translation>les grandeurs caractéristiques en un objet JSON</translation>
    </message>
    <message>
        <source>end of the phase before</source>
        <translation>fin de la phase précédente</translation>
    </message>
    <message>
        <source>end of pressurisation</source>
        <translation>fin de la mise en pression</translation>
    </message>
    <message>
        <source>end of the release</source>
        <translation>fin de la baisse de pression</translation>
    </message>
    <message>
        <source>start of the log</source>
        <translation>début de l&apos;enregistrement</translation>
    </message>
    <message>
        <source> from the highest value</source>
        <translation> depuis la valeur la plus haute</translation>
    </message>
    <message>
        <source> % of the start</source>
        <translation> % du départ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>no drop beyond the resolution</source>
        <translation>aucune chute au-delà de la résolution</translation>
    </message>
    <message>
        <source>drop%1 at most %2%3</source>
        <translation>chute%1 au plus %2%3</translation>
    </message>
    <message>
        <source>drop%1 from %2 to %3%4</source>
        <translation>chute%1 de %2 à %3%4</translation>
    </message>
    <message>
        <source>leak rate at most %1 %/year</source>
        <translation>taux de fuite au plus %1 %/an</translation>
    </message>
    <message>
        <source>, a rise expected</source>
        <translation>, une hausse attendue</translation>
    </message>
    <message>
        <source>ID	Name	Rule book	Origin</source>
        <translation>ID	Nom	Référentiel	Origine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Référentiel</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Test type</source>
        <translation>Type d&apos;essai</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description du programme</translation>
    </message>
    <message>
        <source>the log&apos;s</source>
        <translation>celle de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>, text</source>
        <translation>, texte</translation>
    </message>
    <message>
        <source>, one of </source>
        <translation>, l&apos;un de </translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, de %1 à %2</translation>
    </message>
    <message>
        <source>, default %1</source>
        <translation>, par défaut %1</translation>
    </message>
    <message>
        <source>, default &quot;%1&quot;</source>
        <translation>, par défaut « %1 »</translation>
    </message>
    <message>
        <source>, required</source>
        <translation>, obligatoire</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Pression d&apos;essai</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>au plus </translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitude</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue de mesure</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>au moins </translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>Plus longue lacune</translation>
    </message>
    <message>
        <source>%1 (%2): %3 min from the %4</source>
        <translation>%1 (%2) : %3 min à partir de la %4</translation>
    </message>
    <message>
        <source>, where </source>
        <translation>, où </translation>
    </message>
    <message>
        <source>, release </source>
        <translation>, baisse de pression </translation>
    </message>
    <message>
        <source>, starting at </source>
        <translation>, à partir de </translation>
    </message>
    <message>
        <source> at least</source>
        <translation> au moins</translation>
    </message>
    <message>
        <source>; criterion: </source>
        <translation>; critère : </translation>
    </message>
    <message>
        <source>; where %1: %2 min more, then %3</source>
        <translation>; où %1 : %2 min de plus, puis %3</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Phase n° %1</translation>
    </message>
    <message>
        <source>Protocol requires</source>
        <translation>Le rapport exige</translation>
    </message>
    <message>
        <source>test: list, show PROGRAM, or run PROGRAM with DEVICE</source>
        <translation>test : list, show PROGRAM, ou run PROGRAM avec DEVICE</translation>
    </message>
    <message>
        <source>the test programs by the rule books: list them, show one, run one live</source>
        <translation>les programmes d&apos;essai selon les référentiels : les lister, en afficher un, en exécuter un en direct</translation>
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
        <translation>Un programme d&apos;essai est un fichier (JSON) : les entrées, phases et critères du référentiel, l&apos;instrument de
mesure qu&apos;il exige et les champs qu&apos;exige son rapport. Ceux livrés sont remplacés et complétés par des fichiers d&apos;un
dossier partagé (VELKQVT_TEST_PROGRAMS, sinon le dossier réglé dans le programme) et de
~/.local/share/velk-qvt/test-programs/, ceux de l&apos;utilisateur l&apos;emportant. Un fichier qui n&apos;est pas un programme
est ignoré et signalé sur la sortie d&apos;erreur standard avec sa ligne et sa colonne. « test show PROGRAM --json »
écrit le programme tel que son fichier le contient, pour le copier et le corriger. « report ... --program PROGRAM »
juge un enregistrement selon l&apos;un d&apos;eux.
« test run PROGRAM DEVICE --set NAME=VALUE ... » en exécute un en direct sur l&apos;instrument, deux lectures par
seconde : les entrées et l&apos;instrument (sa résolution, son exactitude et son étendue face au programme) sont d&apos;abord
vérifiés, un instrument inadapté est refusé avec la raison (code de sortie 1) ; la première phase commence là où la
pression est établie, chaque phase est jugée à sa fin et prolongée là où le programme le dit. Une lecture sans
réponse arrête l&apos;horloge de l&apos;essai jusqu&apos;à ce que l&apos;instrument réponde de nouveau ; une phase dont la lacune est
plus longue que ce que permet le programme est invalide. Les lectures et l&apos;essai (programme, entrées, phases,
verdict) sont conservés dans l&apos;archive des enregistrements comme acquisition à la fin de l&apos;essai ; Ctrl+C annule
l&apos;essai, conservé comme annulé. La progression va sur la sortie d&apos;erreur standard ; le résultat comme avec report
(--json : un objet JSON), --pdf écrit le rapport (conservé dans l&apos;archive). Code de sortie : 0 réussi, 3 échoué,
4 indéterminé ou annulé, 1 l&apos;instrument ou sa liaison a échoué, 2 mauvais usage.</translation>
    </message>
    <message>
        <source>list: one JSON array; show: the program&apos;s file</source>
        <translation>list : un tableau JSON ; show : le fichier du programme</translation>
    </message>
    <message>
        <source>language of the programs&apos; names</source>
        <translation>langue des noms des programmes</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)</source>
        <translation>--since : « %1 » n&apos;est pas une date (YYYY-MM-DD ou YYYY-MM-DDThh:mm:ss)</translation>
    </message>
    <message>
        <source>archive entry %1 holds more than the program ever writes (or nothing where it writes something) and is damaged; its texts are shown cut</source>
        <translation>l&apos;entrée d&apos;archive %1 contient plus que ce que le programme écrit jamais (ou rien là où il écrit quelque chose) et est endommagée ; ses textes sont affichés tronqués</translation>
    </message>
    <message>
        <source>archive %1: missing argument ID (see &quot;archive list&quot;)</source>
        <translation>archive %1 : argument ID manquant (voir « archive list »)</translation>
    </message>
    <message>
        <source>archive export: --csv FILE (or &quot;-&quot; for standard output) or --xlsx FILE is needed</source>
        <translation>archive export : --csv FILE (ou « - » pour la sortie standard) ou --xlsx FILE est nécessaire</translation>
    </message>
    <message>
        <source>archive export: a CSV file holds one log; several go into --xlsx FILE</source>
        <translation>archive export : un fichier CSV contient un enregistrement ; plusieurs vont dans --xlsx FILE</translation>
    </message>
    <message>
        <source>is not written as data</source>
        <translation>n&apos;est pas écrit comme données</translation>
    </message>
    <message>
        <source> (digest computed when the archive took the new format on)</source>
        <translation> (somme de contrôle calculée quand l&apos;archive a adopté le nouveau format)</translation>
    </message>
    <message>
        <source>the archive&apos;s journal is broken: %1</source>
        <translation>le journal de l&apos;archive est rompu : %1</translation>
    </message>
    <message>
        <source>%1 row(s) of the archive differ from what the journal recorded</source>
        <translation>%1 ligne(s) de l&apos;archive diffèrent de ce qu&apos;a consigné le journal</translation>
    </message>
    <message>
        <source>%1 of %2 log(s) differ from their digests or are missing</source>
        <translation>%1 enregistrement(s) sur %2 diffèrent de leur somme de contrôle ou manquent</translation>
    </message>
    <message>
        <source>archive delete hides the log from every list for good: add --yes to go ahead</source>
        <translation>archive delete masque l&apos;enregistrement de toutes les listes définitivement : ajoutez --yes pour continuer</translation>
    </message>
    <message>
        <source>archive delete: --reason TEXT is needed, the journal records why</source>
        <translation>archive delete : --reason TEXT est nécessaire, le journal en consigne la raison</translation>
    </message>
    <message>
        <source>log %1 was stored less than %2 years ago and is kept for the authority: add --within-retention as well to delete it all the same</source>
        <translation>l&apos;enregistrement %1 a été conservé il y a moins de %2 ans et est gardé pour l&apos;autorité : ajoutez aussi --within-retention pour le supprimer quand même</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1 : ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>--unit: &quot;%1&quot; is no unit of pressure, SF6 or density the program knows</source>
        <translation>--unit : « %1 » n&apos;est pas une unité de pression, SF6 ou densité que le programme connaît</translation>
    </message>
    <message>
        <source>--model and --serial: at most 100 characters</source>
        <translation>--model et --serial : au plus 100 caractères</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Conservé</translation>
    </message>
    <message>
        <source>before (the same values)</source>
        <translation>auparavant (les mêmes valeurs)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>the downloaded logs and recordings kept in the log archive: list, export as CSV, verify, delete, import a file</source>
        <translation>les enregistrements téléchargés et les acquisitions conservés dans l&apos;archive des enregistrements : lister, exporter en CSV, vérifier, supprimer, importer un fichier</translation>
    </message>
    <message>
        <source>list: only logs of this serial number; import: the logger&apos;s serial number</source>
        <translation>list : seulement les enregistrements de ce numéro de série ; import : le numéro de série de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>list: only logs downloaded since DATE</source>
        <translation>list : seulement les enregistrements téléchargés depuis DATE</translation>
    </message>
    <message>
        <source>export: the workbook (.xlsx)</source>
        <translation>export : le classeur (.xlsx)</translation>
    </message>
    <message>
        <source>delete: why, as the journal records it (required)</source>
        <translation>delete : pourquoi, tel que le journal le consigne (obligatoire)</translation>
    </message>
    <message>
        <source>delete: confirm again for a log stored less than five years ago</source>
        <translation>delete : confirmer de nouveau pour un enregistrement conservé il y a moins de cinq ans</translation>
    </message>
    <message>
        <source>import: the pressure unit (else the header&apos;s)</source>
        <translation>import : l&apos;unité de pression (sinon celle de l&apos;en-tête)</translation>
    </message>
    <message>
        <source>import: °C, °F or K (else the header&apos;s, else °C)</source>
        <translation>import : °C, °F ou K (sinon celle de l&apos;en-tête, sinon °C)</translation>
    </message>
    <message>
        <source>import: the logger&apos;s model (Import)</source>
        <translation>import : le modèle de l&apos;enregistreur (Import)</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s range and accuracy are not known: %1</source>
        <translation>velk-qvt-cli : l&apos;étendue de mesure et l&apos;exactitude de l&apos;instrument ne sont pas connues : %1</translation>
    </message>
    <message>
        <source>waiting for the pressure: %1</source>
        <translation>attente de la pression : %1</translation>
    </message>
    <message>
        <source>phase %1/%2 %3%4: %5 to go</source>
        <translation>phase %1/%2 %3%4 : encore %5</translation>
    </message>
    <message>
        <source> (extended %1 times)</source>
        <translation> (prolongée %1 fois)</translation>
    </message>
    <message>
        <source> (no answer: the clock stands still)</source>
        <translation> (pas de réponse : l&apos;horloge est arrêtée)</translation>
    </message>
    <message>
        <source>%1 gives no pressure: %2</source>
        <translation>%1 ne donne pas de pression : %2</translation>
    </message>
    <message>
        <source>velk-qvt-cli: %1; the test&apos;s clock stands still until %2 answers again</source>
        <translation>velk-qvt-cli : %1 ; l&apos;horloge de l&apos;essai est arrêtée jusqu&apos;à ce que %2 réponde de nouveau</translation>
    </message>
    <message>
        <source>%1 changed its unit from %2 to %3 during the test</source>
        <translation>%1 a changé son unité de %2 à %3 pendant l&apos;essai</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the test was cancelled</source>
        <translation>velk-qvt-cli : l&apos;essai a été annulé</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the stored recording cannot be read back: %1</source>
        <translation>velk-qvt-cli : l&apos;acquisition conservée ne peut pas être relue : %1</translation>
    </message>
    <message>
        <source>run: an input of the program (repeat for each; &quot;test show PROGRAM&quot; names them)</source>
        <translation>run : une entrée du programme (répéter pour chacune ; « test show PROGRAM » les nomme)</translation>
    </message>
    <message>
        <source>run: write the PDF protocol to FILE</source>
        <translation>run : écrire le rapport d&apos;essai PDF dans FILE</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no limit (a number, or a percentage of the span)</source>
        <translation>%1 : « %2 » n&apos;est pas une limite (un nombre, ou un pourcentage de l&apos;étendue)</translation>
    </message>
    <message>
        <source>the adjustment is write-protected: give its PIN with --pin</source>
        <translation>l&apos;ajustage est protégé en écriture : donnez son PIN avec --pin</translation>
    </message>
    <message>
        <source>calibrate needs --sequence A|B|C|basic|FILE</source>
        <translation>calibrate demande --sequence A|B|C|basic|FILE</translation>
    </message>
    <message>
        <source>--sequence: &quot;%1&quot; is neither a sequence (%2) nor a file</source>
        <translation>--sequence : « %1 » n&apos;est ni une séquence (%2) ni un fichier</translation>
    </message>
    <message>
        <source>A, B, C, basic or the id of one in %1</source>
        <translation>A, B, C, basic ou l&apos;identifiant d&apos;une séquence de %1</translation>
    </message>
    <message>
        <source>calibrate needs the reference: --reference DEVICE or --manual</source>
        <translation>calibrate demande la référence : --reference DEVICE ou --manual</translation>
    </message>
    <message>
        <source>--manual: give the reference once with --reference-type, --reference-serial, --reference-certificate and --reference-uncertainty (then they are remembered)</source>
        <translation>--manual : donnez la référence une fois avec --reference-type, --reference-serial, --reference-certificate et --reference-uncertainty (elles sont ensuite mémorisées)</translation>
    </message>
    <message>
        <source>--interval: 0.1 to 60 s</source>
        <translation>--interval : de 0.1 à 60 s</translation>
    </message>
    <message>
        <source>--stable-seconds: 0 to 600</source>
        <translation>--stable-seconds : de 0 à 600</translation>
    </message>
    <message>
        <source>%1 %2 tells no range to check (%3 to %4 %5)</source>
        <translation>%1 %2 n&apos;indique aucune plage à vérifier (%3 à %4 %5)</translation>
    </message>
    <message>
        <source>the instrument tells no accuracy: give --tolerance</source>
        <translation>l&apos;instrument de mesure n&apos;indique pas d&apos;exactitude : donnez --tolerance</translation>
    </message>
    <message>
        <source>--tolerance: more than 0</source>
        <translation>--tolerance : plus de 0</translation>
    </message>
    <message>
        <source>%1 did not end within a day</source>
        <translation>%1 ne s&apos;est pas terminé en un jour</translation>
    </message>
    <message>
        <source>reference value in %1: </source>
        <translation>valeur de référence en %1 : </translation>
    </message>
    <message>
        <source>reference value</source>
        <translation>valeur de référence</translation>
    </message>
    <message>
        <source>the readings give no line to adjust by</source>
        <translation>les lectures ne donnent pas de droite pour l&apos;ajustage</translation>
    </message>
    <message>
        <source>Write the adjustment to %1 %2: offset %3 -&gt; %4 %5, span %6 -&gt; %7? [y/N] </source>
        <translation>Écrire l&apos;ajustage dans %1 %2 : décalage %3 -&gt; %4 %5, échelle %6 -&gt; %7 ? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>non confirmé</translation>
    </message>
    <message>
        <source>the adjustment was not written</source>
        <translation>l&apos;ajustage n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>written: offset %1 %2, span %3</source>
        <translation>écrit : décalage %1 %2, échelle %3</translation>
    </message>
    <message>
        <source>point [%1]	reference	instrument	error up	error down	% span	hysteresis	repeatability	U (k=2)	verdict</source>
        <translation>point [%1]	référence	instrument en essai	écart montée	écart descente	% étendue	hystérésis	répétabilité	U (k=2)	verdict</translation>
    </message>
    <message>
        <source>tolerance	±%1 %2 (%3)</source>
        <translation>tolérance	±%1 %2 (%3)</translation>
    </message>
    <message>
        <source>reason	%1</source>
        <translation>raison	%1</translation>
    </message>
    <message>
        <source>least squares	gain %1, offset %2 %3; would leave at most %4 %3</source>
        <translation>moindres carrés	gain %1, décalage %2 %3 ; laisserait au plus %4 %3</translation>
    </message>
    <message>
        <source>the log archive is switched off</source>
        <translation>l&apos;archive des enregistrements est désactivée</translation>
    </message>
    <message>
        <source>the archive keeps no calibration %1</source>
        <translation>l&apos;archive ne conserve pas d&apos;étalonnage %1</translation>
    </message>
    <message>
        <source>calibration %1 no longer is what was kept (its record or certificate changed)</source>
        <translation>l&apos;étalonnage %1 n&apos;est plus ce qui a été conservé (sa donnée ou son certificat a changé)</translation>
    </message>
    <message>
        <source>calibrations list takes no further word</source>
        <translation>calibrations list ne prend pas d&apos;autre mot</translation>
    </message>
    <message>
        <source>	drift %1</source>
        <translation>	dérive %1</translation>
    </message>
    <message>
        <source>%1	%2 %3	%4	%5	%6	as found %7%8	next due %9%10</source>
        <translation>%1	%2 %3	%4	%5	%6	à réception %7%8	prochain %9%10</translation>
    </message>
    <message>
        <source>, adjusted</source>
        <translation>, ajusté</translation>
    </message>
    <message>
        <source> (overdue)</source>
        <translation> (en retard)</translation>
    </message>
    <message>
        <source>calibration %1 wrote no adjustment</source>
        <translation>l&apos;étalonnage %1 n&apos;a écrit aucun ajustage</translation>
    </message>
    <message>
        <source>calibration %1 is of %2 %3, not of %4 %5</source>
        <translation>l&apos;étalonnage %1 concerne %2 %3, pas %4 %5</translation>
    </message>
    <message>
        <source>the check kept its offset in %1, which is no pressure unit</source>
        <translation>la vérification a conservé son décalage en %1, qui n&apos;est pas une unité de pression</translation>
    </message>
    <message>
        <source>Write back the adjustment of %1 %2 before calibration %3: offset %4 -&gt; %5 %6, span %7 -&gt; %8? [y/N] </source>
        <translation>Réécrire l&apos;ajustage de %1 %2 d&apos;avant l&apos;étalonnage %3 : décalage %4 -&gt; %5 %6, échelle %7 -&gt; %8 ? [y/N] </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>offset %1 %2, span %3</source>
        <translation>décalage %1 %2, échelle %3</translation>
    </message>
    <message>
        <source>calibrations: list, history SERIAL, certificate ID FILE or undo ID</source>
        <translation>calibrations : list, history SERIAL, certificate ID FILE ou undo ID</translation>
    </message>
    <message>
        <source>check the instrument against a reference (as found, adjust, as left)</source>
        <translation>vérifier l&apos;instrument de mesure par rapport à une référence (à réception, ajustage, après ajustage)</translation>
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
        <translation>Exécute une séquence d&apos;étalonnage (--sequence A, B, C du DKD-R 6-1, basic de l&apos;EURAMET cg-17, l&apos;identifiant
d&apos;une séquence de ~/.local/share/velk-qvt/calibration-sequences/ ou un fichier de séquence) sur l&apos;étendue de
mesure de l&apos;instrument : la sortie d&apos;erreur standard dit quelle pression régler ; chaque point est lu dès que
les deux valeurs sont stables (la règle est indiquée) et maintenu pendant la durée de la séquence. La référence
est un second instrument de mesure (--reference N : le numéro de port d&apos;un Tesmo, vorla:ADDRESS ou
vorlasf6:ADDRESS), ou ses valeurs sont saisies à chaque point (--manual ; son type, son numéro de série, son
certificat et son incertitude donnés une fois sont mémorisés). Par point : écart, écart en % de l&apos;étendue,
hystérésis, répétabilité et incertitude élargie (k = 2), jugés par rapport à la tolérance (l&apos;exactitude de
l&apos;instrument, ou --tolerance : une valeur dans son unité ou N% de l&apos;étendue) par acceptation simple ou
--guard-band. --adjust calcule le décalage et l&apos;échelle qui minimisent les écarts (moindres carrés), demande
avant de les écrire (--pin pour un ajustage protégé en écriture), puis refait la vérification après ajustage.
Le résultat est conservé dans l&apos;archive des enregistrements avec ses lectures, dont l&apos;ancien ajustage.
Code de sortie : 0 réussi, 3 échoué, 4 indéterminé ou annulé, 1 instrument ou liaison, 2 usage.</translation>
    </message>
    <message>
        <source>the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS</source>
        <translation>l&apos;instrument de référence : PORT, vorla:ADDRESS ou vorlasf6:ADDRESS</translation>
    </message>
    <message>
        <source>the reference&apos;s values are typed in at each point</source>
        <translation>les valeurs de la référence sont saisies à chaque point</translation>
    </message>
    <message>
        <source>A, B, C, basic, a sequence&apos;s id or a file</source>
        <translation>A, B, C, basic, l&apos;identifiant d&apos;une séquence ou un fichier</translation>
    </message>
    <message>
        <source>the largest error allowed: a value, or N% of the span</source>
        <translation>le plus grand écart admis : une valeur, ou N% de l&apos;étendue</translation>
    </message>
    <message>
        <source>the instrument&apos;s display step (default from its range)</source>
        <translation>le pas d&apos;affichage de l&apos;instrument de mesure (par défaut d&apos;après son étendue)</translation>
    </message>
    <message>
        <source>decide with a guard band of the uncertainty</source>
        <translation>décider avec une bande de garde de l&apos;incertitude</translation>
    </message>
    <message>
        <source>--manual: the reference&apos;s type</source>
        <translation>--manual : le type de la référence</translation>
    </message>
    <message>
        <source>--manual: its serial number</source>
        <translation>--manual : son numéro de série</translation>
    </message>
    <message>
        <source>its calibration certificate</source>
        <translation>son certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>its expanded uncertainty (k = 2): a value, or N% of the span</source>
        <translation>son incertitude élargie (k = 2) : une valeur, ou N% de l&apos;étendue</translation>
    </message>
    <message>
        <source>how long the values must be stable (default 10)</source>
        <translation>combien de temps les valeurs doivent être stables (par défaut 10)</translation>
    </message>
    <message>
        <source>time between readings (default 0.5 s)</source>
        <translation>temps entre les lectures (par défaut 0.5 s)</translation>
    </message>
    <message>
        <source>offer the adjustment, then check as left</source>
        <translation>proposer l&apos;ajustage, puis vérifier après ajustage</translation>
    </message>
    <message>
        <source>the PIN of a write-protected adjustment</source>
        <translation>le PIN d&apos;un ajustage protégé en écriture</translation>
    </message>
    <message>
        <source>the customer the certificate names</source>
        <translation>le client que nomme le certificat</translation>
    </message>
    <message>
        <source>the company that does the check</source>
        <translation>l&apos;entreprise qui fait la vérification</translation>
    </message>
    <message>
        <source>write the certificate (PDF)</source>
        <translation>écrire le certificat (PDF)</translation>
    </message>
    <message>
        <source>days until the next check is due (default 365)</source>
        <translation>jours jusqu&apos;à la prochaine vérification (par défaut 365)</translation>
    </message>
    <message>
        <source>the certificate&apos;s language (default: the program&apos;s)</source>
        <translation>la langue du certificat (par défaut : celle du programme)</translation>
    </message>
    <message>
        <source>the result as JSON</source>
        <translation>le résultat en JSON</translation>
    </message>
    <message>
        <source>the calibration checks the archive keeps, and when the next are due</source>
        <translation>les vérifications d&apos;étalonnage que conserve l&apos;archive, et quand les prochaines sont dues</translation>
    </message>
    <message>
        <source>list: every instrument&apos;s latest check, the next due first (&quot;overdue&quot; past its day). history SERIAL: the
checks of one instrument, oldest first, with the drift of the largest error as found from check to check.
certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and
span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected
adjustment); the journal records it.</source>
        <translation>list : la dernière vérification de chaque instrument de mesure, la prochaine échéance d&apos;abord (« en retard »
après son jour). history SERIAL : les vérifications d&apos;un instrument, la plus ancienne d&apos;abord, avec la dérive du
plus grand écart à réception d&apos;une vérification à l&apos;autre. certificate ID FILE : le certificat tel qu&apos;il a été
conservé. undo ID (avec DEVICE) : réécrit le décalage et l&apos;échelle qu&apos;avait l&apos;instrument avant que la
vérification ID l&apos;ajuste, après une question (--pin pour un ajustage protégé en écriture) ; le journal le consigne.</translation>
    </message>
    <message>
        <source>undo: the PIN of a write-protected adjustment</source>
        <translation>undo : le PIN d&apos;un ajustage protégé en écriture</translation>
    </message>
    <message>
        <source>list, history: as JSON</source>
        <translation>list, history : en JSON</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the calibration checks in the archive cannot be read: %1</source>
        <translation>velk-qvt-cli : les vérifications d&apos;étalonnage de l&apos;archive ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>velk-qvt-cli: the instrument&apos;s calibration date is not known: %1</source>
        <translation>velk-qvt-cli : la date d&apos;étalonnage de l&apos;instrument de mesure n&apos;est pas connue : %1</translation>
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
        <translation>Une ligne par lecture sur la sortie standard : heure, pression et température avec leurs unités (avec --json
un objet JSON par ligne ; une lecture sans réponse est {&quot;time&quot;:...,&quot;gap&quot;:true}). Un instrument de mesure muet
est signalé une fois sur la sortie d&apos;erreur standard et interrogé de nouveau jusqu&apos;à ce qu&apos;il réponde. --csv
enregistre les lectures dans un fichier CSV selon les conventions de l&apos;exportation (une lecture sans réponse :
une ligne avec l&apos;heure seule), écrit chaque seconde ; « - » l&apos;écrit sur la sortie standard au lieu des
lignes. S&apos;arrête après --duration ou sur Ctrl+C, le fichier complet dans les deux cas. --archive conserve les
lectures dans l&apos;archive des enregistrements à la fin, comme un enregistrement à part (un nouveau après un
changement d&apos;unité ; voir « archive »). D et S : secondes, ou un nombre avec s, m ou h (90, 90s, 1.5m, 2h).
--xlsx enregistre plutôt dans un classeur, mis en place à la fin (aussi sur Ctrl+C) : les heures en cellules
date-heure, les valeurs en nombres, une lecture sans réponse en ligne avec la note « no answer », un
changement d&apos;unité dans des feuilles à part.
Plusieurs instruments à la fois : --port et --address autant de fois que nécessaire (chaque --address avec un
--family, ou un --family pour tous). Chaque instrument a sa propre liaison et ses délais, de sorte qu&apos;un
instrument muet ou perdu n&apos;en retient aucun autre ; un instrument perdu est reconnecté, et --duration compte à partir du moment où chacun a répondu
ou a échoué à sa première tentative. Une ligne par tour
avec chaque instrument (« - » : pas de valeur), l&apos;horloge du programme datant chaque valeur à son arrivée ;
--csv écrit un fichier avec les instruments nommés dans son en-tête et un groupe de colonnes chacun (les
lacunes nommées dans sa dernière colonne), --archive conserve une acquisition par instrument comme un
ensemble (voir « archive »).</translation>
    </message>
    <message>
        <source>ID	Downloaded	Model	Serial	Tag	Log	Name	Start	Duration	Values	Unit	Clock</source>
        <translation>ID	Téléchargé	Modèle	Numéro de série	Repère	Enregistrement	Nom	Début	Durée	Valeurs	Unité	Horloge</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Recording set</source>
        <translation>Ensemble d&apos;acquisitions</translation>
    </message>
    <message>
        <source>Clock offset</source>
        <translation>Écart d&apos;horloge</translation>
    </message>
    <message>
        <source> s (the instrument&apos;s clock against the computer&apos;s at the download)</source>
        <translation> s (l&apos;horloge de l&apos;instrument par rapport à celle de l&apos;ordinateur au téléchargement)</translation>
    </message>
    <message>
        <source>log %1: %2; its times are written as they were stamped</source>
        <translation>enregistrement %1 : %2 ; ses heures sont écrites telles qu&apos;elles ont été horodatées</translation>
    </message>
    <message>
        <source>its clock offset is not known</source>
        <translation>son écart d&apos;horloge n&apos;est pas connu</translation>
    </message>
    <message>
        <source>it has no dates</source>
        <translation>il n&apos;a pas de dates</translation>
    </message>
    <message>
        <source>archive: list, show ID, export ID..., verify [ID...], delete ID or import FILE</source>
        <translation>archive : list, show ID, export ID..., verify [ID...], delete ID ou import FILE</translation>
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
        <translation>Chaque téléchargement complet est conservé dans l&apos;archive des enregistrements, de même qu&apos;une acquisition des
valeurs en direct (« watch --archive », « Aufzeichnen » dans la fenêtre), comme enregistrement à part sans
numéro d&apos;enregistrement (« recording » dans la liste). « archive list » montre les enregistrements conservés,
les plus récents d&apos;abord, chacun avec son ID et l&apos;écart d&apos;horloge de son instrument par rapport à l&apos;ordinateur au
téléchargement (« unknown » pour un enregistrement conservé sans lui) ; « archive show ID » montre l&apos;entrée
d&apos;un enregistrement ; « archive export ID --csv FILE » écrit un enregistrement
conservé comme l&apos;a écrit le téléchargement (« - » : sortie standard), « --xlsx FILE » en classeur (plusieurs
ID : un classeur, les valeurs de chaque enregistrement dans des feuilles « ID N ») ; « --align » décale les heures de cet écart
sur l&apos;horloge de l&apos;ordinateur, pour que les enregistrements de plusieurs instruments coïncident (un
enregistrement dont l&apos;écart n&apos;est pas connu est écrit tel quel, et cela est signalé) ; « archive delete ID --yes
--reason TEXT » en masque un : il reste conservé, et le journal consigne qui l&apos;a masqué et pourquoi (un
enregistrement conservé il y a moins de cinq ans demande aussi --within-retention) ; rien n&apos;est jamais purgé.
« archive verify [ID...] » recalcule les sommes de contrôle des enregistrements nommés (ou de tous) et nomme
ce qui diffère : l&apos;en-tête, les données ou la somme enregistrée elle-même ; sans ID, il parcourt aussi le
journal de l&apos;archive, une chaîne de hachages de chaque acte sur l&apos;archive, et nomme sa première rupture et
chaque ligne qui diffère de ce qu&apos;a consigné le journal (code de sortie 1 alors). L&apos;archive est le fichier
archive.sqlite du dossier de données de l&apos;utilisateur ; VELKQVT_ARCHIVE nomme un autre fichier, une base
PostgreSQL (postgresql://[user@]host[:port]/database, le mot de passe venant de PGPASSWORD ou de ~/.pgpass)
ou « off ».
« archive import FILE » conserve les valeurs d&apos;un autre enregistreur comme enregistrement d&apos;origine
« imported », que « report » juge comme un téléchargement : le fichier CSV de ce programme, ou un simple
fichier time;pressure[;temperature] (heures en yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss ou secondes
depuis le début ; l&apos;unité de --unit ou de la ligne d&apos;en-tête). Le nom et le SHA-256 du fichier sont gardés et
montrés sur chaque rapport établi à partir de lui.</translation>
    </message>
    <message>
        <source>list, show, verify, import: JSON instead of lines of text</source>
        <translation>list, show, verify, import : JSON au lieu de lignes de texte</translation>
    </message>
    <message>
        <source>export: times shifted by the instrument&apos;s clock offset onto the computer&apos;s clock</source>
        <translation>export : les heures décalées de l&apos;écart d&apos;horloge de l&apos;instrument sur l&apos;horloge de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>the reference %1 %2</source>
        <translation>la référence %1 %2</translation>
    </message>
    <message>
        <source>the adjustment was not written: %1</source>
        <translation>l&apos;ajustage n&apos;a pas été écrit : %1</translation>
    </message>
</context>
</TS>
