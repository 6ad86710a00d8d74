<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProfileDialogs</name>
    <message>
        <source>unverändert</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>записано</translation>
    </message>
    <message>
        <source>vom Gerät abgelehnt</source>
        <translation>отклонено прибором</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>не удалось прочитать</translation>
    </message>
    <message>
        <source>von Modell oder Firmware nicht angeboten</source>
        <translation>не поддерживается этой моделью или прошивкой</translation>
    </message>
    <message>
        <source>durch Schreibschutz gesperrt</source>
        <translation>заблокировано защитой от записи</translation>
    </message>
    <message>
        <source>vom Gerät so nicht übernehmbar</source>
        <translation>не принимается этим прибором</translation>
    </message>
    <message>
        <source>unbekannte Einstellung, übersprungen</source>
        <translation>неизвестная настройка, пропущена</translation>
    </message>
    <message>
        <source>nicht angehakt</source>
        <translation>не отмечено</translation>
    </message>
    <message>
        <source>nicht geschrieben, das Gerät antwortet nicht</source>
        <translation>не записано, прибор не отвечает</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>Der Ordner %1 für Zwischendateien kann nicht angelegt werden.</source>
        <translation>Не удаётся создать папку %1 для промежуточных файлов.</translation>
    </message>
    <message>
        <source>In %1 kann keine Zwischendatei angelegt werden: %2</source>
        <translation>Не удаётся создать промежуточный файл в %1: %2</translation>
    </message>
</context>
<context>
    <name>TBluetoothMonitor</name>
    <message>
        <source>Wireless Monitor</source>
        <translation>Беспроводной монитор</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Искать снова</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Устройство не выбрано!</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 konnte nicht aufgehoben werden.</source>
        <translation>Не удалось отменить сопряжение с %1.</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Low Energy</source>
        <translation>Low Energy</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Pairing herstellen</source>
        <translation>Выполнить сопряжение</translation>
    </message>
    <message>
        <source>Pairing aufheben</source>
        <translation>Отменить сопряжение</translation>
    </message>
</context>
<context>
    <name>TdlgCalibration</name>
    <message>
        <source>Kalibrierung prüfen</source>
        <translation>Проверка калибровки</translation>
    </message>
    <message>
        <source>Ablauf und Referenz</source>
        <translation>Последовательность и эталон</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Последовательность</translation>
    </message>
    <message>
        <source>Referenz (Typ)</source>
        <translation>Эталон (тип)</translation>
    </message>
    <message>
        <source>Seriennummer der Referenz</source>
        <translation>Серийный номер эталона</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Сертификат калибровки эталона</translation>
    </message>
    <message>
        <source>Messunsicherheit der Referenz (k = 2)</source>
        <translation>Неопределённость эталона (k = 2)</translation>
    </message>
    <message>
        <source>Toleranz (±)</source>
        <translation>Допуск (±)</translation>
    </message>
    <message>
        <source>Schutzband der Messunsicherheit</source>
        <translation>Защитная полоса неопределённости</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Durchführung</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>Ablauf wählen und starten.</source>
        <translation>Выберите последовательность и начните.</translation>
    </message>
    <message>
        <source>Wert der Referenz</source>
        <translation>Значение эталона</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Принять</translation>
    </message>
    <message>
        <source>Prüfpunkt</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Prüfling</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Abw. auf</source>
        <translation>Погр. вверх</translation>
    </message>
    <message>
        <source>Abw. ab</source>
        <translation>Погр. вниз</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>U (k = 2)</source>
        <translation>U (k = 2)</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;Justieren…</source>
        <translation>&amp;Юстировать…</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Сохранить сертификат калибровки…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne</source>
        <translation>%1 %2, диапазон измерений %3 … %4 %5, точность %6 % диапазона</translation>
    </message>
    <message>
        <source>Das Gerät antwortet nicht: %1</source>
        <translation>Прибор не отвечает: %1</translation>
    </message>
    <message>
        <source>Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?</source>
        <translation>Показания этой проверки не сохранены. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, Messunsicherheit) angeben.</source>
        <translation>Укажите последовательность, допуск и эталон (тип, серийный номер, сертификат калибровки, неопределённость).</translation>
    </message>
    <message>
        <source>Eine neue Prüfung beginnen?</source>
        <translation>Начать новую проверку?</translation>
    </message>
    <message>
        <source>Die laufende Prüfung abbrechen?</source>
        <translation>Прервать текущую проверку?</translation>
    </message>
    <message>
        <source>Keine Antwort: %1</source>
        <translation>Нет ответа: %1</translation>
    </message>
    <message>
        <source>Prüfling: %1 %2 · %3 °C</source>
        <translation>Прибор: %1 %2 · %3 °C</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Прервано.</translation>
    </message>
    <message>
        <source>Ablauf beendet.</source>
        <translation>Последовательность завершена.</translation>
    </message>
    <message>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>Nach Justage</source>
        <translation>После юстировки</translation>
    </message>
    <message>
        <source>Bei Eingang</source>
        <translation>При поступлении</translation>
    </message>
    <message>
        <source>Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.</source>
        <translation>Юстировка (смещение %1 %2, коэффициент диапазона %3) оставила бы не более %4 %2 погрешности.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 schreiben?

Offset: %3 → %4 %5
Spanne: %6 → %7

Die bisherigen Werte bleiben im Log-Archiv, die Justage kann zurückgenommen werden.</source>
        <translation>Записать юстировку %1 %2?

Смещение: %3 → %4 %5
Коэффициент диапазона: %6 → %7

Прежние значения остаются в архиве журналов; юстировку можно отменить.</translation>
    </message>
    <message>
        <source>nicht bestätigt</source>
        <translation>не подтверждено</translation>
    </message>
    <message>
        <source>Die Justage konnte nicht geschrieben werden: %1</source>
        <translation>Не удалось записать юстировку: %1</translation>
    </message>
    <message>
        <source>Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten.</source>
        <translation>Юстировка записана. Теперь начните проверку после юстировки (as left).</translation>
    </message>
    <message>
        <source>„As left“ &amp;starten</source>
        <translation>&amp;Начать «as left»</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Сохранить сертификат калибровки</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Kalibrierschein konnte nicht gespeichert werden: %1</source>
        <translation>Не удалось сохранить сертификат калибровки: %1</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert.</source>
        <translation>Сертификат калибровки %1 сохранён.</translation>
    </message>
    <message>
        <source>Werte eingeben</source>
        <translation>Ввод значений</translation>
    </message>
    <message>
        <source>Zweites Gerät</source>
        <translation>Второй прибор</translation>
    </message>
    <message>
        <source>Referenzgerät &amp;wählen…</source>
        <translation>&amp;Выбрать эталонный прибор…</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Kalibrierintervall</source>
        <translation>Межкалибровочный интервал</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;История…</translation>
    </message>
    <message>
        <source>Bitte Ablauf und Toleranz angeben.</source>
        <translation>Укажите последовательность и допуск.</translation>
    </message>
    <message>
        <source>Bitte das Referenzgerät wählen.</source>
        <translation>Выберите эталонный прибор.</translation>
    </message>
    <message>
        <source>Referenz %1 %2: %3</source>
        <translation>Эталон %1 %2: %3</translation>
    </message>
    <message>
        <source>Die Referenz antwortet nicht: %1</source>
        <translation>Эталон не отвечает: %1</translation>
    </message>
    <message>
        <source> · Referenz: %1 %2</source>
        <translation> · Эталон: %1 %2</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Защита от записи</translation>
    </message>
    <message>
        <source>Die Justage ist schreibgeschützt. Bitte die PIN eingeben:</source>
        <translation>Юстировка защищена от записи. Введите PIN:</translation>
    </message>
    <message>
        <source>Keine PIN eingegeben: nichts geschrieben.</source>
        <translation>PIN не введён: ничего не записано.</translation>
    </message>
    <message>
        <source>aus der Genauigkeit</source>
        <translation>по его точности</translation>
    </message>
    <message>
        <source>Das Referenzgerät antwortet nicht: %1</source>
        <translation>Эталонный прибор не отвечает: %1</translation>
    </message>
    <message>
        <source>Das Referenzgerät ist der Prüfling selbst.</source>
        <translation>Эталонный прибор — это сам калибруемый прибор.</translation>
    </message>
    <message>
        <source>%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7</source>
        <translation>%1 %2, диапазон измерений %3 … %4 %5, точность %6 %, откалиброван %7</translation>
    </message>
    <message>
        <source>(nicht angegeben)</source>
        <translation>(не указано)</translation>
    </message>
    <message>
        <source>Referenzgerät wählen</source>
        <translation>Выбор эталонного прибора</translation>
    </message>
    <message>
        <source>Tesmo am Anschluss:</source>
        <translation>Tesmo на порту:</translation>
    </message>
    <message>
        <source>&amp;Drahtloses Gerät…</source>
        <translation>&amp;Беспроводной прибор…</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>История калибровок %1 %2</translation>
    </message>
    <message>
        <source>Justage &amp;zurücknehmen…</source>
        <translation>&amp;Отменить юстировку…</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierung dieses Geräts.</source>
        <translation>Архив журналов не содержит калибровок этого прибора.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.</source>
        <translation>Калибровка %1 сохранила смещение не в единице давления.</translation>
    </message>
    <message>
        <source>Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?

Offset: %4 → %5 %6
Spanne: %7 → %8</source>
        <translation>Вернуть юстировку, которую %1 %2 имел до калибровки %3?

Смещение: %4 → %5 %6
Коэффициент диапазона: %7 → %8</translation>
    </message>
    <message>
        <source>Zurückgeschrieben: Offset %1 %2, Spanne %3.</source>
        <translation>Восстановлено: смещение %1 %2, коэффициент диапазона %3.</translation>
    </message>
</context>
<context>
    <name>TdlgProfileApply</name>
    <message>
        <source>Profil anwenden</source>
        <translation>Применить профиль</translation>
    </message>
    <message>
        <source>Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in dieser Reihenfolge geschrieben und zurückgelesen.</source>
        <translation>Профиль %1 (%2 %3, сохранён с прибора %4). Отмеченные настройки записываются в этом порядке и считываются обратно.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.</source>
        <translation>Прибор соответствует профилю; записывать нечего.</translation>
    </message>
    <message>
        <source>%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.</source>
        <translation>На приборе теперь действуют %1 из %2 настроек профиля; %3 — нет.</translation>
    </message>
    <message>
        <source>Abweichende Einstellungen: %1</source>
        <translation>Отличающиеся настройки: %1</translation>
    </message>
</context>
<context>
    <name>TdlgProfileSave</name>
    <message>
        <source>Profil speichern</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und Uhrzeit gehören nicht ins Profil.</source>
        <translation>Настройки прибора (серийный номер %1). PIN-коды, серийный номер, дата и время не входят в профиль.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Die Justage gehört zu einem einzelnen Sensor.</source>
        <translation>Юстировка относится к одному датчику.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Профили (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>&amp;Justage (%1 und %2) mitspeichern</source>
        <translation>Включить &amp;юстировку (%1 и %2)</translation>
    </message>
    <message>
        <source>%1 mitspeichern</source>
        <translation>Включить %1</translation>
    </message>
    <message>
        <source>Sie benennt die Messstelle eines einzelnen Geräts.</source>
        <translation>Она задаёт точку измерения одного прибора.</translation>
    </message>
</context>
<context>
    <name>TfrmArchive</name>
    <message>
        <source>Der Log kann nicht gezeigt werden: %1</source>
        <translation>Не удаётся показать лог: %1</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Log %3</source>
        <translation>Архив – %1 %2 – лог %3</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht verfügbar: %1</source>
        <translation>Архив недоступен: %1</translation>
    </message>
    <message>
        <source>%1 von %2 gespeicherten Logs</source>
        <translation>%1 из %2 сохранённых логов</translation>
    </message>
    <message>
        <source>Der Log ist nicht mehr im Archiv.</source>
        <translation>Лога больше нет в архиве.</translation>
    </message>
    <message>
        <source>Ordner für die CSV-Dateien wählen</source>
        <translation>Выберите папку для CSV-файлов</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 уже существует.
Заменить файл?</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit</source>
        <translation>Поиск: прибор, серийный номер, точка измерения, имя лога, единица</translation>
    </message>
    <message>
        <source>Alle Geräte</source>
        <translation>Все приборы</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>CSV-Dateien geschrieben: %1, im Ordner %2</source>
        <translation>CSV-файлы записаны: %1, в папку %2</translation>
    </message>
    <message>
        <source>Archiv – %1 %2 – Aufzeichnung vom %3</source>
        <translation>Архив – %1 %2 – запись от %3</translation>
    </message>
    <message>
        <source>Archiviert vom</source>
        <translation>Архивировано с</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Архив выключен.</translation>
    </message>
    <message>
        <source>Das Archiv wird gelesen …</source>
        <translation>Чтение архива …</translation>
    </message>
    <message>
        <source>Log %1: nicht mehr im Archiv (inzwischen gelöscht)</source>
        <translation>Лог %1: больше нет в архиве (тем временем удалён)</translation>
    </message>
    <message>
        <source>CSV-Datei speichern</source>
        <translation>Сохранить CSV-файл</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.</source>
        <translation>Лог повреждён: %1. Он не отображается как данные измерений.</translation>
    </message>
    <message>
        <source>%1: beschädigt (%2), nicht geschrieben</source>
        <translation>%1: повреждён (%2), не записан</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Das Archiv ist gerade beschäftigt.</source>
        <translation>Архив сейчас занят.</translation>
    </message>
    <message>
        <source>Diese Werte sind schon im Archiv (ID %1).</source>
        <translation>Эти значения уже есть в архиве (ID %1).</translation>
    </message>
    <message>
        <source>Importiert: %1 (ID %2)</source>
        <translation>Импортировано: %1 (ID %2)</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Импорт файла</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>CSV и текстовые файлы (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?</source>
        <translation>В файле не указана единица. В какой единице его значения?</translation>
    </message>
    <message>
        <source>Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):</source>
        <translation>Серийный номер логгера для протокола испытания (пусто: неизвестен):</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht importiert: %1</source>
        <translation>Файл не импортирован: %1</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses Programms als Log ins Archiv übernehmen</source>
        <translation>Принять в архив как лог значения другого логгера (время;давление[;температура]) или CSV-файл этой программы</translation>
    </message>
    <message>
        <source>Archiv – Import „%1“</source>
        <translation>Архив – импорт «%1»</translation>
    </message>
    <message>
        <source>Archiv – %1 – Import „%2“</source>
        <translation>Архив – %1 – импорт «%2»</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Книги Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV-файлы (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Archiv-Export %1</source>
        <translation>Экспорт архива %1</translation>
    </message>
    <message>
        <source>Arbeitsmappe speichern</source>
        <translation>Сохранить книгу</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsmappen wählen</source>
        <translation>Выберите папку для книг</translation>
    </message>
    <message>
        <source>%1 Logs in die Arbeitsmappe %2 geschrieben</source>
        <translation>Логов записано в книгу %2: %1</translation>
    </message>
    <message>
        <source>Arbeitsmappen geschrieben: %1, im Ordner %2</source>
        <translation>Книги записаны: %1, в папку %2</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern</source>
        <translation>Сохранить выбранные логи как CSV-файлы или книги Excel</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals fehlt: Einträge wurden entfernt</source>
        <translation>Запись %1 журнала отсутствует: записи были удалены</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals wurde verändert</source>
        <translation>Запись %1 журнала была изменена</translation>
    </message>
    <message>
        <source>Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder unterbrochen</source>
        <translation>Запись %1 журнала не следует за предыдущей: цепочка переупорядочена или прервана</translation>
    </message>
    <message>
        <source>%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt</source>
        <translation>%1 № %2 изменён с тех пор, как запись %3 журнала его зафиксировала</translation>
    </message>
    <message>
        <source>%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt</source>
        <translation>%1 № %2, зафиксированный записью %3 журнала, отсутствует</translation>
    </message>
    <message>
        <source>%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben</source>
        <translation>%1 № %2 нет ни в одной записи журнала: записан в обход программы</translation>
    </message>
    <message>
        <source>%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme</source>
        <translation>%1 № %2: хранимый файл больше не соответствует своей контрольной сумме</translation>
    </message>
    <message>
        <source>Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4</source>
        <translation>Журнал: %1 записей с %2, без пропусков; последняя запись %3, SHA-256 %4</translation>
    </message>
    <message>
        <source>Journal unterbrochen: %1</source>
        <translation>Журнал прерван: %1</translation>
    </message>
    <message numerus="yes">
        <source>(und %n weitere Abweichung(en))</source>
        <translation>
            <numerusform>(и ещё %n расхождение)</numerusform>
            <numerusform>(и ещё %n расхождения)</numerusform>
            <numerusform>(и ещё %n расхождений)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 aus dem Archiv löschen?</source>
        <translation>Удалить %1 из архива?</translation>
    </message>
    <message>
        <source>Diese %1 Logs aus dem Archiv löschen?</source>
        <translation>Удалить эти логи (%1) из архива?</translation>
    </message>
    <message>
        <source>Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie wann und warum gelöscht hat.</source>
        <translation>Удалённые логи исчезают из списков, но остаются сохранёнными; журнал фиксирует, кто, когда и почему их удалил.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Причина удаления (фиксируется в журнале):</translation>
    </message>
    <message numerus="yes">
        <source>%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>
            <numerusform>%n из логов архивирован менее %1 лет назад и должен храниться для надзорного органа. Всё равно удалить?</numerusform>
            <numerusform>%n из логов архивированы менее %1 лет назад и должны храниться для надзорного органа. Всё равно удалить?</numerusform>
            <numerusform>%n из логов архивированы менее %1 лет назад и должны храниться для надзорного органа. Всё равно удалить?</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Messstelle</source>
        <translation>нет точки измерения</translation>
    </message>
    <message>
        <source>Messstelle zuordnen</source>
        <translation>Назначить точку измерения</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Точка измерения</translation>
    </message>
    <message numerus="yes">
        <source>%n Log(s) zugeordnet</source>
        <translation>
            <numerusform>Назначен %n лог</numerusform>
            <numerusform>Назначено %n лога</numerusform>
            <numerusform>Назначено %n логов</numerusform>
        </translation>
    </message>
    <message>
        <source>Messstelle zuordnen…</source>
        <translation>Назначить точку измерения…</translation>
    </message>
    <message>
        <source>Anlagenregister…</source>
        <translation>Реестр оборудования…</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Лог %1</translation>
    </message>
    <message>
        <source>%1: beschädigt – nicht gezeigt</source>
        <translation>%1: повреждён – не показан</translation>
    </message>
    <message>
        <source>%1: ohne Datum – ab dem Anfang der Achse gezeigt</source>
        <translation>%1: без дат – показан от начала оси</translation>
    </message>
    <message>
        <source>%1: Uhrabweichung unbekannt – nicht verschoben</source>
        <translation>%1: расхождение часов неизвестно – не сдвинут</translation>
    </message>
    <message>
        <source>%1: von der Uhr des Computers gestempelt</source>
        <translation>%1: отметки времени по часам компьютера</translation>
    </message>
    <message>
        <source>%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben</source>
        <translation>%1: часы прибора %2 с относительно компьютера – сдвинут на %3 с</translation>
    </message>
    <message>
        <source>Archiv – Logs auf einer Zeitachse</source>
        <translation>Архив – логи на одной оси времени</translation>
    </message>
    <message>
        <source>Auf einer Zeitachse</source>
        <translation>На одной оси времени</translation>
    </message>
    <message>
        <source>Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts verschoben</source>
        <translation>Показать выбранные логи на одном графике, каждый сдвинут на расхождение часов своего прибора</translation>
    </message>
    <message>
        <source>Kalibrierungen…</source>
        <translation>Калибровки…</translation>
    </message>
</context>
<context>
    <name>TfrmArchiveSettings</name>
    <message>
        <source>Archiv-Speicherort</source>
        <translation>Расположение архива</translation>
    </message>
    <message>
        <source>Standarddatei: %1</source>
        <translation>Файл по умолчанию: %1</translation>
    </message>
    <message>
        <source>Andere Datei (SQLite):</source>
        <translation>Другой файл (SQLite):</translation>
    </message>
    <message>
        <source>Durchsuchen…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>PostgreSQL-Server:</source>
        <translation>Сервер PostgreSQL:</translation>
    </message>
    <message>
        <source>Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder aus PGPASSWORD.</source>
        <translation>Пароль здесь не вводится: он берётся из файла паролей PostgreSQL (~/.pgpass) или из PGPASSWORD.</translation>
    </message>
    <message>
        <source>Kein Archiv (heruntergeladene Logs werden nicht gespeichert)</source>
        <translation>Без архива (скачанные логи не сохраняются)</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, solange sie gesetzt ist.</source>
        <translation>Задана переменная среды VELKQVT_ARCHIVE; пока она задана, архив определяется ею.</translation>
    </message>
    <message>
        <source>Archivdatei wählen</source>
        <translation>Выберите файл архива</translation>
    </message>
    <message>
        <source>Archivdateien (*.sqlite);;Alle Dateien (*)</source>
        <translation>Файлы архива (*.sqlite);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Kein Archiv: heruntergeladene Logs werden nicht gespeichert.</source>
        <translation>Без архива: скачанные логи не сохраняются.</translation>
    </message>
    <message>
        <source>Bitte eine Datei angeben.</source>
        <translation>Укажите файл.</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить настройку.</translation>
    </message>
    <message>
        <source>In Ordnung. Logs im Archiv: %1</source>
        <translation>Всё в порядке. Логов в архиве: %1</translation>
    </message>
    <message>
        <source>postgresql://benutzer@server:5432/datenbank</source>
        <translation>postgresql://пользователь@сервер:5432/база</translation>
    </message>
    <message>
        <source>Das Archiv wird geprüft …</source>
        <translation>Проверка архива …</translation>
    </message>
</context>
<context>
    <name>TfrmCalibrations</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Архив выключен.</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Letzte Prüfung</source>
        <translation>Последняя проверка</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Наибольшая погрешность при поступлении</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>%1 – überfällig</source>
        <translation>%1 – просрочена</translation>
    </message>
    <message>
        <source>Das Log-Archiv enthält keine Kalibrierprüfung.</source>
        <translation>Архив журналов не содержит проверок калибровки.</translation>
    </message>
    <message>
        <source>Geräte mit Kalibrierprüfung: %1 · überfällig: %2</source>
        <translation>Приборов с проверкой калибровки: %1 · просрочено: %2</translation>
    </message>
    <message>
        <source>Kalibrierverlauf von %1 %2</source>
        <translation>История калибровок %1 %2</translation>
    </message>
    <message>
        <source>Kalibrierschein &amp;speichern…</source>
        <translation>&amp;Сохранить сертификат калибровки…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Das Archiv enthält diese Kalibrierung nicht mehr.</source>
        <translation>Архив больше не содержит эту калибровку.</translation>
    </message>
    <message>
        <source>Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).</source>
        <translation>Калибровка %1 больше не та, что была сохранена (запись или сертификат изменены).</translation>
    </message>
    <message>
        <source>Kalibrierschein %1</source>
        <translation>Сертификат калибровки %1</translation>
    </message>
    <message>
        <source>Kalibrierschein speichern</source>
        <translation>Сохранить сертификат калибровки</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)</source>
        <translation>Сертификат калибровки %1 сохранён: %2 (SHA-256 %3)</translation>
    </message>
    <message>
        <source>Kalibrierungen</source>
        <translation>Калибровки</translation>
    </message>
    <message>
        <source>&amp;Verlauf…</source>
        <translation>&amp;История…</translation>
    </message>
</context>
<context>
    <name>TfrmConfigInstrument</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>Прибор не отвечает.</translation>
    </message>
    <message>
        <source>Fehler beim Ausschalten.</source>
        <translation>Ошибка при выключении.</translation>
    </message>
    <message>
        <source>Upload ... %1 %</source>
        <translation>Загрузка в прибор ... %1 %</translation>
    </message>
    <message>
        <source>Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.</source>
        <translation>Изменения, отмеченные красным, ещё не записаны в прибор.</translation>
    </message>
    <message>
        <source>Log %1 wurde heruntergeladen, aber nicht exportiert.</source>
        <translation>Лог %1 скачан, но не экспортирован.</translation>
    </message>
    <message>
        <source>Soll das Gerät ausgeschaltet werden?
Die Verbindung wird dabei beendet.</source>
        <translation>Выключить прибор?
Соединение при этом будет разорвано.</translation>
    </message>
    <message>
        <source>Gespeicherte Logs im Gerät: %1.</source>
        <translation>Логов, сохранённых в приборе: %1.</translation>
    </message>
    <message>
        <source>Im Gerät können Logs gespeichert sein.</source>
        <translation>В приборе могут быть сохранённые логи.</translation>
    </message>
    <message>
        <source>Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite Logger heruntergeladen werden?</source>
        <translation>Они могут быть потеряны при обновлении прошивки. Сначала скачать их на странице «Логгер»?</translation>
    </message>
    <message>
        <source>Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?
Die im Gerät gespeicherten Logs können dabei verloren gehen.</source>
        <translation>Обновить прошивку прибора с версии %1 до версии %2?
Логи, сохранённые в приборе, могут быть при этом потеряны.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>&amp;Профиль</translation>
    </message>
    <message>
        <source>Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden</source>
        <translation>Сохранить настройки как профиль или применить профиль к прибору</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gelesen werden.</source>
        <translation>Не удалось прочитать профиль.</translation>
    </message>
    <message>
        <source>Profil anwenden</source>
        <translation>Применить профиль</translation>
    </message>
    <message>
        <source>Profile (*.json);;Alle Dateien (*)</source>
        <translation>Профили (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Das Profil kann auf dieses Gerät nicht angewendet werden.</source>
        <translation>Профиль нельзя применить к этому прибору.</translation>
    </message>
    <message>
        <source>Profil &amp;speichern…</source>
        <translation>&amp;Сохранить профиль…</translation>
    </message>
    <message>
        <source>Profil &amp;anwenden…</source>
        <translation>&amp;Применить профиль…</translation>
    </message>
    <message>
        <source>Das Gerät misst gerade %1.
Dieser Wert wird als Null übernommen: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Auf Null zurücksetzen?</source>
        <translation>Прибор сейчас измеряет %1.
Это значение будет принято за ноль: все последующие измеренные значения и логи покажут на %1 меньше.

Сбросить на ноль?</translation>
    </message>
    <message>
        <source>Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.

Tara einschalten?</source>
        <translation>С тарой %1 считается нулём: все последующие измеренные значения и логи покажут на %1 меньше.

Включить тару?</translation>
    </message>
    <message>
        <source>Die neue Tara wurde nicht bestätigt; nichts geschrieben.</source>
        <translation>Новая тара не подтверждена; ничего не записано.</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung prüfen…</source>
        <translation>&amp;Проверка калибровки…</translation>
    </message>
    <message>
        <source>Prüfung durchführen…</source>
        <translation>Провести испытание…</translation>
    </message>
    <message>
        <source>Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser Seite durchführen: geführt, mit Protokoll</source>
        <translation>Провести испытание давлением или на герметичность по программе испытания с измеренными значениями этой страницы: пошагово, с протоколом</translation>
    </message>
    <message>
        <source>Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen</source>
        <translation>Проверить прибор по эталону, отъюстировать и выдать сертификат калибровки</translation>
    </message>
</context>
<context>
    <name>TfrmConfigPending</name>
    <message>
        <source>Die Konfigurationsseiten für dieses Gerät folgen mit einer späteren Version des Programms.</source>
        <translation>Страницы настройки для этого прибора появятся в одной из следующих версий программы.</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmo</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Выключить прибор</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Логгер</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>После обновления перезапустите прибор и подключитесь снова.</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden.</source>
        <translation>Ошибка подключения.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Прошивка актуальна.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>Обновление прошивки поддерживается начиная с версии %1. Обратитесь к вашему дистрибьютору.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Обновление не удалось</translation>
    </message>
    <message>
        <source>Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird gewartet, bis sie endet (höchstens %2 min).</source>
        <translation>Прибор на %1 ещё передаёт данные прежней передачи (прерванное скачивание). Ожидание её окончания (не более %2 мин).</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Информация о приборе</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Изготовитель</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Название прибора</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Дата изготовления</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Версия аппаратуры</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Внутренние серийные номера</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Время работы (ч)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Защита от записи</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Изменить PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Кнопка Zero отключена</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Кнопка Menu отключена</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Измеренные значения</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Сбросить давление на ноль</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Пик мин.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Сбросить пиковые значения</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Пик макс.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Значение тары</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Юстировка</translation>
    </message>
</context>
<context>
    <name>TfrmConfigTesmoUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Пользовательские единицы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorla</name>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Логгер</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Gerät ausschalten</source>
        <translation>Выключить прибор</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Ошибка подключения. Проверьте, что беспроводной режим на приборе включён и прибор находится в зоне действия.</translation>
    </message>
    <message>
        <source>Die Firmware-Versionen können nicht verglichen werden.</source>
        <translation>Не удаётся сравнить версии прошивки.</translation>
    </message>
    <message>
        <source>Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich hierfür an Ihren Vertriebspartner.</source>
        <translation>Обновление прошивки поддерживается начиная с версии %1. Обратитесь к вашему дистрибьютору.</translation>
    </message>
    <message>
        <source>Firmware ist auf dem aktuellen Stand.</source>
        <translation>Прошивка актуальна.</translation>
    </message>
    <message>
        <source>Bitte Gerät nach Update neu starten und verbinden.</source>
        <translation>После обновления перезапустите прибор и подключитесь снова.</translation>
    </message>
    <message>
        <source>Batterieladung zu niedrig, muss mindestens %1 % betragen.</source>
        <translation>Заряд батареи слишком низкий, должен быть не менее %1 %.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen</source>
        <translation>Обновление не удалось</translation>
    </message>
    <message>
        <source>Upload abgeschlossen</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Keine Verbindung: der Pairing Code wurde abgelehnt.</source>
        <translation>Нет соединения: код сопряжения отклонён.</translation>
    </message>
    <message>
        <source>Keine Verbindung.</source>
        <translation>Нет соединения.</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Плотность SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Давление SF6</translation>
    </message>
    <message>
        <source>Pairing-Fehler</source>
        <translation>Ошибка сопряжения</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Ошибка соединения</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaGeneral</name>
    <message>
        <source>Geräteinformation</source>
        <translation>Информация о приборе</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Изготовитель</translation>
    </message>
    <message>
        <source>Gerätebezeichnung</source>
        <translation>Название прибора</translation>
    </message>
    <message>
        <source>Typbezeichnung</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Дата изготовления</translation>
    </message>
    <message>
        <source>FW-Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>HW-Version</source>
        <translation>Версия аппаратуры</translation>
    </message>
    <message>
        <source>Interne Seriennummern</source>
        <translation>Внутренние серийные номера</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Rechnerzeit übernehmen</source>
        <translation>Взять время компьютера</translation>
    </message>
    <message>
        <source>Betriebsdauer (h)</source>
        <translation>Время работы (ч)</translation>
    </message>
    <message>
        <source>Schreibschutz</source>
        <translation>Защита от записи</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>PIN ändern</source>
        <translation>Изменить PIN</translation>
    </message>
    <message>
        <source>Zero-Taste deaktiviert</source>
        <translation>Кнопка Zero отключена</translation>
    </message>
    <message>
        <source>Menü-Taste deaktiviert</source>
        <translation>Кнопка Menu отключена</translation>
    </message>
    <message>
        <source>Gerät schreibgeschützt</source>
        <translation>Прибор защищён от записи</translation>
    </message>
    <message>
        <source>Logger schreibgeschützt</source>
        <translation>Логгер защищён от записи</translation>
    </message>
    <message>
        <source>Justage-PIN</source>
        <translation>PIN юстировки</translation>
    </message>
    <message>
        <source>Justage schreibgeschützt</source>
        <translation>Юстировка защищена от записи</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaSensor</name>
    <message>
        <source>Messwerte</source>
        <translation>Измеренные значения</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Druck auf Null zurücksetzen</source>
        <translation>Сбросить давление на ноль</translation>
    </message>
    <message>
        <source>Spitzenwert Min.</source>
        <translation>Пик мин.</translation>
    </message>
    <message>
        <source>Spitzenwerte zurücksetzen</source>
        <translation>Сбросить пиковые значения</translation>
    </message>
    <message>
        <source>Spitzenwert Max.</source>
        <translation>Пик макс.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Скорость изменения</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Среднее значение</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tara-Wert</source>
        <translation>Значение тары</translation>
    </message>
    <message>
        <source>kg/dm³</source>
        <translation>kg/dm³</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Юстировка</translation>
    </message>
</context>
<context>
    <name>TfrmConfigVorlaUnits</name>
    <message>
        <source>Einheiten</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheiten</source>
        <translation>Пользовательские единицы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
</context>
<context>
    <name>TfrmDeviceConfig</name>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Действительно прервать текущую передачу?</translation>
    </message>
    <message>
        <source>Trotzdem schließen?</source>
        <translation>Всё равно закрыть?</translation>
    </message>
</context>
<context>
    <name>TfrmExportSettings</name>
    <message>
        <source>Export-Einstellungen</source>
        <translation>Настройки экспорта</translation>
    </message>
    <message>
        <source>Dezimaltrennzeichen</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Разделитель столбцов</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stunden über 24 hinaus weiterzählen</source>
        <translation>Считать часы дальше 24</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn, z. B. 49:59:40.000 statt 01:59:40.000</source>
        <translation>Время от начала лога, напр. 49:59:40.000 вместо 01:59:40.000</translation>
    </message>
    <message>
        <source>Fehlerwerte als leere Felder</source>
        <translation>Ошибочные значения как пустые поля</translation>
    </message>
    <message>
        <source>Messwerte, die das Gerät als Fehler gespeichert hat, bleiben in der Datei leer statt mit dem gespeicherten Wert (meist 0)</source>
        <translation>Измеренные значения, которые прибор сохранил как ошибки, остаются в файле пустыми вместо сохранённого значения (обычно 0)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>CSV-Datei (.csv)</source>
        <translation>CSV-файл (.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (.xlsx)</source>
        <translation>Книга Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Alle gewählten Logs in eine Arbeitsmappe, ein Blatt je Log</source>
        <translation>Все выбранные логи в одну книгу, по листу на лог</translation>
    </message>
    <message>
        <source>Sonst wird jeder Log in eine Datei für sich geschrieben</source>
        <translation>Иначе каждый лог записывается в отдельный файл</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>ANSI-Codepage (wie bisher)</source>
        <translation>Кодовая страница ANSI (как раньше)</translation>
    </message>
    <message>
        <source>UTF-8 mit Byte-Order-Mark</source>
        <translation>UTF-8 с меткой порядка байтов</translation>
    </message>
    <message>
        <source>Zeitstempel nach ISO 8601 mit Zeitzone</source>
        <translation>Метки времени по ISO 8601 с часовым поясом</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit wie 2026-03-03T08:00:00.000+01:00, mit dem Versatz, den dieser Computer zu der Zeit hatte; Zeiten ab Log-Beginn ohne Datum bleiben im Zeitformat</source>
        <translation>Дата и время как 2026-03-03T08:00:00.000+01:00, со смещением, которое этот компьютер имел в то время; время от начала лога без даты остаётся в формате времени</translation>
    </message>
</context>
<context>
    <name>TfrmFileDownload</name>
    <message>
        <source>Datei wird heruntergeladen...</source>
        <translation>Скачивание файла...</translation>
    </message>
    <message>
        <source>Die neue Version liegt im Ordner %1</source>
        <translation>Новая версия находится в папке %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download fehlgeschlagen</source>
        <translation>Скачивание не удалось</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Начало скачивания...</translation>
    </message>
    <message>
        <source>Entpacken der heruntergeladenen Datei fehlgeschlagen</source>
        <translation>Не удалось распаковать скачанный файл</translation>
    </message>
    <message>
        <source>Die neue Version wird entpackt...</source>
        <translation>Распаковка новой версии...</translation>
    </message>
</context>
<context>
    <name>TfrmFirmwarePage</name>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Aktuelle Firmware-Version</source>
        <translation>Текущая версия прошивки</translation>
    </message>
    <message>
        <source>Upload starten</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Neueste Firmware-Version</source>
        <translation>Последняя версия прошивки</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Achtung! Loggerdaten werden bei einem Firmware-Update gelöscht. Bitte bei Bedarf zunächst sichern.</source>
        <translation>Внимание! При обновлении прошивки данные логгера удаляются. При необходимости сначала сохраните их.</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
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
        <translation>Провести испытание</translation>
    </message>
    <message>
        <source>Prüfung starten</source>
        <translation>Начать испытание</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Druck steht – jetzt beginnen</source>
        <translation>Давление установилось – начать сейчас</translation>
    </message>
    <message>
        <source>Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des Druckaufbaus zeigt.</source>
        <translation>Первая фаза начинается сейчас, а не там, где кривая давления показывает конец подъёма давления.</translation>
    </message>
    <message>
        <source>Prüfung abbrechen…</source>
        <translation>Прервать испытание…</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Протокол…</translation>
    </message>
    <message>
        <source>Bitte ein Prüfprogramm wählen.</source>
        <translation>Выберите программу испытания.</translation>
    </message>
    <message>
        <source>Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten.</source>
        <translation>Средство измерений ещё не передало давление; подождите немного.</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: %1</source>
        <translation>Средство измерений не отвечает: %1</translation>
    </message>
    <message>
        <source>Die Prüfung kann so nicht durchgeführt werden.

%1</source>
        <translation>Испытание нельзя провести так.

%1</translation>
    </message>
    <message>
        <source>Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1</source>
        <translation>Измеренные значения испытания не сохраняются в архиве: %1</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>Испытание прервано.</translation>
    </message>
    <message>
        <source>Die Prüfung ist beendet.</source>
        <translation>Испытание завершено.</translation>
    </message>
    <message>
        <source>Druckaufbau: %1</source>
        <translation>Подъём давления: %1</translation>
    </message>
    <message>
        <source>Phase %1 von %2: %3</source>
        <translation>Фаза %1 из %2: %3</translation>
    </message>
    <message>
        <source> (verlängert)</source>
        <translation> (продлена)</translation>
    </message>
    <message>
        <source>Warten auf Messwerte…</source>
        <translation>Ожидание измеренных значений…</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine Lücke über %1 macht die Phase ungültig.</source>
        <translation>Средство измерений не отвечает: время испытания остановлено, пока оно снова не ответит. Пропуск дольше %1 делает фазу недействительной.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>не применяется</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>следует</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>идёт</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>завершена</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Die Messwerte werden im Archiv abgelegt…</source>
        <translation>Измеренные значения сохраняются в архиве…</translation>
    </message>
    <message>
        <source>Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht fortgesetzt werden.</source>
        <translation>Прервать испытание? Оно будет сохранено в архиве как прерванное, и продолжить его будет нельзя.</translation>
    </message>
    <message>
        <source>Die abgelegte Aufzeichnung kann nicht gelesen werden: %1</source>
        <translation>Сохранённую запись нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Протокол испытания</translation>
    </message>
</context>
<context>
    <name>TfrmLoggerPage</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Anzahl Logs</source>
        <translation>Число логов</translation>
    </message>
    <message>
        <source>Logger-Speicher</source>
        <translation>Память логгера</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Интервал записи (с)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Letzten Log löschen</source>
        <translation>Удалить последний лог</translation>
    </message>
    <message>
        <source>Alle Logs löschen</source>
        <translation>Удалить все логи</translation>
    </message>
    <message>
        <source>Log-Daten</source>
        <translation>Данные лога</translation>
    </message>
    <message>
        <source>Log-Auswahl</source>
        <translation>Выбор лога</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Stopzeit</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>Interne Seriennummer</source>
        <translation>Внутренний серийный номер</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Tara zu Beginn</source>
        <translation>Тара в начале</translation>
    </message>
    <message>
        <source>Dichte zu Beginn</source>
        <translation>Плотность в начале</translation>
    </message>
    <message>
        <source>Zero zu Beginn</source>
        <translation>Ноль в начале</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Druckeinheit</source>
        <translation>Единица давления</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Измеряемая величина</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor benutzerdef. Einheit</source>
        <translation>Коэффициент пересчёта польз. единицы</translation>
    </message>
    <message>
        <source>Name benutzerdef. Einheit</source>
        <translation>Имя польз. единицы</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Имя лога</translation>
    </message>
    <message>
        <source>Rechtsklick für Optionen</source>
        <translation>Правый щелчок — параметры</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>№ точки измерения</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Aktualisieren (F5)</source>
        <translation>Обновить (F5)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Прервать скачивание</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Archiv…</source>
        <translation>Архив…</translation>
    </message>
    <message>
        <source>Die gespeicherten Logs aller Geräte zeigen</source>
        <translation>Показать сохранённые логи всех приборов</translation>
    </message>
    <message>
        <source>Anzahl Datensätze</source>
        <translation>Число записей данных</translation>
    </message>
    <message>
        <source>Alle Datensätze des Logs: Messwerte, Temperaturen, Minima, Maxima, Nullpunkt und Marken. Die Liste zeigt davon die Messwerte, eine Zeile je Messwert.</source>
        <translation>Все записи данных лога: измеренные значения, температуры, минимумы, максимумы, нулевая точка и метки. Список показывает из них измеренные значения, по строке на значение.</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>Записей данных: %1</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Плотность SF6</translation>
    </message>
    <message>
        <source>SF6-Druck</source>
        <translation>Давление SF6</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Испытание</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Единица плотности</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Liste (%1 Werte)</source>
        <translation>Список (%1 значений)</translation>
    </message>
    <message>
        <source>Den gezeigten Log als CSV-Datei oder Excel-Arbeitsmappe speichern</source>
        <translation>Сохранить показанный лог как CSV-файл или книгу Excel</translation>
    </message>
    <message>
        <source>Export …</source>
        <translation>Экспорт …</translation>
    </message>
</context>
<context>
    <name>TfrmProtocol</name>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Протокол испытания</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Организация</translation>
    </message>
    <message>
        <source>P&amp;rüfer</source>
        <translation>&amp;Испытатель</translation>
    </message>
    <message>
        <source>&amp;Kunde</source>
        <translation>&amp;Заказчик</translation>
    </message>
    <message>
        <source>Anlage / &amp;Ort</source>
        <translation>&amp;Установка / место</translation>
    </message>
    <message>
        <source>Prüf&amp;objekt</source>
        <translation>О&amp;бъект испытания</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle des Prüfzeitraums</source>
        <translation>&amp;Таблица значений периода испытания</translation>
    </message>
    <message>
        <source>Sc&amp;hrittweite der Tabelle</source>
        <translation>&amp;Шаг таблицы</translation>
    </message>
    <message>
        <source>&amp;PDF speichern…</source>
        <translation>Сохранить &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei der Werte daneben speichern</source>
        <translation>Сохранить рядом CSV-&amp;файл значений</translation>
    </message>
    <message>
        <source>Die Werte des Logs als CSV-Datei neben dem PDF (gleicher Name, .csv); das Protokoll nennt ihre SHA-256, so kann der Empfänger die Daten prüfen.</source>
        <translation>Значения лога как CSV-файл рядом с PDF (то же имя, .csv); протокол указывает его SHA-256, так получатель может проверить данные.</translation>
    </message>
</context>
<context>
    <name>TfrmRegister</name>
    <message>
        <source>Schaltfeld</source>
        <translation>Ячейка распредустройства</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Газопровод</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Участок водопровода</translation>
    </message>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Архив выключен.</translation>
    </message>
    <message>
        <source>SF6-Gasraum, %1 kg</source>
        <translation>Газовый отсек SF6, %1 kg</translation>
    </message>
    <message>
        <source>Leitung, %1 l</source>
        <translation>Трубопровод, %1 l</translation>
    </message>
    <message>
        <source>%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg</source>
        <translation>%1: точек измерения: %2; заправка SF6 %3 kg, дозаправлено %4 kg, рекуперировано %5 kg</translation>
    </message>
    <message>
        <source>Eine Messstelle wählen, um ihre Einträge zu sehen.</source>
        <translation>Выберите точку измерения, чтобы увидеть её записи.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2): Leitung, Volumen %3 l, %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (№ %2): трубопровод, объём %3 l, %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (№ %2) · %3 · номинальная масса заправки %4 kg · номинальная плотность заполнения %5 kg/m³ · аварийный сигнал при %6 kg/m³</translation>
    </message>
    <message>
        <source>Nachgefüllt %1 kg · zurückgewonnen %2 kg</source>
        <translation>Дозаправлено %1 kg · рекуперировано %2 kg</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Скорость утечки в год (%/год): %1</translation>
    </message>
    <message>
        <source>Alarmdichte voraussichtlich erreicht am &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Плотность аварийного сигнала будет достигнута предположительно &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>При текущем ходе плотность аварийного сигнала не прогнозируется</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Тег %1</translation>
    </message>
    <message>
        <source>Zugeordnete Logs: %1</source>
        <translation>Назначенные логи: %1</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>исправлено записью № %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>исправляет № %1: %2</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>дозаправлено</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>рекуперировано</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>герметично</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>негерметично</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Площадка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>SF6-Gasraum</source>
        <translation>Газовый отсек SF6</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Трубопровод</translation>
    </message>
    <message>
        <source>Tag des Geräts</source>
        <translation>Тег прибора</translation>
    </message>
    <message>
        <source>Nennfüllmenge (kg)</source>
        <translation>Номинальная масса заправки (kg)</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte (kg/m³)</source>
        <translation>Номинальная плотность заполнения (kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte (kg/m³)</source>
        <translation>Плотность аварийного сигнала (kg/m³)</translation>
    </message>
    <message>
        <source>Volumen (l)</source>
        <translation>Объём (l)</translation>
    </message>
    <message>
        <source>Werkstoff</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Menge (kg)</source>
        <translation>Количество (kg)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Баллон</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>Grund der Korrektur</source>
        <translation>Причина исправления</translation>
    </message>
    <message>
        <source>Gas nachgefüllt</source>
        <translation>Газ дозаправлен</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen</source>
        <translation>Газ рекуперирован</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung</source>
        <translation>Испытание на герметичность</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Undicht</source>
        <translation>Негерметично</translation>
    </message>
    <message>
        <source>Leckrate (%/Jahr)</source>
        <translation>Скорость утечки (%/год)</translation>
    </message>
    <message>
        <source>Dichte bei 20 °C (kg/m³)</source>
        <translation>Плотность при 20 °C (kg/m³)</translation>
    </message>
    <message>
        <source>Protokoll im Archiv (Nr.)</source>
        <translation>Протокол в архиве (№)</translation>
    </message>
    <message>
        <source>Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.</source>
        <translation>Запись %1 уже исправлена; исправьте действующую редакцию.</translation>
    </message>
    <message>
        <source>Eintrag %1 korrigieren</source>
        <translation>Исправить запись %1</translation>
    </message>
    <message>
        <source>Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält fest, wer ihn wann und warum gelöscht hat.</source>
        <translation>Удалить запись %1? Она исчезнет из реестра, но останется сохранённой; журнал фиксирует, кто, когда и почему её удалил.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Grund der Löschung (wird im Journal festgehalten):</source>
        <translation>Причина удаления (фиксируется в журнале):</translation>
    </message>
    <message>
        <source>Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem löschen?</source>
        <translation>Запись от %1 моложе %2 лет и должна храниться для надзорного органа. Всё равно удалить?</translation>
    </message>
    <message>
        <source>Anlagenregister</source>
        <translation>Реестр оборудования</translation>
    </message>
    <message>
        <source>Registerauszug speichern</source>
        <translation>Сохранить выписку из реестра</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF-файлы (*.pdf)</translation>
    </message>
    <message>
        <source>Das Archiv konnte nicht gelesen werden.</source>
        <translation>Не удалось прочитать архив.</translation>
    </message>
    <message>
        <source>Registerauszug geschrieben: %1 (Journal Eintrag %2)</source>
        <translation>Выписка из реестра записана: %1 (запись журнала %2)</translation>
    </message>
    <message>
        <source>Standort / Objekt / Messstelle</source>
        <translation>Площадка / объект / точка измерения</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Количество kg</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Внёс</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Скорость утечки %/год</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Плотность kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Standort…</source>
        <translation>Площадка…</translation>
    </message>
    <message>
        <source>Objekt…</source>
        <translation>Объект…</translation>
    </message>
    <message>
        <source>Messstelle…</source>
        <translation>Точка измерения…</translation>
    </message>
    <message>
        <source>Gas nachgefüllt…</source>
        <translation>Газ дозаправлен…</translation>
    </message>
    <message>
        <source>Gas zurückgewonnen…</source>
        <translation>Газ рекуперирован…</translation>
    </message>
    <message>
        <source>Dichtheitsprüfung…</source>
        <translation>Испытание на герметичность…</translation>
    </message>
    <message>
        <source>Korrigieren…</source>
        <translation>Исправить…</translation>
    </message>
    <message>
        <source>Löschen…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Registerauszug…</source>
        <translation>Выписка из реестра…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>отсутствует</translation>
    </message>
</context>
<context>
    <name>TfrmSprache</name>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Sprache der Programmoberfläche:</source>
        <translation>Выберите язык интерфейса программы:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quvatra</source>
        <translation>Quvatra</translation>
    </message>
    <message>
        <source>Hier klicken, um das Update herunterzuladen</source>
        <translation>Щёлкните здесь, чтобы скачать обновление</translation>
    </message>
    <message>
        <source>Neue Version %1 verfügbar</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>RU</translation>
    </message>
    <message>
        <source>&amp;Archiv…</source>
        <translation>&amp;Архив…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Sprache…</source>
        <translation>&amp;Язык…</translation>
    </message>
    <message>
        <source>Archiv-Speicher&amp;ort…</source>
        <translation>&amp;Расположение архива…</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Информация</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der &amp;Prüfprogramme…</source>
        <translation>Общая папка &amp;программ испытания…</translation>
    </message>
    <message>
        <source>Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)</source>
        <translation>Общая папка программ испытания («Отмена»: нет)</translation>
    </message>
    <message>
        <source>Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?</source>
        <translation>Больше не использовать общую папку программ испытания (до сих пор %1)?</translation>
    </message>
    <message>
        <source>Messplatz …</source>
        <translation>Измерительный стенд …</translation>
    </message>
    <message>
        <source>Mehrere Geräte zugleich auf einer Zeitachse</source>
        <translation>Несколько приборов одновременно на одной оси времени</translation>
    </message>
    <message>
        <source>&amp;Messplatz…</source>
        <translation>&amp;Измерительный стенд…</translation>
    </message>
    <message>
        <source>Kein Bluetooth-Adapter verfügbar.</source>
        <translation>Нет доступного адаптера Bluetooth.</translation>
    </message>
</context>
<context>
    <name>TfrmWorkplace</name>
    <message>
        <source>Messplatz</source>
        <translation>Измерительный стенд</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen …</source>
        <translation>Добавить Tesmo …</translation>
    </message>
    <message>
        <source>Bluetooth-Gerät hinzufügen …</source>
        <translation>Добавить прибор Bluetooth …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Konfiguration …</source>
        <translation>Настройка …</translation>
    </message>
    <message>
        <source>Wiederverbinden anhalten</source>
        <translation>Остановить переподключение</translation>
    </message>
    <message>
        <source>Alle Uhren stellen …</source>
        <translation>Установить все часы …</translation>
    </message>
    <message>
        <source>Diagramme:</source>
        <translation>Графики:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Разность:</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>Aufzeichnen …</source>
        <translation>Записывать …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>je Messgröße</source>
        <translation>по измеряемой величине</translation>
    </message>
    <message>
        <source>je Gerät</source>
        <translation>по прибору</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Messplatz.</source>
        <translation>%1 уже входит в измерительный стенд.</translation>
    </message>
    <message>
        <source>Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden.</source>
        <translation>Прибор текущей записи можно удалить только после её окончания.</translation>
    </message>
    <message>
        <source>Tesmo hinzufügen</source>
        <translation>Добавить Tesmo</translation>
    </message>
    <message>
        <source>Anschluss:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt.</source>
        <translation>Ни у одного подключённого прибора нет часов, которые можно установить.</translation>
    </message>
    <message>
        <source>Die Uhren dieser Geräte auf die Zeit des Computers stellen?
%1</source>
        <translation>Установить часы этих приборов по времени компьютера?
%1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1</source>
        <translation>Запись завершена: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)</source>
        <translation>Запись завершена: %1; в архиве журналов как набор «%2» (записей: %3)</translation>
    </message>
    <message>
        <source>Messplatz %1</source>
        <translation>Измерительный стенд %1</translation>
    </message>
    <message>
        <source>Das Intervall ändert sich erst nach dem Ende der Aufzeichnung.</source>
        <translation>Интервал изменится только после окончания записи.</translation>
    </message>
    <message>
        <source>Wieder verbinden</source>
        <translation>Подключить снова</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Завершить запись</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1</source>
        <translation>● Идёт запись: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung beenden und den Messplatz schließen?</source>
        <translation>Завершить запись и закрыть измерительный стенд?</translation>
    </message>
</context>
<context>
    <name>UnpackZip</name>
    <message>
        <source>Zu viele Einträge im Archiv</source>
        <translation>Слишком много элементов в архиве</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad im Archiv: %1</source>
        <translation>Недопустимый путь в архиве: %1</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Archiv: %1</source>
        <translation>Символическая ссылка в архиве: %1</translation>
    </message>
    <message>
        <source>Eintrag ohne Größenangabe im Archiv: %1</source>
        <translation>Элемент без указания размера в архиве: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß</source>
        <translation>Архив слишком велик</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Не удаётся создать %1</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicherplatz zum Entpacken (%1 MiB nötig, %2 MiB frei)</source>
        <translation>Недостаточно свободного места для распаковки (нужно %1 MiB, свободно %2 MiB)</translation>
    </message>
    <message>
        <source>Symbolischer Verweis im Zielordner: %1</source>
        <translation>Символическая ссылка в целевой папке: %1</translation>
    </message>
    <message>
        <source>Ein Eintrag im Archiv ist größer als angegeben: %1</source>
        <translation>Элемент архива больше заявленного размера: %1</translation>
    </message>
</context>
<context>
    <name>WriteProtection</name>
    <message>
        <source>PIN-Änderung</source>
        <translation>Изменение PIN-кода</translation>
    </message>
    <message>
        <source>Bitte einen neuen PIN-Code eingeben:</source>
        <translation>Введите новый PIN-код:</translation>
    </message>
    <message>
        <source>Kein PIN-Code eingegeben.</source>
        <translation>PIN-код не введён.</translation>
    </message>
    <message>
        <source>Änderung des PIN-Codes fehlgeschlagen.</source>
        <translation>Не удалось изменить PIN-код.</translation>
    </message>
    <message>
        <source>PIN-Code wurde geändert.</source>
        <translation>PIN-код изменён.</translation>
    </message>
</context>
<context>
    <name>tAppUtils</name>
    <message>
        <source>(Keine Versionsinfo)</source>
        <translation>(Нет сведений о версии)</translation>
    </message>
    <message>
        <source>Der Bezeichner &quot;%1&quot; verstößt gegen die Namensregeln für Bezeichner. Das Programm wird beendet. Bitte wenden Sie sich an den Entwickler.</source>
        <translation>Идентификатор &quot;%1&quot; нарушает правила именования идентификаторов. Программа будет закрыта. Обратитесь к разработчику.</translation>
    </message>
    <message>
        <source>VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis es wieder antwortet) und starten Sie VELK-QVT dann erneut.</source>
        <translation>VELK-QVT уже запущена, но не отвечает. Закройте работающую программу (или подождите, пока она снова ответит) и затем запустите VELK-QVT снова.</translation>
    </message>
</context>
<context>
    <name>tArchiveLocation</name>
    <message>
        <source>keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1</source>
        <translation>не адрес PostgreSQL (postgresql://[пользователь@]хост[:порт]/база): %1</translation>
    </message>
    <message>
        <source>die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)</source>
        <translation>адрес архива не должен содержать пароль (для этого PGPASSWORD или ~/.pgpass)</translation>
    </message>
    <message>
        <source>unbekannte Archivadresse: %1</source>
        <translation>неизвестный адрес архива: %1</translation>
    </message>
    <message>
        <source>keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine PostgreSQL-Adresse)</source>
        <translation>не файл архива: %1 (архив — это путь к файлу или адрес PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>tArchiveTableModel</name>
    <message>
        <source>Gerät</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Log-Name</source>
        <translation>Имя лога</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Число значений</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Запись текущих значений</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Архивировано</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Лог %1</translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation>%1 от %2</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Лог</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Контрольная сумма пересчитана при переводе архива в новый формат</translation>
    </message>
    <message>
        <source>ein Feld seines Eintrags ist länger, als das Programm es schreibt</source>
        <translation>поле его записи длиннее, чем его записывает программа</translation>
    </message>
    <message>
        <source>sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein</source>
        <translation>его заголовок больше не соответствует контрольной сумме</translation>
    </message>
    <message>
        <source>seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein</source>
        <translation>его значения больше не соответствуют своей контрольной сумме</translation>
    </message>
    <message>
        <source>die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr</source>
        <translation>сохранённая контрольная сумма всего лога больше не совпадает</translation>
    </message>
    <message>
        <source>Beschädigt: %1</source>
        <translation>Повреждён: %1</translation>
    </message>
    <message>
        <source>Import „%1“</source>
        <translation>Импорт «%1»</translation>
    </message>
    <message>
        <source>Messplatz-Aufzeichnung „%1“</source>
        <translation>Запись измерительного стенда «%1»</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Расхождение часов</translation>
    </message>
</context>
<context>
    <name>tArchiveWorker</name>
    <message>
        <source>Das Archiv ist ausgeschaltet.</source>
        <translation>Архив выключен.</translation>
    </message>
</context>
<context>
    <name>tCOMPort</name>
    <message>
        <source>Der Anschluss %1 ist keinem Gerät zugeordnet.</source>
        <translation>Порт %1 не назначен ни одному устройству.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein; nach dem Aufnehmen in die Gruppe neu anmelden.</source>
        <translation>Нет прав доступа к порту %1 (%2). Пользователь должен быть членом группы &quot;dialout&quot;; после добавления в группу войдите в систему заново.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist nicht vorhanden.</source>
        <translation>Порт %1 (%2) не существует.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.</source>
        <translation>Порт %1 (%2) уже используется другой программой.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht geöffnet werden: %3</source>
        <translation>Не удаётся открыть порт %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht reserviert werden: %3</source>
        <translation>Не удаётся зарезервировать порт %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) kann nicht eingestellt werden: %3</source>
        <translation>Не удаётся настроить порт %1 (%2): %3</translation>
    </message>
    <message>
        <source>RTS kann nicht gesetzt werden: %1</source>
        <translation>Не удаётся установить RTS: %1</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: %2</source>
        <translation>Запись в COM%1 не удалась: %2</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 abgebrochen: das Programm wird beendet</source>
        <translation>Запись в COM%1 прекращена: программа завершается</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an</source>
        <translation>Запись в COM%1 не удалась: порт не принимает данные</translation>
    </message>
    <message>
        <source>Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen</source>
        <translation>Запись в COM%1 не удалась: связь с устройством прервана</translation>
    </message>
    <message>
        <source>Lesen von COM%1 fehlgeschlagen: %2</source>
        <translation>Чтение из COM%1 не удалось: %2</translation>
    </message>
    <message>
        <source>Baudrate %1 wird nicht unterstützt</source>
        <translation>Скорость %1 бод не поддерживается</translation>
    </message>
    <message>
        <source>%1 Datenbits werden nicht unterstützt</source>
        <translation>%1 бит данных не поддерживается</translation>
    </message>
    <message>
        <source>Unbekannte Parität</source>
        <translation>Неизвестная чётность</translation>
    </message>
    <message>
        <source>1,5 Stoppbits nur mit 5 Datenbits möglich</source>
        <translation>1,5 стоп-бита возможны только при 5 битах данных</translation>
    </message>
    <message>
        <source>Unbekannte Stoppbits</source>
        <translation>Неизвестные стоп-биты</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist keine serielle Schnittstelle.</source>
        <translation>Порт %1 (%2) не является последовательным портом.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.</source>
        <translation>Порт %1 (%2) — терминал работающего сеанса, а не устройство.</translation>
    </message>
    <message>
        <source>Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: Simulator neu starten).</source>
        <translation>Порт %1 (%2) всё ещё зарезервирован программой, которая больше не работает. Ненадолго отключите устройство от компьютера (для эмулированного порта: перезапустите симулятор).</translation>
    </message>
</context>
<context>
    <name>tCalibrationCertificate</name>
    <message>
        <source>Kalibrierschein Nr. %1</source>
        <translation>Сертификат калибровки № %1</translation>
    </message>
    <message>
        <source>Seite %1 / %2</source>
        <translation>Страница %1 / %2</translation>
    </message>
    <message>
        <source>SHA-256 der Ablesungen: %1</source>
        <translation>SHA-256 показаний: %1</translation>
    </message>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · создано %2</translation>
    </message>
    <message>
        <source>Prüfpunkt
%1</source>
        <translation>Точка
%1</translation>
    </message>
    <message>
        <source>Referenz
%1</source>
        <translation>Эталон
%1</translation>
    </message>
    <message>
        <source>Prüfling
%1</source>
        <translation>Прибор
%1</translation>
    </message>
    <message>
        <source>Abw. auf
%1</source>
        <translation>Погр. вверх
%1</translation>
    </message>
    <message>
        <source>Abw. ab
%1</source>
        <translation>Погр. вниз
%1</translation>
    </message>
    <message>
        <source>Abw.
% Spanne</source>
        <translation>Погр.
% диапазона</translation>
    </message>
    <message>
        <source>Hysterese
%1</source>
        <translation>Гистерезис
%1</translation>
    </message>
    <message>
        <source>Wiederh.
%1</source>
        <translation>Повтор.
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
        <translation>Результат</translation>
    </message>
    <message>
        <source>Ablesungen</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>Größte Abweichung</source>
        <translation>Наибольшая погрешность</translation>
    </message>
    <message>
        <source>%1 %2 (Toleranz ±%3 %2)</source>
        <translation>%1 %2 (допуск ±%3 %2)</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Прямая наименьших квадратов</translation>
    </message>
    <message>
        <source>Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3</source>
        <translation>Наклон %1, смещение %2 %3; осталось бы не более %4 %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Urteil nach Justage</source>
        <translation>Результат после юстировки</translation>
    </message>
    <message>
        <source>Urteil bei Eingang</source>
        <translation>Результат при поступлении</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Место, дата</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Подпись %1</translation>
    </message>
    <message>
        <source>Kalibrierschein</source>
        <translation>Сертификат калибровки</translation>
    </message>
    <message>
        <source>Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1</source>
        <translation>Проверка манометра по эталону · № %1</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Kalibrierstelle</source>
        <translation>Калибровочная лаборатория</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Durchgeführt von</source>
        <translation>Выполнил</translation>
    </message>
    <message>
        <source>Kalibriergegenstand</source>
        <translation>Объект калибровки</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <source>Genauigkeit laut Gerät</source>
        <translation>Точность по данным прибора</translation>
    </message>
    <message>
        <source>%1 % der Spanne</source>
        <translation>%1 % диапазона</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung laut Gerät</source>
        <translation>Последняя калибровка по данным прибора</translation>
    </message>
    <message>
        <source>Zustand bei Eingang</source>
        <translation>Состояние при поступлении</translation>
    </message>
    <message>
        <source>betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4</source>
        <translation>исправен, юстировка: смещение %1 %2, коэффициент диапазона %3; результат при поступлении: %4</translation>
    </message>
    <message>
        <source>Referenz und Rückführung</source>
        <translation>Эталон и прослеживаемость</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>%1 (Werte von Hand eingegeben)</source>
        <translation>%1 (значения введены вручную)</translation>
    </message>
    <message>
        <source>Kalibrierschein der Referenz</source>
        <translation>Сертификат калибровки эталона</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit (k = 2)</source>
        <translation>Расширенная неопределённость (k = 2)</translation>
    </message>
    <message>
        <source>%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, rechteckverteilt)</source>
        <translation>%1 %2 (из точности эталона, %3 % диапазона, равномерное распределение)</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung der Referenz</source>
        <translation>Последняя калибровка эталона</translation>
    </message>
    <message>
        <source>Die Rückführung auf nationale Normale ist durch den Kalibrierschein der Referenz belegt.</source>
        <translation>Прослеживаемость к национальным эталонам подтверждена сертификатом калибровки эталона.</translation>
    </message>
    <message>
        <source>Verfahren und Bedingungen</source>
        <translation>Методика и условия</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Методика</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Последовательность</translation>
    </message>
    <message>
        <source>%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am Messbereichsende %6 s</source>
        <translation>%1: предварительных нагружений %2, точек %3, серий %4, выдержка %5 с, на верхнем пределе %6 с</translation>
    </message>
    <message>
        <source>Stabilität</source>
        <translation>Стабильность</translation>
    </message>
    <message>
        <source>Temperatur des Prüflings</source>
        <translation>Температура прибора</translation>
    </message>
    <message>
        <source>Datum der Kalibrierung</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Entscheidungsregel</source>
        <translation>Правило принятия решения</translation>
    </message>
    <message>
        <source>Ergebnis bei Eingang (as found)</source>
        <translation>Результат при поступлении (as found)</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Юстировка</translation>
    </message>
    <message>
        <source>Offset vorher / berechnet</source>
        <translation>Смещение до / расчётное</translation>
    </message>
    <message>
        <source>Spanne vorher / berechnet</source>
        <translation>Коэффициент диапазона до / расчётный</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>%1: Offset %2 %3, Spanne %4</source>
        <translation>%1: смещение %2 %3, коэффициент диапазона %4</translation>
    </message>
    <message>
        <source>nein (%1)</source>
        <translation>нет (%1)</translation>
    </message>
    <message>
        <source>Ergebnis nach Justage (as left)</source>
        <translation>Результат после юстировки (as left)</translation>
    </message>
    <message>
        <source>Gesamturteil</source>
        <translation>Общий результат</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig</source>
        <translation>Следующая калибровка</translation>
    </message>
    <message>
        <source>Ablesungen (SHA-256)</source>
        <translation>Показания (SHA-256)</translation>
    </message>
    <message>
        <source>Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv abgelegt.</source>
        <translation>Результаты относятся только к объекту калибровки на момент калибровки. Показания хранятся вместе с этим сертификатом в архиве журналов.</translation>
    </message>
    <message>
        <source>Der Kalibrierschein kann nicht gezeichnet werden.</source>
        <translation>Не удаётся построить сертификат калибровки.</translation>
    </message>
</context>
<context>
    <name>tCalibrationCheck</name>
    <message>
        <source>Hysterese %1 bei %2 %3 größer als die Toleranz %4</source>
        <translation>гистерезис %1 при %2 %3 больше допуска %4</translation>
    </message>
    <message>
        <source>Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4</source>
        <translation>погрешность %1 при %2 %3 вне допуска ±%4</translation>
    </message>
    <message>
        <source>nicht an jedem Prüfpunkt gemessen</source>
        <translation>измерено не во всех точках</translation>
    </message>
    <message>
        <source>Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit</source>
        <translation>погрешность в пределах допуска, но в защитной полосе неопределённости</translation>
    </message>
    <message>
        <source>jede Abweichung und Hysterese innerhalb der Toleranz</source>
        <translation>все погрешности и гистерезис в пределах допуска</translation>
    </message>
    <message>
        <source>Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine Aussage</source>
        <translation>защитная полоса: соответствует до допуска − U, не соответствует сверх допуска, между ними без заключения</translation>
    </message>
    <message>
        <source>einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht angerechnet)</source>
        <translation>простое принятие: соответствует, если погрешность в пределах допуска (U указана, не учитывается)</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>соответствует</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>не соответствует</translation>
    </message>
    <message>
        <source>keine Aussage</source>
        <translation>без заключения</translation>
    </message>
    <message>
        <source>Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch addiert.</source>
        <translation>Расширенная неопределённость U (k = 2) в каждой точке из: неопределённости эталона (его U / 2), разрешения, повторяемости и гистерезиса прибора (каждая — равномерное распределение, ширина / (2·√3)), сложенных квадратично.</translation>
    </message>
    <message>
        <source>Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die Tara in den Offset. Bitte die Tara ausschalten.</source>
        <translation>Тара включена (%L1 %2): погрешности были бы погрешностями разности, а юстировка перенесла бы тару в смещение. Выключите тару.</translation>
    </message>
</context>
<context>
    <name>tCalibrationHistoryTable</name>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Größte Abw. bei Eingang</source>
        <translation>Наибольшая погрешность при поступлении</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Дрейф</translation>
    </message>
    <message>
        <source>Justiert</source>
        <translation>Юстирован</translation>
    </message>
    <message>
        <source>Nächste fällig</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>да</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.</source>
        <translation>Срок следующей калибровки неизвестен.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1 – überfällig.</source>
        <translation>Следующая калибровка %1 – просрочена.</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung fällig am %1.</source>
        <translation>Следующая калибровка %1.</translation>
    </message>
    <message>
        <source>verändert</source>
        <translation>изменён</translation>
    </message>
</context>
<context>
    <name>tCalibrationRun</name>
    <message>
        <source>stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert liegt höchstens %3 %4 vom Sollwert</source>
        <translation>стабильно: за последние %1 с каждое значение изменилось не более чем на %2 %4, и значение отличается от заданного не более чем на %3 %4</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 halten</source>
        <translation>Предварительное нагружение %1 из %2: держать %3</translation>
    </message>
    <message>
        <source>Vorbelastung %1 von %2: %3 einstellen</source>
        <translation>Предварительное нагружение %1 из %2: установить %3</translation>
    </message>
    <message>
        <source>Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren</source>
        <translation>Уйти от точки %1, чтобы подойти к ней снова</translation>
    </message>
    <message>
        <source>aufwärts</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>abwärts</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>%1, Ablesung %2 von %3</source>
        <translation>%1, показание %2 из %3</translation>
    </message>
    <message>
        <source>%1 halten (%2)</source>
        <translation>Держать %1 (%2)</translation>
    </message>
    <message>
        <source>%1 einstellen (%2)</source>
        <translation>Установить %1 (%2)</translation>
    </message>
    <message>
        <source>Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)</source>
        <translation>Введите значение эталона при %1 (показание %2 из %3)</translation>
    </message>
    <message>
        <source>Ablauf beendet</source>
        <translation>Последовательность завершена</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequence</name>
    <message>
        <source>„%1“: 0 bis %2 Sekunden</source>
        <translation>«%1»: от 0 до %2 секунд</translation>
    </message>
    <message>
        <source>„%1“: eine ganze Zahl von 0 bis %2</source>
        <translation>«%1»: целое число от 0 до %2</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)</source>
        <translation>%1: %2 байт, больше допустимого для последовательности (%3 КиБ)</translation>
    </message>
    <message>
        <source>kein Prüfablauf (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>не последовательность (нет &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>«formatVersion» должно быть целым числом от 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2</source>
        <translation>версия формата %1 неизвестна; программа читает до %2</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>«id»: строчные буквы, цифры, . _ -; не более 64 символов</translation>
    </message>
    <message>
        <source>ein Prüfpunkt in Prozent des Messbereichs erwartet</source>
        <translation>ожидается точка в процентах диапазона измерений</translation>
    </message>
    <message>
        <source>ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs</source>
        <translation>точка лежит между 0 и 100 % диапазона измерений</translation>
    </message>
    <message>
        <source>die Prüfpunkte steigen</source>
        <translation>точки должны возрастать</translation>
    </message>
    <message>
        <source>2 bis %1 Prüfpunkte</source>
        <translation>от 2 до %1 точек</translation>
    </message>
    <message>
        <source>die Prüfpunkte reichen von 0 bis 100 % des Messbereichs</source>
        <translation>точки охватывают от 0 до 100 % диапазона измерений</translation>
    </message>
    <message>
        <source>„up“ oder „down“ erwartet</source>
        <translation>ожидается «up» или «down»</translation>
    </message>
    <message>
        <source>auf eine Reihe aufwärts folgt eine abwärts und umgekehrt</source>
        <translation>за серией вверх следует серия вниз и наоборот</translation>
    </message>
    <message>
        <source>1 bis %1 Messreihen</source>
        <translation>от 1 до %1 серий</translation>
    </message>
    <message>
        <source>die erste Messreihe geht aufwärts</source>
        <translation>первая серия идёт вверх</translation>
    </message>
    <message>
        <source>ein Prüfpunkt über 0 aus „points“ erwartet</source>
        <translation>ожидается точка больше 0 из «points»</translation>
    </message>
    <message>
        <source>„repeatPoints“ und „repeatCount“ nur zusammen</source>
        <translation>«repeatPoints» и «repeatCount» только вместе</translation>
    </message>
</context>
<context>
    <name>tCalibrationSequences</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: больше %2 файлов; папка не читается</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: не удаётся прочитать (%2)</translation>
    </message>
</context>
<context>
    <name>tChoiceList</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Ошибка выполнения команды</translation>
    </message>
</context>
<context>
    <name>tComProperties</name>
    <message>
        <source>Pseudoterminal</source>
        <translation>Псевдотерминал</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Последовательный порт</translation>
    </message>
</context>
<context>
    <name>tDataDownload</name>
    <message>
        <source>Der Ordner %1 kann nicht für das Update verwendet werden: %2</source>
        <translation>Папку %1 нельзя использовать для обновления: %2</translation>
    </message>
    <message>
        <source>er ist ein symbolischer Verweis</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>er ist kein Ordner</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>er gehört einem anderen Benutzer</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>andere Benutzer dürfen darin schreiben</source>
        <translation>другие пользователи могут в неё записывать</translation>
    </message>
</context>
<context>
    <name>tEquipmentRegister</name>
    <message>
        <source>das Anlagenregister konnte nicht gelesen werden</source>
        <translation>не удалось прочитать реестр оборудования</translation>
    </message>
    <message>
        <source>der Eintrag konnte nicht ins Anlagenregister geschrieben werden</source>
        <translation>не удалось записать запись в реестр оборудования</translation>
    </message>
    <message>
        <source>%1: eine Korrektur braucht einen Grund</source>
        <translation>%1: для исправления нужна причина</translation>
    </message>
    <message>
        <source>%1: es gibt keinen Eintrag %2 dieser Art</source>
        <translation>%1: записи %2 такого вида нет</translation>
    </message>
    <message>
        <source>%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: запись %2 не является действующей редакцией (уже исправлена или удалена)</translation>
    </message>
    <message>
        <source>Der Eintrag wird nicht geschrieben: %1</source>
        <translation>Запись не сохраняется: %1</translation>
    </message>
    <message>
        <source>er braucht einen Namen</source>
        <translation>нужно имя</translation>
    </message>
    <message>
        <source>der Name ist länger als 200 Zeichen</source>
        <translation>имя длиннее 200 символов</translation>
    </message>
    <message>
        <source>das Datum fehlt oder liegt in der Zukunft</source>
        <translation>дата отсутствует или находится в будущем</translation>
    </message>
    <message>
        <source>ein Text ist länger als %1 Zeichen</source>
        <translation>текст длиннее %1 символов</translation>
    </message>
    <message>
        <source>es gibt keine Messstelle %1</source>
        <translation>точки измерения %1 нет</translation>
    </message>
    <message>
        <source>die Messstelle %1 ist kein SF6-Gasraum</source>
        <translation>точка измерения %1 не является газовым отсеком SF6</translation>
    </message>
    <message>
        <source>es gibt keinen Standort %1</source>
        <translation>площадки %1 нет</translation>
    </message>
    <message>
        <source>eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)</source>
        <translation>точка измерения — это газовый отсек SF6 (sf6) или трубопровод (line)</translation>
    </message>
    <message>
        <source>Füllmenge, Dichte und Volumen sind Zahlen von 0 an</source>
        <translation>масса заправки, плотность и объём — числа от 0</translation>
    </message>
    <message>
        <source>ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)</source>
        <translation>газовому отсеку SF6 нужны номинальная масса заправки (kg) и номинальная плотность заполнения (kg/m³)</translation>
    </message>
    <message>
        <source>die Alarmdichte liegt nicht unter der Bemessungsfülldichte</source>
        <translation>плотность аварийного сигнала не ниже номинальной плотности заполнения</translation>
    </message>
    <message>
        <source>es gibt kein Objekt %1</source>
        <translation>объекта %1 нет</translation>
    </message>
    <message>
        <source>die Gasmenge ist eine Zahl über 0 kg</source>
        <translation>количество газа — число больше 0 kg</translation>
    </message>
    <message>
        <source>das ausführende Unternehmen fehlt</source>
        <translation>не указана организация, выполнившая работу</translation>
    </message>
    <message>
        <source>das Prüfverfahren fehlt</source>
        <translation>не указан метод испытания</translation>
    </message>
    <message>
        <source>Leckrate und Dichte sind Zahlen von 0 an</source>
        <translation>скорость утечки и плотность — числа от 0</translation>
    </message>
    <message>
        <source>das Archiv hat keinen Log %1</source>
        <translation>в архиве нет лога %1</translation>
    </message>
    <message>
        <source>der Eintrag %1 konnte nicht gelöscht werden</source>
        <translation>не удалось удалить запись %1</translation>
    </message>
    <message>
        <source>%1: eine Löschung braucht einen Grund</source>
        <translation>%1: для удаления нужна причина</translation>
    </message>
    <message>
        <source>%1: es gibt keinen solchen Eintrag</source>
        <translation>%1: такой записи нет</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)</source>
        <translation>%1: запись не является действующей редакцией (уже исправлена или удалена)</translation>
    </message>
    <message>
        <source>%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>%1: запись моложе %2 лет; её удаление нужно подтвердить дважды</translation>
    </message>
</context>
<context>
    <name>tFileDownload</name>
    <message>
        <source>Der Server antwortet nicht (Zeitüberschreitung)</source>
        <translation>Сервер не отвечает (превышено время ожидания)</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Unbekannt (%1)</source>
        <translation>Неизвестно (%1)</translation>
    </message>
</context>
<context>
    <name>tInputFile</name>
    <message>
        <source>es ist ein Ordner</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>es ist weder eine Datei noch eine Pipe noch ein Gerät</source>
        <translation>это не файл, не канал и не устройство</translation>
    </message>
    <message>
        <source>aus der Pipe kam in %1 s nichts (kein Programm schreibt hinein)</source>
        <translation>из канала за %1 с ничего не пришло (в него не пишет ни одна программа)</translation>
    </message>
    <message>
        <source>die Pipe brachte ihren Inhalt nicht innerhalb von %1 s</source>
        <translation>канал не передал своё содержимое за %1 с</translation>
    </message>
</context>
<context>
    <name>tInstrumentStep</name>
    <message>
        <source>Eignung des Messgeräts</source>
        <translation>Пригодность средства измерений</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>не более %1</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>не менее %1</translation>
    </message>
    <message>
        <source>%1 %2, verlangt höchstens %3</source>
        <translation>%1 %2, требуется не более %3</translation>
    </message>
    <message>
        <source>%1 %2, verlangt mindestens %3</source>
        <translation>%1 %2, требуется не менее %3</translation>
    </message>
    <message>
        <source> (verlangt: %1)</source>
        <translation> (требуется: %1)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>nicht bekannt (die Werte des Logs ändern sich nicht)</source>
        <translation>неизвестно (значения лога не меняются)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Диапазон измерений</translation>
    </message>
    <message>
        <source>Das Messgerät ist für diese Prüfung nicht geeignet: %1</source>
        <translation>Средство измерений не пригодно для этого испытания: %1</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die Anforderungen des Prüfprogramms.</source>
        <translation>Средство измерений отвечает требованиям программы испытания.</translation>
    </message>
    <message>
        <source>Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.</source>
        <translation>Средство измерений отвечает проверенным требованиям; не проверено: %1.</translation>
    </message>
</context>
<context>
    <name>tInstrumentTexts</name>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Lograte</source>
        <translation>Частота записи</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>SF6-Dichte</source>
        <translation>Плотность SF6</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Einheit</source>
        <translation>Пользовательская единица</translation>
    </message>
    <message>
        <source>SF6-Druck abs</source>
        <translation>Давление SF6 абс.</translation>
    </message>
    <message>
        <source>SF6-Druck g</source>
        <translation>Давление SF6 изб.</translation>
    </message>
    <message>
        <source>Benutzereinheit %1</source>
        <translation>Пользовательская единица %1</translation>
    </message>
</context>
<context>
    <name>tJsonSource</name>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>объект не завершён</translation>
    </message>
    <message>
        <source>Doppelpunkt nach dem Namen fehlt</source>
        <translation>нет двоеточия после имени</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>список не завершён</translation>
    </message>
    <message>
        <source>Komma zwischen den Werten fehlt</source>
        <translation>нет запятой между значениями</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>недопустимое значение</translation>
    </message>
    <message>
        <source>Text endet mitten in einer Zahl</source>
        <translation>текст обрывается посреди числа</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>недопустимое число</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>недопустимая escape-последовательность</translation>
    </message>
    <message>
        <source>ungültiger UTF-8-Text</source>
        <translation>недопустимый текст UTF-8</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>текст не завершён</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Objekt</source>
        <translation>после запятой отсутствует объект</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>слишком глубокая вложенность</translation>
    </message>
    <message>
        <source>Dokument zu groß</source>
        <translation>документ слишком велик</translation>
    </message>
    <message>
        <source>überzählige Zeichen am Ende des Dokuments</source>
        <translation>лишние символы в конце документа</translation>
    </message>
    <message>
        <source>unbekannter Fehler %1</source>
        <translation>неизвестная ошибка %1</translation>
    </message>
</context>
<context>
    <name>tKeptCalibrations</name>
    <message>
        <source>die Kalibrierung konnte nicht im Archiv abgelegt werden</source>
        <translation>не удалось сохранить калибровку в архиве</translation>
    </message>
    <message>
        <source>die Kalibrierungen konnten nicht gelesen werden</source>
        <translation>не удалось прочитать калибровки</translation>
    </message>
    <message>
        <source>die Kalibrierung konnte nicht gelesen werden</source>
        <translation>не удалось прочитать калибровку</translation>
    </message>
    <message>
        <source>die Rücknahme der Justage konnte nicht im Archiv vermerkt werden</source>
        <translation>не удалось отметить в архиве отмену юстировки</translation>
    </message>
</context>
<context>
    <name>tKeptProtocols</name>
    <message>
        <source>das Protokoll konnte nicht im Archiv abgelegt werden</source>
        <translation>не удалось сохранить протокол в архиве</translation>
    </message>
</context>
<context>
    <name>tLeakRateStep</name>
    <message>
        <source>Der Grenzwert der SF6-Leckrate muss größer als null sein.</source>
        <translation>Предельное значение скорости утечки SF6 должно быть больше нуля.</translation>
    </message>
    <message>
        <source>SF6-Dichtheitsprüfung</source>
        <translation>Испытание на герметичность SF6</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu verschiedenen Zeiten.</source>
        <translation>Период слишком короткий: для скорости утечки нужны не менее трёх действительных значений в разные моменты времени.</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.</source>
        <translation>Нет скорости утечки: аппроксимирующая прямая начинается не выше нуля.</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Скорость утечки SF6</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Скорость утечки</translation>
    </message>
    <message>
        <source>%1 %/Jahr</source>
        <translation>%1 %/год</translation>
    </message>
    <message>
        <source>± %1 %/Jahr</source>
        <translation>± %1 %/год</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Предельное значение</translation>
    </message>
    <message>
        <source>SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)</source>
        <translation>Абсолютное давление SF6, как его выдаёт прибор (приведено прибором к 20 °C)</translation>
    </message>
    <message>
        <source>SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)</source>
        <translation>Избыточное давление SF6 плюс давление окружающей среды %1 hPa (= %2 %3), т. е. абсолютное (приведено прибором к 20 °C)</translation>
    </message>
    <message>
        <source>SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)</source>
        <translation>Плотность SF6, как её выдаёт прибор (приведена к 20 °C)</translation>
    </message>
    <message>
        <source>Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck kann nicht zu den Relativdrücken addiert werden.</source>
        <translation>Нет скорости утечки: единица %1 не является известной единицей давления SF6, давление окружающей среды нельзя прибавить к избыточным давлениям.</translation>
    </message>
    <message>
        <source> (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation> (прирост %1 %/год, больше расширенной неопределённости ± %2 %/год, k = %3): о герметичности ничего сказать нельзя (нагрев, дозаправка или неисправность).</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert %5 %/Jahr</source>
        <translation>скорость утечки %1 ± %2 %/год (k = %3): не более %4 %/год, не выше предельного значения %5 %/год</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert %5 %/Jahr</source>
        <translation>скорость утечки %1 ± %2 %/год (k = %3): не менее %4 %/год, выше предельного значения %5 %/год</translation>
    </message>
    <message>
        <source>Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es mindestens %4.</source>
        <translation>Период слишком короткий: наименьшая различимая скорость утечки (± %1 %/год, k = %2) выше предельного значения %3 %/год; при таких разрешении, точности и разбросе нужно не менее %4.</translation>
    </message>
    <message>
        <source>Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.</source>
        <translation>скорость утечки %1 ± %2 %/год (k = %3) включает предельное значение %4 %/год: решение невозможно; более длинный период уменьшает неопределённость.</translation>
    </message>
    <message>
        <source>Berechnet auf</source>
        <translation>Рассчитано по</translation>
    </message>
    <message>
        <source>Standardunsicherheit (k = 1)</source>
        <translation>Стандартная неопределённость (k = 1)</translation>
    </message>
    <message>
        <source>Erweiterte Unsicherheit (k = %1)</source>
        <translation>Расширенная неопределённость (k = %1)</translation>
    </message>
    <message>
        <source>Anteile (k = 1)</source>
        <translation>Составляющие (k = 1)</translation>
    </message>
    <message>
        <source>Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3</source>
        <translation>разброс ± %1 %/год, разрешение ± %2 %/год, точность %3</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>Kleinste erkennbare Leckrate</source>
        <translation>Наименьшая различимая скорость утечки</translation>
    </message>
    <message>
        <source>Nötige Dauer für den Grenzwert</source>
        <translation>Необходимая длительность для предельного значения</translation>
    </message>
</context>
<context>
    <name>tLiveRecorder</name>
    <message>
        <source>Die Aufzeichnung %1 ist beendet.</source>
        <translation>Запись %1 завершена.</translation>
    </message>
</context>
<context>
    <name>tLiveTrend</name>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>Gezeigter Zeitraum</source>
        <translation>Показанный период</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Der Verlauf folgt wieder den neuesten Werten</source>
        <translation>График снова следует за новейшими значениями</translation>
    </message>
    <message>
        <source>Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)</source>
        <translation>Приостановить график, чтобы посмотреть более старые значения (значения продолжают собираться)</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Записывать</translation>
    </message>
    <message>
        <source>Jeden Messwert in eine CSV-Datei schreiben</source>
        <translation>Записывать каждое измеренное значение в CSV-файл</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Spitzen gelöscht</source>
        <translation>Пиковые значения сброшены</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>%1: Min. %2 · Max. %3 · Mittel %4 %5</source>
        <translation>%1: мин. %2 · макс. %3 · среднее %4 %5</translation>
    </message>
    <message>
        <source>Seit Beginn: noch keine Werte</source>
        <translation>С начала: значений ещё нет</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft: %1 (%2 Zeilen)</source>
        <translation>● Идёт запись: %1 (строк: %2)</translation>
    </message>
    <message>
        <source>Aufzeichnung abgebrochen: %1</source>
        <translation>Запись прервана: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1</source>
        <translation>Запись %1</translation>
    </message>
    <message>
        <source>Seit Beginn (%1 Werte): %2
%3</source>
        <translation>С начала (%1 значений): %2
%3</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist vollständig.

%2</source>
        <translation>Запись не сохранена в архиве логов; файл %1 полный.

%2</translation>
    </message>
    <message>
        <source>nicht im Log-Archiv abgelegt: %1</source>
        <translation>не сохранено в архиве логов: %1</translation>
    </message>
    <message>
        <source>Aufzeichnung im Log-Archiv abgelegt (ID %1)</source>
        <translation>Запись сохранена в архиве логов (ID %1)</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.</source>
        <translation>По окончании запись также сохраняется в архиве логов.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im Log-Archiv abgelegt.

%2

%3</source>
        <translation>Запись не была ни полностью записана в файл %1, ни сохранена в архиве логов.

%2

%3</translation>
    </message>
    <message>
        <source>● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1</source>
        <translation>● Запись идёт только для архива логов; файл прерван: %1</translation>
    </message>
    <message>
        <source>nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2</source>
        <translation>сохранено в архиве логов только до сбоя (ID %1): %2</translation>
    </message>
    <message>
        <source>Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.</source>
        <translation>Последняя запись ещё сохраняется в архиве логов.</translation>
    </message>
    <message>
        <source>Aufzeichnung wird im Log-Archiv abgelegt …</source>
        <translation>Запись сохраняется в архиве логов …</translation>
    </message>
    <message>
        <source>Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.</source>
        <translation>Книга будет записана по окончании записи.</translation>
    </message>
</context>
<context>
    <name>tLogArchive</name>
    <message>
        <source>Log-Archiv %1: %2</source>
        <translation>архив логов %1: %2</translation>
    </message>
    <message>
        <source>der SQLite-Treiber von Qt ist nicht installiert</source>
        <translation>драйвер SQLite для Qt не установлен</translation>
    </message>
    <message>
        <source>der Ordner %1 kann nicht angelegt werden</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>не является файлом</translation>
    </message>
    <message>
        <source>der PostgreSQL-Treiber von Qt ist nicht installiert</source>
        <translation>драйвер PostgreSQL для Qt не установлен</translation>
    </message>
    <message>
        <source>es ist kein Archiv eingestellt</source>
        <translation>архив не задан</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>ist kein Archiv oder ist beschädigt</source>
        <translation>не является архивом или повреждён</translation>
    </message>
    <message>
        <source>ist eine Datenbank eines anderen Programms, kein Archiv</source>
        <translation>это база данных другой программы, а не архив</translation>
    </message>
    <message>
        <source>kann nicht vorbereitet werden</source>
        <translation>не удаётся подготовить</translation>
    </message>
    <message>
        <source>wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es bleibt, wie es ist</source>
        <translation>записан более новой программой (схема %1, эта программа знает до %2); остаётся без изменений</translation>
    </message>
    <message>
        <source>der Log konnte nicht gespeichert werden</source>
        <translation>не удалось сохранить лог</translation>
    </message>
    <message>
        <source>die gespeicherten Logs konnten nicht gelesen werden</source>
        <translation>не удалось прочитать сохранённые логи</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelesen werden</source>
        <translation>не удалось прочитать лог %1</translation>
    </message>
    <message>
        <source>der Log %1 konnte nicht gelöscht werden</source>
        <translation>не удалось удалить лог %1</translation>
    </message>
    <message>
        <source>ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen</source>
        <translation>другая программа блокирует архив дольше %1 с; повторите попытку позже</translation>
    </message>
    <message>
        <source>das Archiv ist schreibgeschützt (nur Lesen erlaubt)</source>
        <translation>архив защищён от записи (разрешено только чтение)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>der Server hat länger als %1 s nicht geantwortet</source>
        <translation>сервер не отвечал дольше %1 с</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>ist nur zum Lesen geöffnet</source>
        <translation>открыт только для чтения</translation>
    </message>
    <message>
        <source>ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt</source>
        <translation>это ссылка, которую другой пользователь поместил в общую папку; по ней не выполняется переход</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>das Journal konnte nicht gelesen werden</source>
        <translation>не удалось прочитать журнал</translation>
    </message>
    <message>
        <source>eine Löschung braucht einen Grund</source>
        <translation>для удаления нужна причина</translation>
    </message>
    <message>
        <source>der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden</source>
        <translation>лог моложе %1 лет; его удаление нужно подтвердить дважды</translation>
    </message>
</context>
<context>
    <name>tLogArchiving</name>
    <message>
        <source>Log %1 nicht archiviert: %2</source>
        <translation>Лог %1 не архивирован: %2</translation>
    </message>
    <message>
        <source>Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten.

%2</source>
        <translation>Лог %1 скачан, но не сохранён в архиве. Он остаётся в окне; экспортируйте его, чтобы сохранить.

%2</translation>
    </message>
</context>
<context>
    <name>tLogChart</name>
    <message>
        <source>Keine Werte</source>
        <translation>Нет значений</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeit seit Log-Beginn (h:mm:ss)</source>
        <translation>Время от начала лога (ч:мм:сс)</translation>
    </message>
    <message>
        <source> – Ausschnitt</source>
        <translation> – фрагмент</translation>
    </message>
    <message>
        <source>Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles</source>
        <translation>Колесо мыши/перетаскивание: масштаб · правой кнопкой: сдвиг · двойной щелчок: всё</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Zeit am %1</source>
        <translation>Время %1</translation>
    </message>
</context>
<context>
    <name>tLogCsvExport</name>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 уже существует.
Заменить файл?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV-файлы (*.csv)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappen (*.xlsx)</source>
        <translation>Книги Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>tLogDownloadRunner</name>
    <message>
        <source>Verbleibend: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen: Header nicht lesbar</source>
        <translation>Лог %1 не загружен: заголовок не читается</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Log-Headers</source>
        <translation>Ошибка чтения заголовка лога</translation>
    </message>
    <message>
        <source>Log %1 nicht geladen.</source>
        <translation>Лог %1 не загружен.</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.</source>
        <translation>Связь с прибором прервана после %1 из %2 значений.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.</source>
        <translation>Превышено время ожидания: прибор перестал отвечать после %1 из %2 значений.</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Log-Werte</source>
        <translation>Ошибка чтения значений лога</translation>
    </message>
    <message>
        <source>Soll der laufende Transfer wirklich abgebrochen werden?</source>
        <translation>Действительно прервать текущую передачу?</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen, Log %2 bleibt gezeigt.</source>
        <translation>Лог %1 прерван, лог %2 остаётся на экране.</translation>
    </message>
    <message>
        <source>Log %1 abgebrochen.</source>
        <translation>Лог %1 прерван.</translation>
    </message>
    <message>
        <source>Log %1 wird im Archiv gespeichert …</source>
        <translation>Лог %1 сохраняется в архиве …</translation>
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
        <translation>Запись</translation>
    </message>
</context>
<context>
    <name>tLogImport</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1: größer als %2 MiB</source>
        <translation>%1: больше %2 MiB</translation>
    </message>
    <message>
        <source>%1: die Datei enthält keine Werte</source>
        <translation>%1: файл не содержит значений</translation>
    </message>
    <message>
        <source>%1: die Datei nennt keine Druckeinheit; bitte eine angeben</source>
        <translation>%1: в файле не указана единица давления; укажите её</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine bekannte Einheit</source>
        <translation>%1: «%2» — неизвестная единица</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Temperatureinheit (°C, °F, K)</source>
        <translation>%1: «%2» — не единица температуры (°C, °F, K)</translation>
    </message>
    <message>
        <source>%1: %2 Werte, mehr als ein Log aufnimmt (%3)</source>
        <translation>%1: %2 значений — больше, чем вмещает лог (%3)</translation>
    </message>
    <message>
        <source>Zeit und Druck erwartet, durch „%1“ getrennt</source>
        <translation>ожидаются время и давление, разделённые «%1»</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, h:mm:ss oder Sekunden)</source>
        <translation>«%1» — не время (ГГГГ-ММ-ДД чч:мм:сс, также с часовым поясом, ДД.ММ.ГГГГ чч:мм:сс, ч:мм:сс или секунды)</translation>
    </message>
    <message>
        <source>die Zeit ist anders geschrieben als in der ersten Zeile</source>
        <translation>время записано иначе, чем в первой строке</translation>
    </message>
    <message>
        <source>die Zeit läuft zurück</source>
        <translation>время идёт назад</translation>
    </message>
    <message>
        <source>„%1“ ist kein Druck</source>
        <translation>«%1» — не давление</translation>
    </message>
    <message>
        <source>„%1“ ist keine Temperatur</source>
        <translation>«%1» — не температура</translation>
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
        <translation>больше нуля</translation>
    </message>
    <message>
        <source>Beginn der Phase %1: „%2“ ist keine Zeit des Logs</source>
        <translation>Начало фазы %1: «%2» — не время лога</translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation>не применяется</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>Freie Auswertung (ohne Prüfprogramm)</source>
        <translation>Свободная оценка (без программы испытания)</translation>
    </message>
    <message>
        <source>Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1</source>
        <translation>Программы испытания: поставляемые, из общей папки и из %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Входные данные</translation>
    </message>
    <message>
        <source>Messgerät</source>
        <translation>Средство измерений</translation>
    </message>
    <message>
        <source>Beginn der Phasen</source>
        <translation>Начало фаз</translation>
    </message>
    <message>
        <source>Messbereich bis</source>
        <translation>Диапазон измерений до</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Точность ±</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>aus dem Log</source>
        <translation>из лога</translation>
    </message>
    <message>
        <source>Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase.</source>
        <translation>Пусто: по кривой давления. Время лога сдвигает фазу; диапазон, выделенный на диаграмме, задаёт начало последней выбранной фазы.</translation>
    </message>
</context>
<context>
    <name>tLogTestPanel</name>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Период испытания</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>h:mm:ss seit Log-Beginn</source>
        <translation>ч:мм:сс от начала лога</translation>
    </message>
    <message>
        <source>Ganzer Log</source>
        <translation>Весь лог</translation>
    </message>
    <message>
        <source>Mit Grenzwert prüfen</source>
        <translation>Проверять по предельному значению</translation>
    </message>
    <message>
        <source>Mindestdauer</source>
        <translation>Минимальная длительность</translation>
    </message>
    <message>
        <source>Temperaturkorrektur (ideales Gas)</source>
        <translation>Температурная поправка (идеальный газ)</translation>
    </message>
    <message>
        <source>SF6-Leckrate</source>
        <translation>Скорость утечки SF6</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Предельное значение</translation>
    </message>
    <message>
        <source>Protokoll…</source>
        <translation>Протокол…</translation>
    </message>
    <message>
        <source>Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Перетаскивание: период испытания · колесо мыши: масштаб · правой кнопкой: сдвиг</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Начало и конец периода испытания должны быть значениями времени.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>%/Jahr</source>
        <translation>%/год</translation>
    </message>
    <message>
        <source>%1: „%2“ – %3</source>
        <translation>%1: «%2» – %3</translation>
    </message>
    <message>
        <source>Genauigkeit ±</source>
        <translation>Точность ±</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Давление окружающей среды</translation>
    </message>
    <message>
        <source>Kein Ergebnis: %1</source>
        <translation>Нет результата: %1</translation>
    </message>
    <message>
        <source>Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil.</source>
        <translation>Без предельного значения: только характеристики периода, без заключения.</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <comment>file name</comment>
        <translation>Протокол-испытания</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Программа испытания</translation>
    </message>
    <message>
        <source>Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben</source>
        <translation>Перетаскивание: начало последней выбранной фазы · колесо мыши: масштаб · правой кнопкой: сдвиг</translation>
    </message>
</context>
<context>
    <name>tLogValueListModel</name>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>tLoggerHost</name>
    <message>
        <source>Das Gerät antwortet nicht.</source>
        <translation>Прибор не отвечает.</translation>
    </message>
    <message>
        <source>Kein Gerät verbunden.</source>
        <translation>Прибор не подключён.</translation>
    </message>
</context>
<context>
    <name>tLoggerSettingsPanel</name>
    <message>
        <source>Fehler beim Ausführen des Befehls</source>
        <translation>Ошибка выполнения команды</translation>
    </message>
    <message>
        <source>Letzten Log löschen?</source>
        <translation>Удалить последний лог?</translation>
    </message>
    <message>
        <source>Alle Logs löschen?</source>
        <translation>Удалить все логи?</translation>
    </message>
</context>
<context>
    <name>tOutputFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Не удаётся записать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden. In den Ordner &quot;%2&quot; kann nicht geschrieben werden: %3</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. Запись в папку &quot;%2&quot; невозможна: %3</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.</source>
        <translation>Это блочное устройство, в которое экспорт не записывает.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Socket, in den ein Export nicht schreibt.</source>
        <translation>Это сокет, в который экспорт не записывает.</translation>
    </message>
    <message>
        <source>Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, das einen Datenstrom annimmt.</source>
        <translation>Это не файл, не канал и не устройство, принимающее поток данных.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>Папка &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr wird nicht gefolgt.</source>
        <translation>Это ссылка, которую другой пользователь поместил в общую папку; по ней не выполняется переход.</translation>
    </message>
    <message>
        <source>Das Ziel ist eine Verknüpfung, die ins Leere zeigt.</source>
        <translation>Это ссылка, указывающая в никуда.</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, dessen Datei sie danach nicht mehr wäre.</source>
        <translation>Файл принадлежит другому пользователю, которому он после этого больше не принадлежал бы.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft.</source>
        <translation>Дисковая квота исчерпана.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).</source>
        <translation>Файл слишком велик (превышает ограничение размера файла).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>Файловая система защищена от записи.</translation>
    </message>
    <message>
        <source>Kein Programm liest aus der Pipe.</source>
        <translation>Ни одна программа не читает из канала.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat %1 s lang nichts genommen.</source>
        <translation>Программа, читающая из канала, ничего не забирала %1 с.</translation>
    </message>
</context>
<context>
    <name>tPairingPrompt</name>
    <message>
        <source>Pairing Code &quot;%1&quot; korrekt?</source>
        <translation>Код сопряжения &quot;%1&quot; верен?</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde abgelehnt.</source>
        <translation>Сопряжение с %1 отклонено.</translation>
    </message>
    <message>
        <source>Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.</source>
        <translation>Проверьте, что беспроводной режим на приборе включён и прибор находится в зоне действия.</translation>
    </message>
    <message>
        <source>%1 hat auf das Pairing nicht geantwortet.</source>
        <translation>%1 не ответил на запрос сопряжения.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht geantwortet.</source>
        <translation>Сопряжение с %1 прекращено через %2 с: прибор не ответил.</translation>
    </message>
    <message>
        <source>Das Pairing mit %1 ist fehlgeschlagen.</source>
        <translation>Сопряжение с %1 не удалось.</translation>
    </message>
    <message>
        <source>Es läuft schon ein Pairing. Bitte es erst abschließen und dann %1 koppeln.</source>
        <translation>Сопряжение уже выполняется. Сначала завершите его, затем выполните сопряжение с %1.</translation>
    </message>
</context>
<context>
    <name>tPathes</name>
    <message>
        <source>Systemordner %1 nicht verfügbar</source>
        <translation>Системная папка %1 недоступна</translation>
    </message>
    <message>
        <source>Leerer Verzeichnis-String</source>
        <translation>Пустое имя папки</translation>
    </message>
    <message>
        <source>Kann %1 nicht anlegen</source>
        <translation>Не удаётся создать %1</translation>
    </message>
    <message>
        <source>VELK Produktion</source>
        <translation>VELK Produktion</translation>
    </message>
    <message>
        <source>tKnownFolder wird nicht unterstützt</source>
        <translation>tKnownFolder не поддерживается</translation>
    </message>
</context>
<context>
    <name>tPendingEdit</name>
    <message>
        <source>Nicht ins Gerät geschrieben: %1</source>
        <translation>Не записано в прибор: %1</translation>
    </message>
</context>
<context>
    <name>tPeriodStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>Лог не содержит значений.</translation>
    </message>
    <message>
        <source>Beginn und Ende des Prüfzeitraums müssen Zeiten sein.</source>
        <translation>Начало и конец периода испытания должны быть значениями времени.</translation>
    </message>
    <message>
        <source>Das Ende des Prüfzeitraums liegt vor seinem Beginn.</source>
        <translation>Конец периода испытания раньше его начала.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum liegt außerhalb des Logs.</source>
        <translation>Период испытания лежит вне лога.</translation>
    </message>
    <message>
        <source>Im Prüfzeitraum liegt kein Wert.</source>
        <translation>В периоде испытания нет значений.</translation>
    </message>
    <message numerus="yes">
        <source>Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).</source>
        <translation>
            <numerusform>В периоде испытания нет действительных значений (%n ошибочное значение).</numerusform>
            <numerusform>В периоде испытания нет действительных значений (%n ошибочных значения).</numerusform>
            <numerusform>В периоде испытания нет действительных значений (%n ошибочных значений).</numerusform>
        </translation>
    </message>
    <message>
        <source>Prüfzeitraum</source>
        <translation>Период испытания</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Число значений</translation>
    </message>
    <message>
        <source>Fehlerwerte (ausgeschlossen)</source>
        <translation>Ошибочные значения (исключены)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum wurde auf den Log begrenzt.</source>
        <translation>Период испытания ограничен логом.</translation>
    </message>
    <message>
        <source>Zeitbezug</source>
        <translation>Отсчёт времени</translation>
    </message>
    <message>
        <source>seit Log-Beginn (der Log hat kein Datum)</source>
        <translation>от начала лога (у лога нет даты)</translation>
    </message>
</context>
<context>
    <name>tPhaseCriterion</name>
    <message>
        <source>%1 vom Höchstwert</source>
        <translation>%1 от максимального значения</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % от начального значения</translation>
    </message>
    <message>
        <source>Ein Grenzwert in Prozent braucht einen Anfangswert über null.</source>
        <translation>Для предельного значения в процентах нужно начальное значение больше нуля.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 больше допустимого (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, больше расширенной неопределённости ± %1 (k = %2): о герметичности ничего сказать нельзя (нагрев, дозаправка или неисправность).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>Расширенная неопределённость ± %1 (k = %2) больше допустимого падения %3: разрешения и разброса недостаточно для этого испытания.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3)</source>
        <translation>%1 %2 не больше допустимого (%3)</translation>
    </message>
    <message>
        <source>keines (die Phase wird abgewartet)</source>
        <translation>нет (фаза выдерживается до конца)</translation>
    </message>
    <message>
        <source>kein Abfall über die Auflösung (%1)</source>
        <translation>нет падения сверх разрешения (%1)</translation>
    </message>
    <message>
        <source>%1 höchstens %2 (%3)</source>
        <translation>%1 не более %2 (%3)</translation>
    </message>
    <message>
        <source>%1 höchstens %2</source>
        <translation>%1 не более %2</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3</source>
        <translation>%1 от %2 до %3</translation>
    </message>
    <message>
        <source>%1 %2 kleiner als verlangt (%3)</source>
        <translation>%1 %2 меньше требуемого (%3)</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.</source>
        <translation>Расширенная неопределённость ± %1 больше половины ширины требуемого диапазона: разрешения и разброса недостаточно для этого испытания.</translation>
    </message>
    <message>
        <source>%1 %2 im verlangten Bereich</source>
        <translation>%1 %2 в требуемом диапазоне</translation>
    </message>
    <message>
        <source>erfüllt: %1</source>
        <translation>выполнено: %1</translation>
    </message>
    <message>
        <source>nicht erfüllt: %1</source>
        <translation>не выполнено: %1</translation>
    </message>
    <message>
        <source>Leckrate höchstens %1 %/Jahr</source>
        <translation>скорость утечки не более %1 %/год</translation>
    </message>
    <message>
        <source>Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks berechnet.</source>
        <translation>Скорость утечки рассчитывается только для лога плотности SF6 или давления SF6.</translation>
    </message>
</context>
<context>
    <name>tPhaseStep</name>
    <message>
        <source>Der Log enthält keine Werte.</source>
        <translation>Лог не содержит значений.</translation>
    </message>
    <message>
        <source>Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu finden.</source>
        <translation>Давление в логе не достигает %1; начало фазы найти не удаётся.</translation>
    </message>
    <message>
        <source>Im Log ist kein Druckaufbau zu finden.</source>
        <translation>В логе не найдено повышение давления.</translation>
    </message>
    <message>
        <source>Eine Druckabsenkung um %1 ist im Log nicht zu finden.</source>
        <translation>Сброс давления на %1 в логе не найден.</translation>
    </message>
    <message>
        <source>entfällt bei diesen Eingaben</source>
        <translation>не применяется при этих входных данных</translation>
    </message>
    <message>
        <source>folgt</source>
        <translation>следует</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>не достигнуто</translation>
    </message>
    <message>
        <source> Der Beginn lässt sich von Hand setzen.</source>
        <translation> Начало можно задать вручную.</translation>
    </message>
    <message>
        <source>Der Beginn %1 liegt außerhalb des Logs.</source>
        <translation>Начало %1 лежит вне лога.</translation>
    </message>
    <message>
        <source>läuft (noch %1)</source>
        <translation>идёт (осталось %1)</translation>
    </message>
    <message>
        <source>Der Log endet %1 vor dem Ende der Phase.</source>
        <translation>Лог заканчивается за %1 до конца фазы.</translation>
    </message>
    <message>
        <source>verlängert: %1</source>
        <translation>продлено: %1</translation>
    </message>
    <message>
        <source>ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2</source>
        <translation>недействительно: давление в начале (%1) ниже требуемых %2</translation>
    </message>
    <message>
        <source>ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)</source>
        <translation>недействительно: %1 без действительного значения (допускается не более %2)</translation>
    </message>
    <message>
        <source>Phase %1: %2</source>
        <translation>Фаза %1: %2</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source> (aus dem Druckverlauf)</source>
        <translation> (по кривой давления)</translation>
    </message>
    <message>
        <source> (von Hand gesetzt)</source>
        <translation> (задано вручную)</translation>
    </message>
    <message>
        <source> (verlängert um %1)</source>
        <translation> (продлено на %1)</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Anfang / Ende</source>
        <translation>Начало / конец</translation>
    </message>
    <message>
        <source>Höchst- / Tiefstwert</source>
        <translation>Максимум / минимум</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Падение</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Неопределённость</translation>
    </message>
    <message>
        <source>± %1 (k = %2)</source>
        <translation>± %1 (k = %2)</translation>
    </message>
    <message>
        <source>Leckrate</source>
        <translation>Скорость утечки</translation>
    </message>
    <message>
        <source>%1 %/Jahr ± %2 (k = %3)</source>
        <translation>%1 %/год ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Kriterium</source>
        <translation>Критерий</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Наибольший пропуск</translation>
    </message>
    <message>
        <source>%1 (erlaubt %2)</source>
        <translation>%1 (допускается %2)</translation>
    </message>
    <message>
        <source>wartet auf die Druckabsenkung um %1</source>
        <translation>ожидает снижения давления на %1</translation>
    </message>
    <message>
        <source>wartet, bis der Druck %1 erreicht hat und steht</source>
        <translation>ожидает, пока давление достигнет %1 и установится</translation>
    </message>
    <message>
        <source>wartet, bis der Druck aufgebaut ist und steht</source>
        <translation>ожидает, пока давление будет поднято и установится</translation>
    </message>
    <message>
        <source>, Uhr angehalten für %1 (Verbindung unterbrochen)</source>
        <translation>, время остановлено на %1 (связь прервана)</translation>
    </message>
</context>
<context>
    <name>tPressureTestStep</name>
    <message>
        <source>Die Mindestprüfdauer darf nicht negativ sein.</source>
        <translation>Минимальная длительность испытания не может быть отрицательной.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für den Absolutdruck.</source>
        <translation>Без температурной поправки: лог в избыточном давлении; газовый закон действует для абсолютного давления.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.</source>
        <translation>Без температурной поправки: из лога неясно, измерялось ли давление абсолютное или избыточное; газовый закон действует только для абсолютного давления.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, deren Nullpunkt nicht bekannt ist.</source>
        <translation>Без температурной поправки: лог в пользовательской единице, нулевая точка которой неизвестна.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keinen Druck.</source>
        <translation>Без температурной поправки: лог не содержит давления.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: der Log enthält keine Temperatur.</source>
        <translation>Без температурной поправки: лог не содержит температуры.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten Nullpunkt.</source>
        <translation>Без температурной поправки: температура не выше абсолютного нуля.</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.</source>
        <translation>Без температурной поправки: единица температуры лога неизвестна.</translation>
    </message>
    <message>
        <source>Der Prüfzeitraum enthält nur einen gültigen Wert.</source>
        <translation>Период испытания содержит только одно действительное значение.</translation>
    </message>
    <message>
        <source>Prüfdauer %1 kürzer als verlangt (%2)</source>
        <translation>длительность испытания %1 меньше требуемой (%2)</translation>
    </message>
    <message>
        <source>Mindestprüfdauer</source>
        <translation>Минимальная длительность испытания</translation>
    </message>
    <message>
        <source>Endwert temperaturkorrigiert</source>
        <translation>Конечное значение с температурной поправкой</translation>
    </message>
    <message>
        <source>Differenz temperaturkorrigiert</source>
        <translation>Разность с температурной поправкой</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Поправка</translation>
    </message>
    <message>
        <source>ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf den gemessenen Werten</source>
        <translation>идеальный газ, конечное значение приведено к начальной температуре; результат основан на измеренных значениях</translation>
    </message>
    <message>
        <source>Der erlaubte Abfall muss größer als null sein.</source>
        <translation>Допустимое падение должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Ein Abfall in Prozent braucht einen Anfangswert über null.</source>
        <translation>Для падения в процентах нужно начальное значение больше нуля.</translation>
    </message>
    <message>
        <source>%1 %2 größer als erlaubt (%3)</source>
        <translation>%1 %2 больше допустимого (%3)</translation>
    </message>
    <message>
        <source>, mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).</source>
        <translation>, больше расширенной неопределённости ± %1 (k = %2): о герметичности ничего сказать нельзя (нагрев, дозаправка или неисправность).</translation>
    </message>
    <message>
        <source>Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.</source>
        <translation>Расширенная неопределённость ± %1 (k = %2) больше допустимого падения %3: разрешения, точности и разброса недостаточно для этого испытания.</translation>
    </message>
    <message>
        <source>%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4</source>
        <translation>%1 %2 не больше допустимого (%3), длительность испытания %4</translation>
    </message>
    <message>
        <source> % des Anfangswerts</source>
        <translation> % от начального значения</translation>
    </message>
    <message>
        <source> (Anfang − Ende)</source>
        <translation> (начало − конец)</translation>
    </message>
    <message>
        <source>Unsicherheit des Abfalls</source>
        <translation>Неопределённость падения</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der Temperatur ab.</source>
        <translation>Температурная поправка не нужна: плотность газа в замкнутом объёме не зависит от температуры.</translation>
    </message>
</context>
<context>
    <name>tProfile</name>
    <message>
        <source>%1: kein Profil: %2 in Zeile %3, Spalte %4</source>
        <translation>%1: не профиль: %2 в строке %3, столбце %4</translation>
    </message>
    <message>
        <source>%1: kein Profil dieses Programms</source>
        <translation>%1: не профиль этой программы</translation>
    </message>
    <message>
        <source>%1: das Profil hat keine gültige Formatversion</source>
        <translation>%1: у профиля нет действительной версии формата</translation>
    </message>
    <message>
        <source>%1: das Profil hat die Formatversion %2; dieses Programm liest bis %3 (ein neueres Programm hat es geschrieben)</source>
        <translation>%1: у профиля версия формата %2; эта программа читает до %3 (его записала более новая программа)</translation>
    </message>
    <message>
        <source>%1: die Gerätefamilie &quot;%2&quot; des Profils ist keine von %3, %4, %5</source>
        <translation>%1: семейство приборов &quot;%2&quot; профиля не является одним из %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: das Profil enthält keine Einstellungen</source>
        <translation>%1: профиль не содержит настроек</translation>
    </message>
    <message>
        <source>%1: der Wert von %2 ist kein Text</source>
        <translation>%1: значение %2 не является текстом</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: не удаётся прочитать (%2)</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: %2 байт, больше допустимого для профиля (1 MB)</translation>
    </message>
    <message>
        <source>%1: größer als ein Profil sein darf (1 MB)</source>
        <translation>%1: больше допустимого для профиля (1 MB)</translation>
    </message>
    <message>
        <source>Das Profil hat die Formatversion %1; dieses Programm liest bis %2.</source>
        <translation>у профиля версия формата %1; эта программа читает до %2</translation>
    </message>
    <message>
        <source>Das Profil ist für ein %1, dieses Gerät ist ein %2.</source>
        <translation>профиль предназначен для %1, а этот прибор — %2</translation>
    </message>
    <message>
        <source>%1 wird nie aus einem Profil übernommen</source>
        <translation>%1 никогда не берётся из профиля</translation>
    </message>
    <message>
        <source>%1 gibt es bei diesem Modell oder dieser Firmware nicht</source>
        <translation>%1 не поддерживается этой моделью или прошивкой</translation>
    </message>
    <message>
        <source>%1 ist durch den Schreibschutz des Geräts gesperrt</source>
        <translation>%1 заблокировано защитой прибора от записи</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung dieses Programms; übersprungen</source>
        <translation>%1 не является настройкой этой программы; пропущено</translation>
    </message>
    <message>
        <source>%1: nicht gesendet, das Gerät antwortet nicht mehr</source>
        <translation>%1: не отправлено, прибор перестал отвечать</translation>
    </message>
    <message>
        <source>%1: das Gerät hat danach den Wert %2</source>
        <translation>%1: после этого в приборе значение %2</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; steht zweimal im Profil</source>
        <translation>%1: ключ &quot;%2&quot; встречается в профиле дважды</translation>
    </message>
    <message>
        <source>Das Profil nennt kein Modell; es passt nur auf Geräte des Modells, von dem es gespeichert wurde.</source>
        <translation>в профиле не указана модель; он подходит только к приборам той модели, с которой был сохранён</translation>
    </message>
    <message>
        <source>Das Gerät nennt sein Modell nicht; ob das Profil passt, lässt sich nicht prüfen.</source>
        <translation>прибор не сообщает свою модель; подходит ли профиль, проверить нельзя</translation>
    </message>
</context>
<context>
    <name>tProgramExpression</name>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>длиннее %1 символов</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“</source>
        <translation>неожиданный символ «%1»</translation>
    </message>
    <message>
        <source>Ausdruck „%1“: %2 (Zeichen %3)</source>
        <translation>выражение «%1»: %2 (символ %3)</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>слишком глубокая вложенность</translation>
    </message>
    <message>
        <source>Ausdruck endet zu früh</source>
        <translation>выражение обрывается слишком рано</translation>
    </message>
    <message>
        <source>„)“ fehlt</source>
        <translation>отсутствует «)»</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>неизвестная функция «%1»</translation>
    </message>
    <message>
        <source>„)“ oder „,“ fehlt</source>
        <translation>отсутствует «)» или «,»</translation>
    </message>
    <message numerus="yes">
        <source>%1() mit %n Argument(en)</source>
        <translation>
            <numerusform>%1() с %n аргументом</numerusform>
            <numerusform>%1() с %n аргументами</numerusform>
            <numerusform>%1() с %n аргументами</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist nicht angegeben</source>
        <translation>«%1» не указано</translation>
    </message>
    <message>
        <source>kein Ausdruck</source>
        <translation>нет выражения</translation>
    </message>
    <message>
        <source>„%1“ ergibt keine endliche Zahl</source>
        <translation>«%1» не даёт конечного числа</translation>
    </message>
</context>
<context>
    <name>tProgramStep</name>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.</source>
        <translation>В программе испытания «%1» нет числового ввода «%2».</translation>
    </message>
    <message>
        <source>Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.</source>
        <translation>В программе испытания «%1» нет текстового ввода «%2».</translation>
    </message>
    <message>
        <source>Eingabe fehlt: %1 (%2)</source>
        <translation>Отсутствует ввод: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <translation>%1: не число</translation>
    </message>
    <message>
        <source>%1: %2 ist keiner der Werte %3</source>
        <translation>%1: %2 не входит в значения %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3 %4</source>
        <translation>%1: %2 меньше %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 ist größer als %3 %4</source>
        <translation>%1: %2 больше %3 %4</translation>
    </message>
    <message>
        <source>Der Prüfdruck %1 %2 ist nicht größer als null.</source>
        <translation>Испытательное давление %1 %2 не больше нуля.</translation>
    </message>
    <message>
        <source>Kein Prüfprogramm gewählt.</source>
        <translation>Программа испытания не выбрана.</translation>
    </message>
    <message numerus="yes">
        <source>Das Prüfprogramm hat nur %n Phase(n).</source>
        <translation>
            <numerusform>В программе испытания только %n фаза.</numerusform>
            <numerusform>В программе испытания только %n фазы.</numerusform>
            <numerusform>В программе испытания только %n фаз.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Messbereich muss größer als null sein.</source>
        <translation>Диапазон измерений должен быть больше нуля.</translation>
    </message>
    <message>
        <source>Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.</source>
        <translation>Длительность фазы «%1» составляет %2 мин; она должна быть от 0 до %3 мин.</translation>
    </message>
    <message>
        <source>Die Druckabsenkung der Phase „%1“ muss größer als null sein.</source>
        <translation>Сброс давления в фазе «%1» должен быть больше нуля.</translation>
    </message>
    <message>
        <source>Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.</source>
        <translation>Продление фазы «%1» составляет %2 мин; оно должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.</source>
        <translation>Лог в «%1»; программа испытания «%2» работает с давлениями в %3.</translation>
    </message>
    <message>
        <source>Prüfprogramm</source>
        <translation>Программа испытания</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Нормативный документ</translation>
    </message>
    <message>
        <source>Prüfart</source>
        <translation>Вид испытания</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Prüfdruck</source>
        <translation>Испытательное давление</translation>
    </message>
</context>
<context>
    <name>tProgramVerdictStep</name>
    <message>
        <source>Keine gültige Prüfung. %1</source>
        <translation>Испытание недействительно. %1</translation>
    </message>
    <message>
        <source>Die Prüfung läuft.</source>
        <translation>Испытание идёт.</translation>
    </message>
    <message>
        <source>Jede Phase ist bestanden.</source>
        <translation>Все фазы выдержаны.</translation>
    </message>
    <message>
        <source>Das Prüfprogramm entscheidet in keiner Phase.</source>
        <translation>Программа испытания не выносит решения ни в одной фазе.</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Результат испытания</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>– (noch keines)</source>
        <translation>– (пока нет)</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Обоснование</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>Испытание прервано.</translation>
    </message>
</context>
<context>
    <name>tProtocolOutput</name>
    <message>
        <source>Das Protokoll wurde nicht im Archiv abgelegt: %1</source>
        <translation>Протокол не сохранён в архиве: %1</translation>
    </message>
    <message>
        <source>Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1</source>
        <translation>Проверки калибровки в архиве нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>Das Protokoll des Prüfprogramms verlangt noch: %1</source>
        <translation>Протокол программы испытания ещё требует: %1</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht gedruckt: %1</source>
        <translation>Протокол не напечатан: %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll speichern</source>
        <translation>Сохранить протокол испытания</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>%1 уже существует.
Заменить файл?</translation>
    </message>
    <message>
        <source>Das Protokoll wurde nicht geschrieben: %1</source>
        <translation>Протокол не записан: %1</translation>
    </message>
</context>
<context>
    <name>tQnNumberEdit</name>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2.</source>
        <translation>Допустимы значения от %1 до %2.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben. %1</source>
        <translation>Введите число. %1</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Введите число.</translation>
    </message>
</context>
<context>
    <name>tRecordedLog</name>
    <message>
        <source>Der Kopf ist nicht der einer Aufzeichnung.</source>
        <translation>Заголовок не является заголовком записи.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.</source>
        <translation>Запись имеет формат %1; эта программа читает до %2.</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).</source>
        <translation>Значения записи повреждены (%1 байт).</translation>
    </message>
    <message>
        <source>Die Werte der Aufzeichnung sind beschädigt (Zeile %1).</source>
        <translation>Значения записи повреждены (строка %1).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1</source>
        <translation>Не удаётся продолжить запись для архива: %1</translation>
    </message>
    <message>
        <source>Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1</source>
        <translation>Не удаётся прочитать запись для архива: %1</translation>
    </message>
</context>
<context>
    <name>tRegisterSheet</name>
    <message>
        <source>Seite %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Schaltfeld</source>
        <translation>Ячейка распредустройства</translation>
    </message>
    <message>
        <source>Gasleitung</source>
        <translation>Газопровод</translation>
    </message>
    <message>
        <source>Wasserleitungsabschnitt</source>
        <translation>Участок водопровода</translation>
    </message>
    <message>
        <source>gelöscht</source>
        <translation>удалено</translation>
    </message>
    <message>
        <source>korrigiert durch Nr. %1</source>
        <translation>исправлено записью № %1</translation>
    </message>
    <message>
        <source>korrigiert Nr. %1: %2</source>
        <translation>исправляет № %1: %2</translation>
    </message>
    <message>
        <source>Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>Для выписки из реестра нужно графическое приложение (можно без экрана).</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen</source>
        <translation>Записи по установкам с SF6</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2</source>
        <translation>Записи по установкам с SF6 · создано %1 · VELK-QVT %2</translation>
    </message>
    <message>
        <source>Aufzeichnungen zu SF6-Anlagen (Anlagenregister)</source>
        <translation>Записи по установкам с SF6 (реестр оборудования)</translation>
    </message>
    <message>
        <source>Das Register enthält keine Anlage.</source>
        <translation>Реестр не содержит установок.</translation>
    </message>
    <message>
        <source>%1 %2 – Standort %3</source>
        <translation>%1 %2 – площадка %3</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Messstelle %1 (Nr. %2)</source>
        <translation>Точка измерения %1 (№ %2)</translation>
    </message>
    <message>
        <source>Leitung, Volumen %1 l, %2</source>
        <translation>Трубопровод, объём %1 l, %2</translation>
    </message>
    <message>
        <source>Gasraum %1 (Nr. %2)</source>
        <translation>Газовый отсек %1 (№ %2)</translation>
    </message>
    <message>
        <source>Gas %1, Nennfüllmenge %2 kg</source>
        <translation>Газ %1, номинальная масса заправки %2 kg</translation>
    </message>
    <message>
        <source>Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³</source>
        <translation>Номинальная плотность заполнения %1 kg/m³, аварийный сигнал при %2 kg/m³</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Тег %1</translation>
    </message>
    <message>
        <source>Gas nachgefüllt und zurückgewonnen</source>
        <translation>Газ дозаправлен и рекуперирован</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Menge kg</source>
        <translation>Количество kg</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>Баллон</translation>
    </message>
    <message>
        <source>Unternehmen</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>Eingetragen von</source>
        <translation>Внёс</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>nachgefüllt</source>
        <translation>дозаправлено</translation>
    </message>
    <message>
        <source>zurückgewonnen</source>
        <translation>рекуперировано</translation>
    </message>
    <message>
        <source>Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg</source>
        <translation>Итоги (действующие записи): заправка %1 kg, дозаправлено %2 kg, рекуперировано %3 kg</translation>
    </message>
    <message>
        <source>Dichtheitsprüfungen</source>
        <translation>Испытания на герметичность</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Leckrate %/Jahr</source>
        <translation>Скорость утечки %/год</translation>
    </message>
    <message>
        <source>Dichte kg/m³</source>
        <translation>Плотность kg/m³</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>герметично</translation>
    </message>
    <message>
        <source>undicht</source>
        <translation>негерметично</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <source>Leckrate je Jahr (%/Jahr): %1</source>
        <translation>Скорость утечки в год (%/год): %1</translation>
    </message>
    <message>
        <source>Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 (gerechnet ab %2, %3 kg/m³)</source>
        <translation>При текущем ходе плотность аварийного сигнала будет достигнута предположительно %1 (считая от %2, %3 kg/m³)</translation>
    </message>
    <message>
        <source>Alarmdichte beim jetzigen Verlauf nicht absehbar</source>
        <translation>При текущем ходе плотность аварийного сигнала не прогнозируется</translation>
    </message>
    <message>
        <source>Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3</source>
        <translation>Журнал архива на момент создания: запись %1, SHA-256 %2%3</translation>
    </message>
    <message>
        <source> – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN</source>
        <translation> – ПРОВЕРКА ЖУРНАЛА СООБЩАЕТ О РАСХОЖДЕНИЯХ</translation>
    </message>
    <message>
        <source>Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; &quot;velk-qvt-cli archive verify&quot; prüft die Kette.</source>
        <translation>Любое последующее изменение архива меняет эту контрольную сумму или добавляет новые записи; &quot;velk-qvt-cli archive verify&quot; проверяет цепочку.</translation>
    </message>
</context>
<context>
    <name>tSetting</name>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Auto-Aus</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Подсветка дисплея</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
    <message>
        <source>Benutzereinheit 1</source>
        <translation>Польз. единица 1</translation>
    </message>
    <message>
        <source>Benutzereinheit 2</source>
        <translation>Польз. единица 2</translation>
    </message>
    <message>
        <source>Benutzereinheit 3</source>
        <translation>Польз. единица 3</translation>
    </message>
    <message>
        <source>Haupteinheit</source>
        <translation>Основная единица</translation>
    </message>
    <message>
        <source>Dichteeinheit</source>
        <translation>Единица плотности</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Alarm Min.</source>
        <translation>Аварийный сигнал мин.</translation>
    </message>
    <message>
        <source>Alarm Max.</source>
        <translation>Аварийный сигнал макс.</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Dichte Medium</source>
        <translation>Плотность среды</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Einheit Rate</source>
        <translation>Единица скорости изменения</translation>
    </message>
    <message>
        <source>Zeit für Mittelwert (s)</source>
        <translation>Время усреднения (с)</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Фильтр дисплея</translation>
    </message>
    <message>
        <source>Zweite Anzeige</source>
        <translation>Второй индикатор</translation>
    </message>
    <message>
        <source>Stellen der Anzeige</source>
        <translation>Разряды индикации</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Spannefaktor</source>
        <translation>Коэффициент диапазона</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Messstellen-Nr.</source>
        <translation>№ точки измерения</translation>
    </message>
    <message>
        <source>Log-Intervall (s)</source>
        <translation>Интервал записи (с)</translation>
    </message>
    <message>
        <source>Log-Dauer</source>
        <translation>Длительность лога</translation>
    </message>
    <message>
        <source>Log-Startzeit</source>
        <translation>Время начала лога</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Spitzenwerte</source>
        <translation>Пиковые значения</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Среднее значение</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Скорость изменения</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Аварийный сигнал</translation>
    </message>
</context>
<context>
    <name>tSettingTexts</name>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>%1, Faktor %2</source>
        <translation>%1, коэффициент %2</translation>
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
        <translation>%1: у &quot;%2&quot; нет единицы</translation>
    </message>
    <message>
        <source>%1 (auf diesem Gerät)</source>
        <translation>%1 (на этом приборе)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl mit oder ohne Einheit</source>
        <translation>%1: &quot;%2&quot; не является числом с единицей или без неё</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; hat nicht die Form NAME:FAKTOR</source>
        <translation>%1: &quot;%2&quot; не имеет вида ИМЯ:КОЭФФИЦИЕНТ</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; muss 1 bis %3 Zeichen haben (ASCII, ohne Leerzeichen)</source>
        <translation>%1: имя &quot;%2&quot; должно содержать от 1 до %3 символов (ASCII, без пробелов)</translation>
    </message>
    <message>
        <source>%1: der Faktor muss größer als 0 sein</source>
        <translation>%1: коэффициент должен быть больше 0</translation>
    </message>
    <message>
        <source>%1: die Spanne muss größer als 0 sein</source>
        <translation>%1: диапазон должен быть больше 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist weder off noch H:MM:SS</source>
        <translation>%1: &quot;%2&quot; не является ни off, ни Ч:ММ:СС</translation>
    </message>
    <message>
        <source>tag: &quot;%1&quot; darf höchstens 16 Zeichen haben (ASCII)</source>
        <translation>tag: &quot;%1&quot; может содержать не более 16 символов (ASCII)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Zahl</source>
        <translation>%1: &quot;%2&quot; не является числом</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist kein Datum der Form yyyy-mm-dd</source>
        <translation>%1: &quot;%2&quot; не является датой вида yyyy-mm-dd</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Uhrzeit der Form hh:mm:ss</source>
        <translation>%1: &quot;%2&quot; не является временем вида hh:mm:ss</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keiner der Werte %3</source>
        <translation>%1: &quot;%2&quot; не входит в значения %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</source>
        <translation>%1: &quot;%2&quot; не является целым числом от %3 до %4</translation>
    </message>
    <message>
        <source>%1: der Name &quot;%2&quot; darf kein &quot;;&quot; enthalten (es trennt die Felder eines Befehls)</source>
        <translation>%1: имя &quot;%2&quot; не должно содержать &quot;;&quot; (он разделяет поля команды)</translation>
    </message>
    <message>
        <source>%1: %2 %3 liegt außerhalb des Messbereichs des Sensors (%4 bis %5 %3)</source>
        <translation>%1: %2 %3 лежит вне диапазона измерений датчика (от %4 до %5 %3)</translation>
    </message>
    <message>
        <source>tare: &quot;%1&quot; ist weder off, on, WERT noch off oder on mit WERT</source>
        <translation>tare: &quot;%1&quot; не является ни off, ни on, ни ЗНАЧЕНИЕМ, ни off или on со ЗНАЧЕНИЕМ</translation>
    </message>
</context>
<context>
    <name>tSimulation</name>
    <message>
        <source>Das simulierte Gerät %1 kann nicht gestartet werden: %2</source>
        <translation>Не удаётся запустить эмулированный прибор %1: %2</translation>
    </message>
    <message>
        <source>Für das simulierte Gerät %1 ist keine COM-Port-Nummer zwischen %2 und %3 frei.</source>
        <translation>Для эмулированного прибора %1 нет свободного номера COM-порта от %2 до %3.</translation>
    </message>
    <message>
        <source>Die Druckkurve kann nicht gelesen werden: %1</source>
        <translation>Кривую давления нельзя прочитать: %1</translation>
    </message>
</context>
<context>
    <name>tStackedTrend</name>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Differenz %1 − %2</source>
        <translation>Разность %1 − %2</translation>
    </message>
    <message>
        <source>Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.</source>
        <translation>Наведите мышь на кривые: значения всех приборов в этот момент.</translation>
    </message>
</context>
<context>
    <name>tStatisticsStep</name>
    <message>
        <source>Kennwerte</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Начальное значение</translation>
    </message>
    <message>
        <source>Endwert</source>
        <translation>Конечное значение</translation>
    </message>
    <message>
        <source>Differenz (Ende − Anfang)</source>
        <translation>Разность (конец − начало)</translation>
    </message>
    <message>
        <source>Änderung pro Stunde</source>
        <translation>Изменение в час</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/ч</translation>
    </message>
    <message>
        <source>– (ein Zeitpunkt)</source>
        <translation>– (один момент времени)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Среднее значение</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Temperatur Anfang / Ende</source>
        <translation>Температура в начале / в конце</translation>
    </message>
    <message>
        <source>Temperaturänderung</source>
        <translation>Изменение температуры</translation>
    </message>
</context>
<context>
    <name>tTemperaturEinheit</name>
    <message>
        <source>Umrechnung nicht implementiert!</source>
        <translation>Пересчёт не реализован!</translation>
    </message>
    <message>
        <source>Einheit %1 nicht unterstützt!</source>
        <translation>Единица %1 не поддерживается!</translation>
    </message>
</context>
<context>
    <name>tTesmo</name>
    <message>
        <source>Firmware-Upload abgebrochen</source>
        <translation>Загрузка прошивки прервана</translation>
    </message>
    <message>
        <source>Falsche Datenlänge (erwartet = %1, empfangen = %2)</source>
        <translation>Неверная длина данных (ожидалось = %1, получено = %2)</translation>
    </message>
</context>
<context>
    <name>tTestEvaluator</name>
    <message>
        <source>Auswertung eines Logs</source>
        <translation>Оценка лога</translation>
    </message>
</context>
<context>
    <name>tTestFigures</name>
    <message>
        <source>keine</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Nr. %1 (%2)</source>
        <translation>№ %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 Tage (%2 h)</source>
        <translation>%1 сут (%2 ч)</translation>
    </message>
    <message>
        <source>Druckprüfung</source>
        <translation>Испытание давлением</translation>
    </message>
    <message>
        <source>Druckabfall</source>
        <translation>Падение давления</translation>
    </message>
    <message>
        <source>Erlaubter Druckabfall</source>
        <translation>Допустимое падение давления</translation>
    </message>
    <message>
        <source>Der Druck stieg um %1</source>
        <translation>Давление выросло на %1</translation>
    </message>
    <message>
        <source>Dichteprüfung</source>
        <translation>Испытание по плотности</translation>
    </message>
    <message>
        <source>Dichteabfall</source>
        <translation>Падение плотности</translation>
    </message>
    <message>
        <source>Erlaubter Dichteabfall</source>
        <translation>Допустимое падение плотности</translation>
    </message>
    <message>
        <source>Die Dichte stieg um %1</source>
        <translation>Плотность выросла на %1</translation>
    </message>
    <message>
        <source>Prüfung auf Abfall</source>
        <translation>Испытание на падение</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Падение</translation>
    </message>
    <message>
        <source>Erlaubter Abfall</source>
        <translation>Допустимое падение</translation>
    </message>
    <message>
        <source>Der Wert stieg um %1</source>
        <translation>Значение выросло на %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>tTestProgram</name>
    <message>
        <source>%1, Zeile %2, Spalte %3: %4</source>
        <translation>%1, строка %2, столбец %3: %4</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel „%1“ (bekannt: %2)</source>
        <translation>неизвестный ключ «%1» (известные: %2)</translation>
    </message>
    <message>
        <source>ein Objekt {…} erwartet</source>
        <translation>ожидается объект {…}</translation>
    </message>
    <message>
        <source>„%1“: eine Liste […] erwartet</source>
        <translation>«%1»: ожидается список […]</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Einträge</source>
        <translation>«%1»: не более %2 элементов</translation>
    </message>
    <message>
        <source>„%1“: ein Text erwartet</source>
        <translation>«%1»: ожидается текст</translation>
    </message>
    <message>
        <source>„%1“: höchstens %2 Zeichen</source>
        <translation>«%1»: не более %2 символов</translation>
    </message>
    <message>
        <source>„%1“: ein Text oder {&quot;de&quot;: …, &quot;en&quot;: …} erwartet</source>
        <translation>«%1»: ожидается текст или {&quot;de&quot;: …, &quot;en&quot;: …}</translation>
    </message>
    <message>
        <source>„%1“ ist leer</source>
        <translation>«%1» пусто</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl erwartet</source>
        <translation>«%1»: ожидается число</translation>
    </message>
    <message>
        <source>„%1“: true oder false erwartet</source>
        <translation>«%1»: ожидается true или false</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>«%1» отсутствует</translation>
    </message>
    <message>
        <source>„%1“: eine Zahl oder ein Ausdruck erwartet</source>
        <translation>«%1»: ожидается число или выражение</translation>
    </message>
    <message>
        <source>„%1“ kennt den Namen „%2“ nicht (bekannt: %3)</source>
        <translation>«%1» не знает имени «%2» (известные: %3)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)</source>
        <translation>«%1» не является именем (буквы, цифры, _; не более 40 символов)</translation>
    </message>
    <message>
        <source>der Name „%1“ ist schon vergeben</source>
        <translation>имя «%1» уже занято</translation>
    </message>
    <message>
        <source>„kind“: number, pressure, choice oder text erwartet, nicht „%1“</source>
        <translation>«kind»: ожидается number, pressure, choice или text, а не «%1»</translation>
    </message>
    <message>
        <source>„max“ ist kleiner als „min“</source>
        <translation>«max» меньше «min»</translation>
    </message>
    <message>
        <source>„default“ liegt außerhalb von „min“ und „max“</source>
        <translation>«default» лежит вне «min» и «max»</translation>
    </message>
    <message>
        <source>„choices“ nur bei „kind“: „choice“</source>
        <translation>«choices» только при «kind»: «choice»</translation>
    </message>
    <message>
        <source>„value“ fehlt</source>
        <translation>«value» отсутствует</translation>
    </message>
    <message>
        <source>eine Auswahl braucht „choices“</source>
        <translation>для выбора нужны «choices»</translation>
    </message>
    <message>
        <source>„default“ ist keiner der Werte von „choices“</source>
        <translation>«default» не входит в значения «choices»</translation>
    </message>
    <message>
        <source>„kind“: eines von %1 erwartet, nicht „%2“</source>
        <translation>«kind»: ожидается одно из %1, а не «%2»</translation>
    </message>
    <message>
        <source>„from“: start oder maximum erwartet, nicht „%1“</source>
        <translation>«from»: ожидается start или maximum, а не «%1»</translation>
    </message>
    <message>
        <source>die Phase „%1“ gibt es schon</source>
        <translation>фаза «%1» уже есть</translation>
    </message>
    <message>
        <source>„start“: eines von %1 erwartet, nicht „%2“</source>
        <translation>«start»: ожидается одно из %1, а не «%2»</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium der Phase</source>
        <translation>для продления нужен критерий фазы</translation>
    </message>
    <message>
        <source>„criterion“ fehlt</source>
        <translation>«criterion» отсутствует</translation>
    </message>
    <message>
        <source>eine Verlängerung braucht ein Kriterium</source>
        <translation>для продления нужен критерий</translation>
    </message>
    <message>
        <source>%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)</source>
        <translation>%1: %2 байт, больше допустимого для программы испытания (%3 KiB)</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein JSON: %4</source>
        <translation>%1, строка %2, столбец %3: не JSON: %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in einem Objekt</source>
        <translation>%1, строка %2, столбец %3: ключ «%4» встречается в объекте дважды</translation>
    </message>
    <message>
        <source>kein Prüfprogramm (&quot;format&quot;: &quot;%1&quot; fehlt)</source>
        <translation>не программа испытания (отсутствует &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>„formatVersion“ muss eine ganze Zahl ab 1 sein</source>
        <translation>«formatVersion» должно быть целым числом от 1</translation>
    </message>
    <message>
        <source>Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die Datei geschrieben)</source>
        <translation>версия формата %1 неизвестна; эта программа читает до %2 (файл записан более новой программой)</translation>
    </message>
    <message>
        <source>„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen</source>
        <translation>«id»: строчные буквы, цифры, . _ -; не более 64 символов</translation>
    </message>
    <message>
        <source>„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)</source>
        <translation>«%1» не является единицей давления программы (bar, mbar, Pa, kPa, psi …)</translation>
    </message>
    <message>
        <source>ein Druck als Eingabe braucht „pressureUnit“</source>
        <translation>для давления как входных данных нужен «pressureUnit»</translation>
    </message>
    <message>
        <source>die Eingabe „testPressure“ muss ein Druck sein (&quot;kind&quot;: &quot;pressure&quot;)</source>
        <translation>ввод «testPressure» должен быть давлением (&quot;kind&quot;: &quot;pressure&quot;)</translation>
    </message>
    <message>
        <source>„testPressure“ ist schon eine Eingabe</source>
        <translation>«testPressure» уже является вводом</translation>
    </message>
    <message>
        <source>ein Prüfdruck braucht „pressureUnit“</source>
        <translation>для испытательного давления нужен «pressureUnit»</translation>
    </message>
    <message>
        <source>Anforderungen an das Messgerät brauchen „pressureUnit“</source>
        <translation>для требований к средству измерений нужен «pressureUnit»</translation>
    </message>
    <message>
        <source>„maxGapSeconds“ muss größer als null sein</source>
        <translation>«maxGapSeconds» должно быть больше нуля</translation>
    </message>
    <message>
        <source>ein Prüfprogramm braucht mindestens eine Phase</source>
        <translation>программе испытания нужна хотя бы одна фаза</translation>
    </message>
    <message>
        <source>ein Zieldruck braucht „pressureUnit“</source>
        <translation>для целевого давления нужен «pressureUnit»</translation>
    </message>
    <message>
        <source>„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)</source>
        <translation>«%1» не является полем протокола (%2 или текстовый ввод)</translation>
    </message>
</context>
<context>
    <name>tTestProgramLibrary</name>
    <message>
        <source>%1: mehr als %2 Dateien; der Ordner wird nicht gelesen</source>
        <translation>%1: больше %2 файлов; папка не читается</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden (%2)</source>
        <translation>%1: не удаётся прочитать (%2)</translation>
    </message>
</context>
<context>
    <name>tTestProtocol</name>
    <message>
        <source>VELK-QVT %1 · erstellt %2</source>
        <translation>VELK-QVT %1 · создано %2</translation>
    </message>
    <message>
        <source>Werte des Prüfzeitraums (Schrittweite %1 s)</source>
        <translation>Значения периода испытания (шаг %1 с)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen Zeitraum.</source>
        <translation>Таблица заканчивается после %1 строк; больший шаг показывает весь период.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Место, дата</translation>
    </message>
    <message>
        <source>Unterschrift %1</source>
        <translation>Подпись %1</translation>
    </message>
    <message>
        <source>Prüfprotokoll</source>
        <translation>Протокол испытания</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Prüfer</source>
        <translation>Испытатель</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Anlage / Ort</source>
        <translation>Установка / место</translation>
    </message>
    <message>
        <source>Prüfobjekt</source>
        <translation>Объект испытания</translation>
    </message>
    <message>
        <source>Messgerät und Log</source>
        <translation>Средство измерений и лог</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Лог</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Werte im Log</source>
        <translation>Значений в логе</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Messgröße</source>
        <translation>Измеряемая величина</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)</source>
        <translation>Ход всего лога (период испытания выделен)</translation>
    </message>
    <message>
        <source>Kein ausgewerteter Prüfzeitraum: %1</source>
        <translation>Нет оценённого периода испытания: %1</translation>
    </message>
    <message>
        <source>Das Protokoll kann nicht gezeichnet werden.</source>
        <translation>Не удаётся построить протокол.</translation>
    </message>
    <message>
        <source>Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm).</source>
        <translation>Для протокола нужно графическое приложение (экран не нужен).</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Происхождение</translation>
    </message>
    <message>
        <source>Aufzeichnung der Live-Werte</source>
        <translation>Запись текущих значений</translation>
    </message>
    <message>
        <source>Kein Nachweis der Daten (siehe „Nachweis der Daten“)</source>
        <translation>Нет подтверждения данных (см. «Подтверждение данных»)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei (CSV): %1</source>
        <translation>SHA-256 файла значений (CSV): %1</translation>
    </message>
    <message>
        <source>Log-Archiv, Eintrag %1, SHA-256 des Logs: %2</source>
        <translation>Архив логов, запись %1, SHA-256 лога: %2</translation>
    </message>
    <message>
        <source>Nachweis der Daten</source>
        <translation>Подтверждение данных</translation>
    </message>
    <message>
        <source>Log-Archiv</source>
        <translation>Архив логов</translation>
    </message>
    <message>
        <source>Eintrag %1</source>
        <translation>Запись %1</translation>
    </message>
    <message>
        <source>SHA-256 des Logs</source>
        <translation>SHA-256 лога</translation>
    </message>
    <message>
        <source>Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv geprüft mit „velk-qvt-cli archive verify %1“.</source>
        <translation>Заголовок и значения лога в том виде, в каком их выдал прибор; проверено в архиве командой «velk-qvt-cli archive verify %1».</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Prüfsumme bei der Übernahme ins neue Format neu berechnet</source>
        <translation>Контрольная сумма пересчитана при переводе архива в новый формат</translation>
    </message>
    <message>
        <source>Werte-Datei (CSV)</source>
        <translation>Файл значений (CSV)</translation>
    </message>
    <message>
        <source>SHA-256 der Werte-Datei</source>
        <translation>SHA-256 файла значений</translation>
    </message>
    <message>
        <source>Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit „sha256sum“) muss diesem Wert gleichen.</source>
        <translation>Файл прилагается к протоколу; его SHA-256 (например, по «sha256sum») должна совпадать с этим значением.</translation>
    </message>
    <message>
        <source>Nachweis</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll geschrieben.</source>
        <translation>Нет: лога нет в архиве, и файл значений рядом с протоколом не записан.</translation>
    </message>
    <message>
        <source>Unterschrift des Prüfers %1</source>
        <translation>Подпись испытателя %1</translation>
    </message>
    <message>
        <source>Unterschrift des Kunden %1</source>
        <translation>Подпись заказчика %1</translation>
    </message>
    <message>
        <source>importiert aus der Datei „%1“</source>
        <translation>импортировано из файла «%1»</translation>
    </message>
    <message>
        <source>SHA-256 der Datei</source>
        <translation>SHA-256 файла</translation>
    </message>
    <message>
        <source>Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)</source>
        <translation>Ход всего лога (фазы выделены и пронумерованы)</translation>
    </message>
    <message>
        <source>Seriennummer des Messgeräts</source>
        <translation>Серийный номер средства измерений</translation>
    </message>
    <message>
        <source>Firmware des Messgeräts</source>
        <translation>Прошивка средства измерений</translation>
    </message>
    <message>
        <source>Messbereich des Messgeräts</source>
        <translation>Диапазон средства измерений</translation>
    </message>
    <message>
        <source>Auflösung des Messgeräts</source>
        <translation>Разрешение средства измерений</translation>
    </message>
    <message>
        <source>nicht bekannt</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)</source>
        <translation>последняя проверка калибровки %1 (архив, сертификат %2)</translation>
    </message>
    <message>
        <source>nicht bekannt: vom Messgerät nicht gemeldet, keine Kalibrierprüfung im Archiv</source>
        <translation>неизвестно: не сообщено средством измерений, проверки калибровки в архиве нет</translation>
    </message>
</context>
<context>
    <name>tTestSection</name>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Обоснование</translation>
    </message>
    <message>
        <source>BESTANDEN</source>
        <translation>ВЫДЕРЖАНО</translation>
    </message>
    <message>
        <source>NICHT BESTANDEN</source>
        <translation>НЕ ВЫДЕРЖАНО</translation>
    </message>
    <message>
        <source>NICHT ENTSCHIEDEN</source>
        <translation>НЕ ОПРЕДЕЛЕНО</translation>
    </message>
</context>
<context>
    <name>tUncertaintyStep</name>
    <message>
        <source>Die Genauigkeit darf nicht negativ sein.</source>
        <translation>Точность не может быть отрицательной.</translation>
    </message>
    <message>
        <source>Der Umgebungsdruck muss größer als null sein.</source>
        <translation>Давление окружающей среды должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Неопределённость измерений</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source> (kleinster Schritt der Werte im Log)</source>
        <translation> (наименьший шаг значений в логе)</translation>
    </message>
    <message>
        <source> (aus den Stellen der Werte; sie ändern sich im Log nicht)</source>
        <translation> (по разрядам значений; в логе они не меняются)</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>Streuung um die Ausgleichsgerade</source>
        <translation>Разброс относительно аппроксимирующей прямой</translation>
    </message>
    <message>
        <source>Unsicherheit der Differenz</source>
        <translation>Неопределённость разности</translation>
    </message>
    <message>
        <source>± %1 (k = 1), ± %2 (k = %3)</source>
        <translation>± %1 (k = 1), ± %2 (k = %3)</translation>
    </message>
    <message>
        <source>Annahmen</source>
        <translation>Допущения</translation>
    </message>
    <message>
        <source>Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können (± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2.</source>
        <translation>разрешение — как прямоугольное распределение шириной в один шаг (u = шаг/√12), точность — как прямоугольное распределение ± a (u = a/√3), в начале и в конце независимо; разброс — как стандартное отклонение значений относительно аппроксимирующей прямой; для скорости изменения разрешение — как прямоугольное распределение наибольшего наклона, который полшага могут придать аппроксимирующей прямой (± 1,5 шага / длительность); расширенная неопределённость U = k · u при k = 2.</translation>
    </message>
    <message>
        <source>Die Auflösung muss größer als null sein.</source>
        <translation>Разрешение должно быть больше нуля.</translation>
    </message>
    <message>
        <source> (angegeben)</source>
        <translation> (указано)</translation>
    </message>
</context>
<context>
    <name>tVerbindungsaufbau</name>
    <message>
        <source>Verbinden</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Беспроводная связь</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Kein Gerät ausgewählt!</source>
        <translation>Устройство не выбрано!</translation>
    </message>
</context>
<context>
    <name>tVorla_KnowHow</name>
    <message>
        <source>Die Firmwaredatei enthält keine Daten</source>
        <translation>Файл прошивки не содержит данных</translation>
    </message>
    <message>
        <source>Die Firmwaredatei ist unvollständig: Adresse %1 fehlt</source>
        <translation>Файл прошивки неполный: отсутствует адрес %1</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Updates</source>
        <translation>Ошибка инициализации обновления</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen der Firmwaredatei</source>
        <translation>Ошибка загрузки файла прошивки</translation>
    </message>
    <message>
        <source>Firmwareupdate abgebrochen</source>
        <translation>Обновление прошивки прервано</translation>
    </message>
</context>
<context>
    <name>tWorkbook</name>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Не удаётся записать книгу &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Sie ist schon abgeschlossen.</source>
        <translation>Она уже завершена.</translation>
    </message>
    <message>
        <source>Das Blatt &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>Не удаётся создать лист &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sie ist beim Schreiben unvollständig geblieben (%1); ist der Datenträger voll?</source>
        <translation>При записи она осталась неполной (%1); диск заполнен?</translation>
    </message>
</context>
<context>
    <name>tWorkplaceInstrument</name>
    <message>
        <source>nicht gestartet</source>
        <translation>не запущен</translation>
    </message>
    <message>
        <source>verbindet</source>
        <translation>подключение</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>не отвечает</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>повторное подключение</translation>
    </message>
    <message>
        <source>in der Konfiguration</source>
        <translation>в своём окне настройки</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>остановлен</translation>
    </message>
</context>
<context>
    <name>tWorkplaceModel</name>
    <message>
        <source>stumm seit %1</source>
        <translation>не отвечает с %1</translation>
    </message>
    <message>
        <source>weg seit %1, verbindet erneut</source>
        <translation>недоступен с %1, повторное подключение</translation>
    </message>
    <message>
        <source>verbindet erneut</source>
        <translation>повторное подключение</translation>
    </message>
    <message>
        <source>keine Uhr</source>
        <translation>нет часов</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Uhrabweichung</source>
        <translation>Расхождение часов</translation>
    </message>
</context>
</TS>
