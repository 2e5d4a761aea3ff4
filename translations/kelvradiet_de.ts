<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackupCommands</name>
    <message>
        <source>KelvraDiet backups (*.db);;All files (*)</source>
        <translation>KelvraDiet-Sicherungen (*.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Backup saved: %s (%s records).</source>
        <translation>Sicherung gespeichert: %s (%s Datensätze).</translation>
    </message>
    <message>
        <source>The backup could not be made.
%s</source>
        <translation>Die Sicherung konnte nicht angelegt werden.
%s</translation>
    </message>
    <message>
        <source>The backup cannot be written over the data file itself: %s</source>
        <translation>Die Sicherung kann nicht über die Datendatei selbst geschrieben werden: %s</translation>
    </message>
    <message>
        <source>This file cannot be restored.
%s</source>
        <translation>Diese Datei kann nicht wiederhergestellt werden.
%s</translation>
    </message>
    <message>
        <source>Replace all data by the backup &apos;%s&apos; of %s?
It holds %s records in %s databases (%s user profiles). Everything entered since the backup was made is replaced; the data as it is now is kept in %s.</source>
        <translation>Alle Daten durch die Sicherung „%s“ vom %s ersetzen?
Sie enthält %s Datensätze in %s Datenbanken (%s Benutzerprofile). Alles, was seit der Sicherung eingegeben wurde, wird ersetzt; die jetzigen Daten werden in %s aufbewahrt.</translation>
    </message>
    <message>
        <source>The data was restored from %s. The data as it was before is kept in %s.</source>
        <translation>Die Daten wurden aus %s wiederhergestellt. Die vorherigen Daten werden in %s aufbewahrt.</translation>
    </message>
    <message>
        <source>The data could not be restored.
%s</source>
        <translation>Die Daten konnten nicht wiederhergestellt werden.
%s</translation>
    </message>
    <message>
        <source>Back up data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Copying and checking all data...</source>
        <translation>Alle Daten werden kopiert und geprüft...</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Copying and checking the data and the backup...</source>
        <translation>Daten und Sicherung werden kopiert und geprüft...</translation>
    </message>
</context>
<context>
    <name>Bmi</name>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>Health risk</source>
        <translation>Gesundheitsrisiko</translation>
    </message>
    <message>
        <source>Your BMI is %1</source>
        <translation>Ihr BMI beträgt %1</translation>
    </message>
</context>
<context>
    <name>CAddFoodDlg</name>
    <message>
        <source>Food not found.</source>
        <translation>Lebensmittel nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot load food.</source>
        <translation>Das Lebensmittel kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Please enter food name</source>
        <translation>Bitte geben Sie den Namen des Lebensmittels ein.</translation>
    </message>
    <message>
        <source>Please enter serving name.</source>
        <translation>Bitte geben Sie den Namen der Portion ein.</translation>
    </message>
    <message>
        <source>Please enter correct quantity.</source>
        <translation>Bitte geben Sie eine gültige Menge ein.</translation>
    </message>
    <message>
        <source>Edit food</source>
        <translation>Lebensmittel bearbeiten</translation>
    </message>
    <message>
        <source>Add Food</source>
        <translation>Lebensmittel hinzufügen</translation>
    </message>
    <message>
        <source>Add food</source>
        <translation>Lebensmittel hinzufügen</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Serving:</source>
        <translation>Portion:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Nutrient (unit)</source>
        <translation>Nährstoff (Einheit)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Find food</source>
        <translation>Lebensmittel suchen</translation>
    </message>
    <message>
        <source>Find next food</source>
        <translation>Lebensmittel weitersuchen</translation>
    </message>
    <message>
        <source>Nothing found for &apos;%1&apos;.</source>
        <translation>Nichts gefunden für „%1“.</translation>
    </message>
    <message>
        <source>
Create it?</source>
        <translation>
Möchten Sie es anlegen?</translation>
    </message>
    <message>
        <source>1 serving</source>
        <translation>1 Portion</translation>
    </message>
    <message>
        <source>X</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Please choose a type of &apos;%1&apos;.</source>
        <translation>Bitte wählen Sie eine Art von „%1“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no type &apos;%2&apos; in this category.</source>
        <translation>„%1“ gibt es in dieser Kategorie nicht in der Art „%2“.</translation>
    </message>
    <message>
        <source>No menu named &apos;%1&apos; in the category &apos;%2&apos; any more.</source>
        <translation>In der Kategorie „%2“ gibt es kein Menü namens „%1“ mehr.</translation>
    </message>
    <message>
        <source>No recipe named &apos;%1&apos; in the category &apos;%2&apos; any more.</source>
        <translation>In der Kategorie „%2“ gibt es kein Rezept namens „%1“ mehr.</translation>
    </message>
    <message>
        <source>No food named &apos;%1&apos; in the category &apos;%2&apos; any more.</source>
        <translation>In der Kategorie „%2“ gibt es kein Lebensmittel namens „%1“ mehr.</translation>
    </message>
    <message>
        <source>No menu named &apos;%1&apos; in this category.</source>
        <translation>In dieser Kategorie gibt es kein Menü namens „%1“.</translation>
    </message>
    <message>
        <source>No recipe named &apos;%1&apos; in this category.</source>
        <translation>In dieser Kategorie gibt es kein Rezept namens „%1“.</translation>
    </message>
    <message>
        <source>No food named &apos;%1&apos; in this category.</source>
        <translation>In dieser Kategorie gibt es kein Lebensmittel namens „%1“.</translation>
    </message>
</context>
<context>
    <name>CBmiDlg</name>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
</context>
<context>
    <name>CCategoriesStore</name>
    <message>
        <source>Cannot add category. Maximum number of categories has been reached.</source>
        <translation>Die Kategorie kann nicht angelegt werden: Die Höchstzahl an Kategorien ist erreicht.</translation>
    </message>
    <message>
        <source>Err</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CCategoryListView</name>
    <message>
        <source>Are you sure you want to delete category &apos;%s&apos; and all menus associated with this category?</source>
        <translation>Möchten Sie die Kategorie „%s“ und alle Menüs darin wirklich löschen?</translation>
    </message>
    <message>
        <source>Please create category before adding new menu.</source>
        <translation>Bitte legen Sie zuerst eine Kategorie an, bevor Sie ein Menü hinzufügen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete category &apos;%s&apos; and all recipes associated with this category?</source>
        <translation>Möchten Sie die Kategorie „%s“ und alle Rezepte darin wirklich löschen?</translation>
    </message>
    <message>
        <source>Please create category before adding new recipe.</source>
        <translation>Bitte legen Sie zuerst eine Kategorie an, bevor Sie ein Rezept hinzufügen.</translation>
    </message>
    <message>
        <source>New recipes category</source>
        <translation>Neue Rezeptkategorie</translation>
    </message>
    <message>
        <source>New menus category</source>
        <translation>Neue Menükategorie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete category &apos;%s&apos; and all exercises associated with this category?</source>
        <translation>Möchten Sie die Kategorie „%s“ und alle Trainings darin wirklich löschen?</translation>
    </message>
    <message>
        <source>Please create a category before adding new exercise.</source>
        <translation>Bitte legen Sie zuerst eine Kategorie an, bevor Sie ein Training hinzufügen.</translation>
    </message>
    <message>
        <source>Please select exercise to rename.</source>
        <translation>Bitte wählen Sie das Training, das Sie umbenennen möchten.</translation>
    </message>
    <message>
        <source>There is no exercise selected.</source>
        <translation>Es ist kein Training ausgewählt.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue &amp;Kategorie</translation>
    </message>
    <message>
        <source>Rename exercises</source>
        <translation>Trainings u&amp;mbenennen</translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation>Kategorie &amp;umbenennen</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie lösc&amp;hen</translation>
    </message>
    <message>
        <source>New exercise...</source>
        <translation>&amp;Neues Training...</translation>
    </message>
    <message>
        <source>Edit exercise...</source>
        <translation>Training &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Delete exercise...</source>
        <translation>Training &amp;löschen...</translation>
    </message>
    <message>
        <source>New exercise category</source>
        <translation>Neue Trainingskategorie</translation>
    </message>
    <message>
        <source>Please select category to rename.</source>
        <translation>Bitte wählen Sie die Kategorie, die Sie umbenennen möchten.</translation>
    </message>
    <message>
        <source>There is no category selected.</source>
        <translation>Es ist keine Kategorie ausgewählt.</translation>
    </message>
    <message>
        <source>Please select category to delete.</source>
        <translation>Bitte wählen Sie die Kategorie, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Please select category.</source>
        <translation>Bitte wählen Sie eine Kategorie.</translation>
    </message>
</context>
<context>
    <name>CColorDlg</name>
    <message>
        <source>Select color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
</context>
<context>
    <name>CDateRow</name>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
</context>
<context>
    <name>CDayMonitorView</name>
    <message>
        <source>Add entry...</source>
        <translation>Eintrag &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Edit entry...</source>
        <translation>Eintrag &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Delete entry...</source>
        <translation>Eintrag &amp;löschen...</translation>
    </message>
    <message>
        <source>Move entry...</source>
        <translation>Eintrag &amp;verschieben...</translation>
    </message>
    <message>
        <source>Duplicate entry...</source>
        <translation>Eintrag &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Add exercise...</source>
        <translation>Training &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Edit exercise...</source>
        <translation>Training &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Delete exercise...</source>
        <translation>Training &amp;löschen...</translation>
    </message>
    <message>
        <source>Select text color:</source>
        <translation>Textfarbe wählen:</translation>
    </message>
    <message>
        <source>Select line color:</source>
        <translation>Linienfarbe wählen:</translation>
    </message>
    <message>
        <source>Select bar graph color:</source>
        <translation>Farbe der Balken wählen:</translation>
    </message>
    <message>
        <source>Select background color:</source>
        <translation>Hintergrundfarbe wählen:</translation>
    </message>
</context>
<context>
    <name>CDietDb</name>
    <message>
        <source>Database error. Wrong number of properties, record #%d, props = %d (%d)</source>
        <translation>Datenbankfehler. Falsche Anzahl von Eigenschaften, Datensatz #%d, Eigenschaften = %d (%d)</translation>
    </message>
    <message>
        <source>Database error. Damaged record #%d: property %d is not a property of its kind.</source>
        <translation>Datenbankfehler. Beschädigter Datensatz #%d: Eigenschaft %d gehört nicht zu seiner Art.</translation>
    </message>
    <message>
        <source>Database error. A record could not be read (error# %d).</source>
        <translation>Datenbankfehler. Ein Datensatz konnte nicht gelesen werden (Fehler %d).</translation>
    </message>
    <message>
        <source>ERROR: CeOpenDatabaseEx failed (%ld)</source>
        <translation>FEHLER: CeOpenDatabaseEx fehlgeschlagen (%ld)</translation>
    </message>
    <message>
        <source>The file is damaged: its database %s is not sorted as KelvraDiet sorts it:</source>
        <translation>Die Datei ist beschädigt: Ihre Datenbank %s ist nicht so sortiert, wie KelvraDiet sortiert:</translation>
    </message>
    <message>
        <source>Failed unmounting the database.</source>
        <translation>Die Datenbank konnte nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>CDietEntry</name>
    <message>
        <source>Breakfast</source>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>Morning snack</source>
        <translation>Vormittagssnack</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Afternoon snack</source>
        <translation>Nachmittagssnack</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>Evening snack</source>
        <translation>Abendsnack</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>M</translation>
    </message>
    <message>
        <source>A</source>
        <translation>N</translation>
    </message>
    <message>
        <source>D</source>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>CDietEntryListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serving</source>
        <translation>Portion</translation>
    </message>
</context>
<context>
    <name>CDietLog</name>
    <message>
        <source>Cannot add to diet (error# %d).</source>
        <translation>Der Eintrag kann nicht zur Ernährung hinzugefügt werden (Fehler %d).</translation>
    </message>
</context>
<context>
    <name>CDietMainView</name>
    <message>
        <source>Please select entry to edit.</source>
        <translation>Bitte wählen Sie den Eintrag, den Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one entry to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur einen Eintrag.</translation>
    </message>
    <message>
        <source>Please select entry to delete.</source>
        <translation>Bitte wählen Sie den Eintrag, den Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete entry &apos;%s&apos;?</source>
        <translation>Möchten Sie den Eintrag „%s“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d entries?</source>
        <translation>Möchten Sie wirklich %d Einträge löschen?</translation>
    </message>
    <message>
        <source>Please select entry to duplicate.</source>
        <translation>Bitte wählen Sie den Eintrag, den Sie duplizieren möchten.</translation>
    </message>
    <message>
        <source>Please select only one entry to duplicate.</source>
        <translation>Bitte wählen Sie zum Duplizieren nur einen Eintrag.</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate entry &apos;%s&apos;?</source>
        <translation>Möchten Sie den Eintrag „%s“ wirklich duplizieren?</translation>
    </message>
    <message>
        <source>Please select entry to move.</source>
        <translation>Bitte wählen Sie den Eintrag, den Sie verschieben möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to move entry &apos;%s&apos;?</source>
        <translation>Möchten Sie den Eintrag „%s“ wirklich verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to move %d entries?</source>
        <translation>Möchten Sie wirklich %d Einträge verschieben?</translation>
    </message>
    <message>
        <source>Select background color:</source>
        <translation>Hintergrundfarbe wählen:</translation>
    </message>
    <message>
        <source>All meals</source>
        <translation>Alle Mahlzeiten</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete entries</source>
        <translation>Einträge löschen</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Eintrag duplizieren</translation>
    </message>
    <message>
        <source>Move entries</source>
        <translation>Einträge verschieben</translation>
    </message>
    <message>
        <source>There are no entries to copy.</source>
        <translation>Es gibt keine Einträge zum Kopieren.</translation>
    </message>
    <message>
        <source>Copy to day</source>
        <translation>Auf Tag kopieren</translation>
    </message>
    <message>
        <source>Copy meal</source>
        <translation>Mahlzeit kopieren</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Tag kopieren</translation>
    </message>
    <message>
        <source>This meal: %1</source>
        <translation>Diese Mahlzeit: %1</translation>
    </message>
    <message>
        <source>There are no entries to save as a menu.</source>
        <translation>Es gibt keine Einträge, die als Menü gespeichert werden könnten.</translation>
    </message>
</context>
<context>
    <name>CDietMoveDlg</name>
    <message>
        <source>Diet move</source>
        <translation>Eintrag verschieben</translation>
    </message>
    <message>
        <source>Select date, time, meal to move entry:</source>
        <translation>Datum, Uhrzeit und Mahlzeit für den Eintrag wählen:</translation>
    </message>
    <message>
        <source>Meal:</source>
        <translation>Mahlzeit:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
</context>
<context>
    <name>CDietNutrientList</name>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Daten1</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Daten2</translation>
    </message>
    <message>
        <source>Data3</source>
        <translation>Daten3</translation>
    </message>
    <message>
        <source>Nutrients...</source>
        <translation>&amp;Nährstoffe...</translation>
    </message>
    <message>
        <source>Background color...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
</context>
<context>
    <name>CExerciseDlg</name>
    <message>
        <source>Please enter exercise name and/or type:</source>
        <translation>Bitte geben Sie Name und/oder Art des Trainings ein:</translation>
    </message>
    <message>
        <source>Exercise not found.</source>
        <translation>Training nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot load exercise.</source>
        <translation>Das Training kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Edit exercise</source>
        <translation>Training bearbeiten</translation>
    </message>
    <message>
        <source>Edit exercise:</source>
        <translation>Training bearbeiten:</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>E&amp;x. time:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>Total &amp;energy burned:</source>
        <translation>&amp;Verbrauchte Energie gesamt:</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Find exercise</source>
        <translation>Training suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find next exercise</source>
        <translation>Training weitersuchen</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>CExerciseLog</name>
    <message>
        <source>Cannot add exercise (error# %d).</source>
        <translation>Das Training kann nicht hinzugefügt werden (Fehler %d).</translation>
    </message>
</context>
<context>
    <name>CExercisesListModel</name>
    <message>
        <source>Exercise</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Ex. time</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>CExercisesMainView</name>
    <message>
        <source>Please select exercise to edit.</source>
        <translation>Bitte wählen Sie das Training, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one exercise to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Training.</translation>
    </message>
    <message>
        <source>Please select exercise to delete.</source>
        <translation>Bitte wählen Sie das Training, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete exercise &apos;%s&apos;?</source>
        <translation>Möchten Sie das Training „%s“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d exercises?</source>
        <translation>Möchten Sie wirklich %d Trainings löschen?</translation>
    </message>
    <message>
        <source>Cannot delete exercise.</source>
        <translation>Das Training kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Targets...</source>
        <translation>&amp;Zielwerte...</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>&amp;Textfarbe...</translation>
    </message>
    <message>
        <source>Line color...</source>
        <translation>&amp;Linienfarbe...</translation>
    </message>
    <message>
        <source>Bar color...</source>
        <translation>&amp;Balkenfarbe...</translation>
    </message>
    <message>
        <source>Background color...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Add exercise</source>
        <translation>Training hinzufügen</translation>
    </message>
    <message>
        <source>Edit exercise</source>
        <translation>Training bearbeiten</translation>
    </message>
    <message>
        <source>Delete exercises</source>
        <translation>Trainings löschen</translation>
    </message>
</context>
<context>
    <name>CExlibDlg</name>
    <message>
        <source>Edit exlib</source>
        <translation>Training bearbeiten</translation>
    </message>
    <message>
        <source>Edit exercise:</source>
        <translation>Training bearbeiten:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;MET</source>
        <translation>&amp;MET</translation>
    </message>
    <message>
        <source>&amp;Energy:</source>
        <translation>&amp;Energie:</translation>
    </message>
</context>
<context>
    <name>CExlibListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>CExlibMainView</name>
    <message>
        <source>Cannot add new exercise.</source>
        <translation>Das neue Training kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Please select exercise to edit.</source>
        <translation>Bitte wählen Sie das Training, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one exercise to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Training.</translation>
    </message>
    <message>
        <source>Please select exercise to delete.</source>
        <translation>Bitte wählen Sie das Training, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete exercise &apos;%s, %s&apos;?</source>
        <translation>Möchten Sie das Training „%s, %s“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d exercises?</source>
        <translation>Möchten Sie wirklich %d Trainings löschen?</translation>
    </message>
</context>
<context>
    <name>CExlibStore</name>
    <message>
        <source>Cannot add exercise (error# %d).</source>
        <translation>Das Training kann nicht hinzugefügt werden (Fehler %d).</translation>
    </message>
    <message>
        <source>FillArrayWithUniqueExlibNames --&gt; Database error. Wrong number of properties, record #%d, props = %d (%d)</source>
        <translation>FillArrayWithUniqueExlibNames --&gt; Datenbankfehler. Falsche Anzahl von Eigenschaften, Datensatz #%d, Eigenschaften = %d (%d)</translation>
    </message>
</context>
<context>
    <name>CExportOptionsDlg</name>
    <message>
        <source>Export options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Export options:</source>
        <translation>Exportoptionen:</translation>
    </message>
</context>
<context>
    <name>CFindFoodDlg</name>
    <message>
        <source>Find menu</source>
        <translation>Menü suchen</translation>
    </message>
    <message>
        <source>Menu name:</source>
        <translation>Menüname:</translation>
    </message>
    <message>
        <source>Food name:</source>
        <translation>Lebensmittelname:</translation>
    </message>
    <message>
        <source>Please enter at least one item for find.</source>
        <translation>Bitte geben Sie mindestens einen Suchbegriff ein.</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>Find food</source>
        <translation>Lebensmittel suchen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Please enter food name and/or type:</source>
        <translation>Bitte geben Sie Name und/oder Art des Lebensmittels ein:</translation>
    </message>
</context>
<context>
    <name>CFoodDlg</name>
    <message>
        <source>There is no category selected.</source>
        <translation>Es ist keine Kategorie ausgewählt.</translation>
    </message>
    <message>
        <source>Please enter food name</source>
        <translation>Bitte geben Sie den Namen des Lebensmittels ein.</translation>
    </message>
    <message>
        <source>Please enter food type</source>
        <translation>Bitte geben Sie die Art des Lebensmittels ein.</translation>
    </message>
    <message>
        <source>Please enter weight in gm for serving %s</source>
        <translation>Bitte geben Sie das Gewicht in g für die Portion %s ein.</translation>
    </message>
    <message>
        <source>Please enter at least one serving.</source>
        <translation>Bitte geben Sie mindestens eine Portion ein.</translation>
    </message>
    <message>
        <source>There are no categories to select.</source>
        <translation>Es gibt keine Kategorien zur Auswahl.</translation>
    </message>
    <message>
        <source>Up to 10 servings available in this mode. You have to know weight in gm for each serving and nutrient values per 100gm. Current servings will be deleted. Continue?</source>
        <translation>In dieser Betriebsart sind bis zu 10 Portionen möglich. Dafür brauchen Sie das Gewicht jeder Portion in g und die Nährwerte je 100 g. Die bisherigen Portionen werden gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Only one serving enabled in this mode. You have to know nutrient values for this serving. All current servings will be deleted. Continue?</source>
        <translation>In dieser Betriebsart gibt es nur eine Portion. Dafür brauchen Sie die Nährwerte dieser Portion. Alle bisherigen Portionen werden gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Nutrients per 100 gm:</source>
        <translation>Nährwerte je 100 g:</translation>
    </message>
    <message>
        <source>Nutrients per serving:</source>
        <translation>Nährwerte je Portion:</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation>Portionen:</translation>
    </message>
    <message>
        <source>Serving weight in gm</source>
        <translation>Portionsgewicht in g</translation>
    </message>
    <message>
        <source>Serving name</source>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Weight (gm)</source>
        <translation>Gewicht (g)</translation>
    </message>
    <message>
        <source>Nutrient (unit)</source>
        <translation>Nährstoff (Einheit)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CFoodRecord</name>
    <message>
        <source>Index error.</source>
        <translation>Indexfehler.</translation>
    </message>
</context>
<context>
    <name>CFoodsListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Serving</source>
        <translation>Portion</translation>
    </message>
</context>
<context>
    <name>CFoodsMainView</name>
    <message>
        <source>Please select foods to rename.</source>
        <translation>Bitte wählen Sie die Lebensmittel, die Sie umbenennen möchten.</translation>
    </message>
    <message>
        <source>There are no foods selected.</source>
        <translation>Es sind keine Lebensmittel ausgewählt.</translation>
    </message>
    <message>
        <source>Please create a category before adding new food.</source>
        <translation>Bitte legen Sie zuerst eine Kategorie an, bevor Sie ein Lebensmittel hinzufügen.</translation>
    </message>
    <message>
        <source>Please select food to edit.</source>
        <translation>Bitte wählen Sie das Lebensmittel, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one food to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Lebensmittel.</translation>
    </message>
    <message>
        <source>Please select food to delete.</source>
        <translation>Bitte wählen Sie das Lebensmittel, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete food &apos;%s, %s&apos;?</source>
        <translation>Möchten Sie das Lebensmittel „%s, %s“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d foods?</source>
        <translation>Möchten Sie wirklich %d Lebensmittel löschen?</translation>
    </message>
    <message>
        <source>Please select food to move.</source>
        <translation>Bitte wählen Sie das Lebensmittel, das Sie verschieben möchten.</translation>
    </message>
    <message>
        <source>Cannot move food, there is only one category.</source>
        <translation>Das Lebensmittel kann nicht verschoben werden: Es gibt nur eine Kategorie.</translation>
    </message>
    <message>
        <source>Select category to move foods:</source>
        <translation>Kategorie wählen, in die die Lebensmittel verschoben werden:</translation>
    </message>
    <message>
        <source>Are you sure you want to move food &apos;%s, %s&apos; to category &apos;%s&apos;?</source>
        <translation>Möchten Sie das Lebensmittel „%s, %s“ wirklich in die Kategorie „%s“ verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to move %d foods to category &apos;%s&apos;?</source>
        <translation>Möchten Sie wirklich %d Lebensmittel in die Kategorie „%s“ verschieben?</translation>
    </message>
    <message>
        <source>Please select food to duplicate.</source>
        <translation>Bitte wählen Sie das Lebensmittel, das Sie duplizieren möchten.</translation>
    </message>
    <message>
        <source>Please select only one food to duplicate.</source>
        <translation>Bitte wählen Sie zum Duplizieren nur ein Lebensmittel.</translation>
    </message>
    <message>
        <source>Do you want to create a copy of food &apos;%s, %s&apos;?</source>
        <translation>Möchten Sie eine Kopie des Lebensmittels „%s, %s“ anlegen?</translation>
    </message>
</context>
<context>
    <name>CFoodsPrefsDlg</name>
    <message>
        <source>Foods preferences</source>
        <translation>Einstellungen für Lebensmittel</translation>
    </message>
    <message>
        <source>Foods preferences:</source>
        <translation>Einstellungen für Lebensmittel:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Show food names in category tree</source>
        <translation>Lebensmittelnamen im Kategoriebaum &amp;zeigen</translation>
    </message>
    <message>
        <source>Confirmations:</source>
        <translation>Rückfragen:</translation>
    </message>
    <message>
        <source>Show when change serving method</source>
        <translation>Beim Wechsel der Portionsart &amp;nachfragen</translation>
    </message>
    <message>
        <source>Select nutrients to use and edit names:</source>
        <translation>Nährstoffe auswählen und ihre Namen bearbeiten:</translation>
    </message>
    <message>
        <source>Nutrient (unit)</source>
        <translation>Nährstoff (Einheit)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
</context>
<context>
    <name>CFoodsStore</name>
    <message>
        <source>Cannot add food (error# %d).</source>
        <translation>Das Lebensmittel kann nicht hinzugefügt werden (Fehler %d).</translation>
    </message>
    <message>
        <source>FillArrayWithUniqueFoodNames --&gt; Database error. Wrong number of properties, record #%d, props = %d (%d)</source>
        <translation>FillArrayWithUniqueFoodNames --&gt; Datenbankfehler. Falsche Anzahl von Eigenschaften, Datensatz #%d, Eigenschaften = %d (%d)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>KelvraDiet help</source>
        <translation>KelvraDiet-Hilfe</translation>
    </message>
</context>
<context>
    <name>CImportOptionsDlg</name>
    <message>
        <source>Import options</source>
        <translation>Importoptionen</translation>
    </message>
    <message>
        <source>Import options:</source>
        <translation>Importoptionen:</translation>
    </message>
</context>
<context>
    <name>CItemRowDlg</name>
    <message>
        <source>There is no category selected.</source>
        <translation>Es ist keine Kategorie ausgewählt.</translation>
    </message>
    <message>
        <source>Please select food to edit.</source>
        <translation>Bitte wählen Sie das Lebensmittel, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one food to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Lebensmittel.</translation>
    </message>
    <message>
        <source>Please select food to delete.</source>
        <translation>Bitte wählen Sie das Lebensmittel, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Cannot delete food.</source>
        <translation>Das Lebensmittel kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Nutrients per serving:</source>
        <translation>Nährwerte je Portion:</translation>
    </message>
    <message>
        <source>Save recipe as text</source>
        <translation>Rezept als Text speichern</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <source>Save text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Serving:</source>
        <translation>Portion:</translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation>Zutaten:</translation>
    </message>
    <message>
        <source>Foods:</source>
        <translation>Lebensmittel:</translation>
    </message>
    <message>
        <source>Nutrient (unit)</source>
        <translation>Nährstoff (Einheit)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Instructions:</source>
        <translation>Zubereitung:</translation>
    </message>
    <message>
        <source>New food...</source>
        <translation>&amp;Neues Lebensmittel...</translation>
    </message>
    <message>
        <source>Edit food...</source>
        <translation>Lebensmittel &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Delete food...</source>
        <translation>Lebensmittel &amp;löschen...</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Add food to recipe</source>
        <translation>Lebensmittel zum Rezept hinzufügen</translation>
    </message>
    <message>
        <source>Delete foods from recipe</source>
        <translation>Lebensmittel aus dem Rezept löschen</translation>
    </message>
    <message>
        <source>Recalculate recipe nutrients from foods</source>
        <translation>Nährwerte des Rezepts aus den Lebensmitteln neu berechnen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete food &apos;%s&apos; from recipe?</source>
        <translation>Möchten Sie das Lebensmittel „%s“ wirklich aus dem Rezept löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d foods from recipe?</source>
        <translation>Möchten Sie wirklich %d Lebensmittel aus dem Rezept löschen?</translation>
    </message>
    <message>
        <source>Please enter recipe name</source>
        <translation>Bitte geben Sie den Namen des Rezepts ein.</translation>
    </message>
    <message>
        <source>Recipe &apos;%s&apos; already exists in category &apos;%s&apos;.</source>
        <translation>Das Rezept „%s“ gibt es in der Kategorie „%s“ schon.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Add food to menu</source>
        <translation>Lebensmittel zum Menü hinzufügen</translation>
    </message>
    <message>
        <source>Delete foods from menu</source>
        <translation>Lebensmittel aus dem Menü löschen</translation>
    </message>
    <message>
        <source>Recalculate menu nutrients from foods</source>
        <translation>Nährwerte des Menüs aus den Lebensmitteln neu berechnen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete food &apos;%s&apos; from menu?</source>
        <translation>Möchten Sie das Lebensmittel „%s“ wirklich aus dem Menü löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d foods from menu?</source>
        <translation>Möchten Sie wirklich %d Lebensmittel aus dem Menü löschen?</translation>
    </message>
    <message>
        <source>Please enter menu name</source>
        <translation>Bitte geben Sie den Namen des Menüs ein.</translation>
    </message>
    <message>
        <source>Menu &apos;%s&apos; already exists in category &apos;%s&apos;.</source>
        <translation>Das Menü „%s“ gibt es in der Kategorie „%s“ schon.</translation>
    </message>
    <message>
        <source>How many servings the ingredients make</source>
        <translation>Wie viele Portionen die Zutaten ergeben</translation>
    </message>
    <message>
        <source>Serves:</source>
        <translation>Portionen:</translation>
    </message>
</context>
<context>
    <name>CItemRowStore</name>
    <message>
        <source>Cannot add menu (error# %d).</source>
        <translation>Das Menü kann nicht hinzugefügt werden (Fehler %d).</translation>
    </message>
    <message>
        <source>Cannot add recipe (error# %d).</source>
        <translation>Das Rezept kann nicht hinzugefügt werden (Fehler %d).</translation>
    </message>
</context>
<context>
    <name>CItemRowsListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serving</source>
        <translation>Portion</translation>
    </message>
</context>
<context>
    <name>CItemRowsMainView</name>
    <message>
        <source>Please select menu to edit.</source>
        <translation>Bitte wählen Sie das Menü, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one menu to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Menü.</translation>
    </message>
    <message>
        <source>Please select menu to delete.</source>
        <translation>Bitte wählen Sie das Menü, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete menu &apos;%s&apos;?</source>
        <translation>Möchten Sie das Menü „%s“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d menus?</source>
        <translation>Möchten Sie wirklich %d Menüs löschen?</translation>
    </message>
    <message>
        <source>Cannot delete menu.</source>
        <translation>Das Menü kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Please select menu to move.</source>
        <translation>Bitte wählen Sie das Menü, das Sie verschieben möchten.</translation>
    </message>
    <message>
        <source>Cannot move menu, there is only one category.</source>
        <translation>Das Menü kann nicht verschoben werden: Es gibt nur eine Kategorie.</translation>
    </message>
    <message>
        <source>Select category to move menu:</source>
        <translation>Kategorie wählen, in die das Menü verschoben wird:</translation>
    </message>
    <message>
        <source>Are you sure you want to move menu &apos;%s&apos; to category &apos;%s&apos;?</source>
        <translation>Möchten Sie das Menü „%s“ wirklich in die Kategorie „%s“ verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to move %d menus to category &apos;%s&apos;?</source>
        <translation>Möchten Sie wirklich %d Menüs in die Kategorie „%s“ verschieben?</translation>
    </message>
    <message>
        <source>Cannot move menu &apos;%s&apos; to category &apos;%s&apos;.</source>
        <translation>Das Menü „%s“ kann nicht in die Kategorie „%s“ verschoben werden.</translation>
    </message>
    <message>
        <source>Please select menu to duplicate.</source>
        <translation>Bitte wählen Sie das Menü, das Sie duplizieren möchten.</translation>
    </message>
    <message>
        <source>Please select only one menu to duplicate.</source>
        <translation>Bitte wählen Sie zum Duplizieren nur ein Menü.</translation>
    </message>
    <message>
        <source>Do you want to create a copy of menu &apos;%s&apos;?</source>
        <translation>Möchten Sie eine Kopie des Menüs „%s“ anlegen?</translation>
    </message>
    <message>
        <source>New menu...</source>
        <translation>&amp;Neues Menü...</translation>
    </message>
    <message>
        <source>Edit menu...</source>
        <translation>Menü &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Delete menu...</source>
        <translation>Menü &amp;löschen...</translation>
    </message>
    <message>
        <source>Move menu...</source>
        <translation>Menü &amp;verschieben...</translation>
    </message>
    <message>
        <source>Duplicate menu...</source>
        <translation>Menü &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Please select recipe to edit.</source>
        <translation>Bitte wählen Sie das Rezept, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one recipe to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Rezept.</translation>
    </message>
    <message>
        <source>Please select recipe to delete.</source>
        <translation>Bitte wählen Sie das Rezept, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recipe &apos;%s&apos;?</source>
        <translation>Möchten Sie das Rezept „%s“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d recipes?</source>
        <translation>Möchten Sie wirklich %d Rezepte löschen?</translation>
    </message>
    <message>
        <source>Cannot delete recipe.</source>
        <translation>Das Rezept kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Please select recipe to move.</source>
        <translation>Bitte wählen Sie das Rezept, das Sie verschieben möchten.</translation>
    </message>
    <message>
        <source>Cannot move recipe, there is only one category.</source>
        <translation>Das Rezept kann nicht verschoben werden: Es gibt nur eine Kategorie.</translation>
    </message>
    <message>
        <source>Select category to move recipe:</source>
        <translation>Kategorie wählen, in die das Rezept verschoben wird:</translation>
    </message>
    <message>
        <source>Are you sure you want to move recipe &apos;%s&apos; to category &apos;%s&apos;?</source>
        <translation>Möchten Sie das Rezept „%s“ wirklich in die Kategorie „%s“ verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to move %d recipes to category &apos;%s&apos;?</source>
        <translation>Möchten Sie wirklich %d Rezepte in die Kategorie „%s“ verschieben?</translation>
    </message>
    <message>
        <source>Cannot move recipe &apos;%s&apos; to category &apos;%s&apos;.</source>
        <translation>Das Rezept „%s“ kann nicht in die Kategorie „%s“ verschoben werden.</translation>
    </message>
    <message>
        <source>Please select recipe to duplicate.</source>
        <translation>Bitte wählen Sie das Rezept, das Sie duplizieren möchten.</translation>
    </message>
    <message>
        <source>Please select only one recipe to duplicate.</source>
        <translation>Bitte wählen Sie zum Duplizieren nur ein Rezept.</translation>
    </message>
    <message>
        <source>Do you want to create a copy of recipe &apos;%s&apos;?</source>
        <translation>Möchten Sie eine Kopie des Rezepts „%s“ anlegen?</translation>
    </message>
    <message>
        <source>New recipe...</source>
        <translation>&amp;Neues Rezept...</translation>
    </message>
    <message>
        <source>Edit recipe...</source>
        <translation>Rezept &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Delete recipe...</source>
        <translation>Rezept &amp;löschen...</translation>
    </message>
    <message>
        <source>Move recipe...</source>
        <translation>Rezept &amp;verschieben...</translation>
    </message>
    <message>
        <source>Duplicate recipe...</source>
        <translation>Rezept &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Cannot load food to duplicate.</source>
        <translation>Das zu duplizierende Lebensmittel kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot create unique name to duplicate food.</source>
        <translation>Für das Duplikat kann kein eindeutiger Name gebildet werden.</translation>
    </message>
    <message>
        <source>Cannot duplicate food.</source>
        <translation>Das Lebensmittel kann nicht dupliziert werden.</translation>
    </message>
    <message>
        <source>Please enter menu and/or food names:</source>
        <translation>Bitte geben Sie Menü- und/oder Lebensmittelnamen ein:</translation>
    </message>
</context>
<context>
    <name>CKelvraDietApp</name>
    <message>
        <source>Another copy of KelvraDiet is running and holds your data, but it does not answer.
Close that copy (or end it), then start KelvraDiet again.</source>
        <translation>Ein anderes Exemplar von KelvraDiet läuft und hält Ihre Daten, antwortet aber nicht.
Schließen (oder beenden) Sie es und starten Sie KelvraDiet dann erneut.</translation>
    </message>
    <message>
        <source>Your settings could not be moved to %s.
%s
KelvraDiet starts with its default settings.</source>
        <translation>Ihre Einstellungen konnten nicht nach %s verschoben werden.
%s
KelvraDiet startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>a later start cannot hand over to this one: </source>
        <translation>ein späterer Start kann nicht an dieses Exemplar übergeben: </translation>
    </message>
    <message>
        <source>already running; its window was brought to the front.</source>
        <translation>läuft bereits; das Fenster wurde in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>already running; its window was asked to come to the front.</source>
        <translation>läuft bereits; das Fenster wurde gebeten, in den Vordergrund zu kommen.</translation>
    </message>
</context>
<context>
    <name>CKelvraDietDoc</name>
    <message>
        <source>KelvraDiet now keeps your data in %s.
It was moved there from %s: copied, checked, and the old file removed.</source>
        <translation>KelvraDiet speichert Ihre Daten jetzt in %s.
Sie wurden aus %s dorthin verschoben: kopiert, geprüft und die alte Datei entfernt.</translation>
    </message>
    <message>
        <source>KelvraDiet now keeps your data in %s.
It was copied there from %s and checked. The old file could not be removed (%s); it is no longer used, and you may delete it.</source>
        <translation>KelvraDiet speichert Ihre Daten jetzt in %s.
Sie wurden aus %s dorthin kopiert und geprüft. Die alte Datei konnte nicht entfernt werden (%s); sie wird nicht mehr verwendet, Sie können sie löschen.</translation>
    </message>
    <message>
        <source>Your data in %s could not be moved to %s, where KelvraDiet now keeps it.
%s
Nothing was changed; KelvraDiet ends.</source>
        <translation>Ihre Daten in %s konnten nicht nach %s verschoben werden, wo KelvraDiet sie jetzt speichert.
%s
Es wurde nichts geändert; KelvraDiet wird beendet.</translation>
    </message>
    <message>
        <source>Cannot save %s of profile %s (error# %d).</source>
        <translation>Speichern fehlgeschlagen: %s (Profil %s, Fehler %d).</translation>
    </message>
    <message>
        <source>You have to enter user related information before using KelvraDiet. Please run the application again and enter this information. Thank you.</source>
        <translation>Bevor Sie KelvraDiet verwenden, müssen Sie Angaben zu Ihrer Person machen. Bitte starten Sie das Programm erneut und geben Sie diese Angaben ein. Vielen Dank.</translation>
    </message>
    <message>
        <source>Cannot open database.</source>
        <translation>Die Datenbank kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>CNutrientNamesStore</name>
    <message>
        <source>Cannot save nutrient name.</source>
        <translation>Der Nährstoffname kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot rebuild the nutrient names (error# %d).</source>
        <translation>Die Nährstoffnamen können nicht neu angelegt werden (Fehler %d).</translation>
    </message>
    <message>
        <source>Invalid index</source>
        <translation>Ungültiger Index</translation>
    </message>
</context>
<context>
    <name>CPocketDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CProfileDlg</name>
    <message>
        <source>Select user profile</source>
        <translation>Benutzerprofil wählen</translation>
    </message>
    <message>
        <source>User profiles:</source>
        <translation>Benutzerprofile:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Create new user profile</source>
        <translation>Neues Benutzerprofil anlegen</translation>
    </message>
    <message>
        <source>Delete user profile</source>
        <translation>Benutzerprofil löschen</translation>
    </message>
    <message>
        <source>Please select user profile.</source>
        <translation>Bitte wählen Sie ein Benutzerprofil.</translation>
    </message>
    <message>
        <source>Please select one user profile to delete.</source>
        <translation>Bitte wählen Sie ein Benutzerprofil, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Cannot delete active profile. Please select another profile first.</source>
        <translation>Das aktive Profil kann nicht gelöscht werden. Bitte wählen Sie zuerst ein anderes Profil.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user profile &apos;%s&apos; and all diet, weight and exercise information associated with this profile?</source>
        <translation>Möchten Sie das Benutzerprofil „%s“ mit allen Ernährungs-, Gewichts- und Trainingsdaten wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CProfileLog</name>
    <message>
        <source>Cannot delete record. Error=%d</source>
        <translation>Der Datensatz kann nicht gelöscht werden (Fehler %d).</translation>
    </message>
</context>
<context>
    <name>CProfileStore</name>
    <message>
        <source>The profile name &apos;%s&apos; is too long. A profile name holds at most 21 characters.</source>
        <translation>Der Profilname „%s“ ist zu lang. Ein Profilname hat höchstens 21 Zeichen.</translation>
    </message>
    <message>
        <source>The profile name &apos;%s&apos; cannot be used: the name of one of its databases is taken.</source>
        <translation>Der Profilname „%s“ kann nicht verwendet werden: Der Name einer seiner Datenbanken ist schon vergeben.</translation>
    </message>
    <message>
        <source>GetNumberOfUserProfiles:: Out of memory.</source>
        <translation>GetNumberOfUserProfiles:: Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>GetNumberOfUserProfiles:: Unknown error.</source>
        <translation>GetNumberOfUserProfiles:: Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Cannot delete database.</source>
        <translation>Die Datenbank kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source> Cancel </source>
        <translation> Abbrechen </translation>
    </message>
</context>
<context>
    <name>CPurgeDlg</name>
    <message>
        <source>Purge</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Select begin and end dates to purge:</source>
        <translation>Anfangs- und Enddatum des zu bereinigenden Zeitraums wählen:</translation>
    </message>
    <message>
        <source>Begin date:</source>
        <translation>Anfangsdatum:</translation>
    </message>
    <message>
        <source>End date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Select entry types to purge:</source>
        <translation>Zu bereinigende Eintragsarten wählen:</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewicht</translation>
    </message>
</context>
<context>
    <name>CQuickFindBox</name>
    <message>
        <source>Find: 150 g rice, 2 banana...</source>
        <translation>Suchen: 150 g Reis, 2 Banane...</translation>
    </message>
</context>
<context>
    <name>CRecipeRecord</name>
    <message>
        <source>User defined %1</source>
        <translation>Benutzerdefiniert %1</translation>
    </message>
</context>
<context>
    <name>CReportDlg</name>
    <message>
        <source>Report options</source>
        <translation>Berichtsoptionen</translation>
    </message>
    <message>
        <source>Report options:</source>
        <translation>Berichtsoptionen:</translation>
    </message>
    <message>
        <source>Report Diet:</source>
        <translation>Ernährung:</translation>
    </message>
    <message>
        <source>Report Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Report Exercises:</source>
        <translation>Training:</translation>
    </message>
    <message>
        <source>From date:</source>
        <translation>Von Datum:</translation>
    </message>
    <message>
        <source>To date:</source>
        <translation>Bis Datum:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Combine by:</source>
        <translation>Gliedern nach:</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Report saved to %1.</source>
        <translation>Bericht gespeichert unter %1.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>KelvraDiet: Report</source>
        <translation>KelvraDiet: Bericht</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Saving data...</source>
        <translation>Daten werden gespeichert...</translation>
    </message>
</context>
<context>
    <name>CSaveAsMenuDlg</name>
    <message>
        <source>Save as menu</source>
        <translation>Als Menü speichern</translation>
    </message>
    <message>
        <source>Save 1 entry as a new menu:</source>
        <translation>1 Eintrag als neues Menü speichern:</translation>
    </message>
    <message>
        <source>Save %1 entries as a new menu:</source>
        <translation>%1 Einträge als neues Menü speichern:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>CSelectCategoryDlg</name>
    <message>
        <source>Please select category.</source>
        <translation>Bitte wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Kategorie wählen</translation>
    </message>
</context>
<context>
    <name>CSettingsStore</name>
    <message>
        <source>The damaged record is kept as it is and is not written over; default values are used in its place.</source>
        <translation>Der beschädigte Datensatz bleibt unverändert und wird nicht überschrieben; an seiner Stelle werden Standardwerte verwendet.</translation>
    </message>
</context>
<context>
    <name>CTargetsDlg</name>
    <message>
        <source>Targets</source>
        <translation>Zielwerte</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
    <message>
        <source>Start date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Start weight:</source>
        <translation>Startgewicht:</translation>
    </message>
    <message>
        <source>Goal weight:</source>
        <translation>Zielgewicht:</translation>
    </message>
    <message>
        <source>Goal date:</source>
        <translation>Zieldatum:</translation>
    </message>
    <message>
        <source>Daily energy:</source>
        <translation>Energie pro Tag:</translation>
    </message>
    <message>
        <source>Diet type:</source>
        <translation>Ernährungsform:</translation>
    </message>
    <message>
        <source>Nutrient (unit)</source>
        <translation>Nährstoff (Einheit)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CTrendsWindow</name>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Nutrient:</source>
        <translation>Nährstoff:</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
    <message>
        <source>Weight trend</source>
        <translation>Gewichtsverlauf</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebilanz</translation>
    </message>
    <message>
        <source>Nutrient gaps</source>
        <translation>Nährstofflücken</translation>
    </message>
    <message>
        <source>Expenditure</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Export picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>&amp;Daten exportieren...</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Zeitraum</translation>
    </message>
    <message>
        <source>Per 100 kcal</source>
        <translation>Pro 100 kcal</translation>
    </message>
    <message>
        <source>Nutrient (or click a bar):</source>
        <translation>Nährstoff (oder auf einen Balken klicken):</translation>
    </message>
    <message>
        <source>Foods that gave the most in the range:</source>
        <translation>Lebensmittel, die im Zeitraum am meisten beitrugen:</translation>
    </message>
    <message>
        <source>Foods of the table richest in it:</source>
        <translation>Lebensmittel der Tabelle, die am meisten davon enthalten:</translation>
    </message>
    <message>
        <source>Days with diet entries: %1 of %2</source>
        <translation>Tage mit Ernährungseinträgen: %1 von %2</translation>
    </message>
    <message>
        <source>Mean: </source>
        <translation>Mittelwert: </translation>
    </message>
    <message>
        <source>Min: </source>
        <translation>Min.: </translation>
    </message>
    <message>
        <source>Max: </source>
        <translation>Max.: </translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Zielwert: </translation>
    </message>
    <message>
        <source>Days within 10 % of it: %1</source>
        <translation>Tage höchstens 10 % davon entfernt: %1</translation>
    </message>
    <message>
        <source>No target set for this nutrient.</source>
        <translation>Für diesen Nährstoff ist kein Zielwert gesetzt.</translation>
    </message>
    <message>
        <source>No weighings in this range.</source>
        <translation>Keine Wägungen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Trend now: %1 (%2)</source>
        <translation>Trend jetzt: %1 (%2)</translation>
    </message>
    <message>
        <source>Rate: needs weighings on two days.</source>
        <translation>Rate: braucht Wägungen an zwei Tagen.</translation>
    </message>
    <message>
        <source>Goal: %1, </source>
        <translation>Ziel: %1, </translation>
    </message>
    <message>
        <source>reached on %1 at this rate</source>
        <translation>bei dieser Rate erreicht am %1</translation>
    </message>
    <message>
        <source>Goal: no goal set.</source>
        <translation>Ziel: kein Ziel gesetzt.</translation>
    </message>
    <message>
        <source>Mean eaten: </source>
        <translation>Im Mittel gegessen: </translation>
    </message>
    <message>
        <source>Mean burned (exercises): </source>
        <translation>Im Mittel verbraucht (Training): </translation>
    </message>
    <message>
        <source>Mean eaten - burned: </source>
        <translation>Im Mittel gegessen - verbraucht: </translation>
    </message>
    <message>
        <source>Energy target: %1 (%2 a day against it)</source>
        <translation>Energie-Zielwert: %1 (%2 pro Tag gegenüber diesem)</translation>
    </message>
    <message>
        <source>It implies %1 over the %2 days logged (7700 kcal per kg).</source>
        <translation>Das entspricht %1 über die %2 erfassten Tage (7700 kcal pro kg).</translation>
    </message>
    <message>
        <source>Measured: %1 (the weight&apos;s rate over the same days).</source>
        <translation>Gemessen: %1 (die Rate des Gewichts über dieselben Tage).</translation>
    </message>
    <message>
        <source>Measured: needs weighings on two days.</source>
        <translation>Gemessen: braucht Wägungen an zwei Tagen.</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%2 von %3)</translation>
    </message>
    <message>
        <source>, no target</source>
        <translation>, kein Zielwert</translation>
    </message>
    <message>
        <source>Energy you really spend: %1 a day</source>
        <translation>Energie, die Sie wirklich verbrauchen: %1 pro Tag</translation>
    </message>
    <message>
        <source>No estimate of the energy you spend for this range.</source>
        <translation>Für diesen Zeitraum gibt es keine Schätzung Ihres Energieverbrauchs.</translation>
    </message>
    <message>
        <source>The profile&apos;s computed daily need (without its weekly rate): %1</source>
        <translation>Berechneter Tagesbedarf des Profils (ohne seine Wochenrate): %1</translation>
    </message>
    <message>
        <source>The energy target: %1</source>
        <translation>Der Energie-Zielwert: %1</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Set the energy target to %1...</source>
        <translation>Energie-Zielwert auf %1 &amp;setzen...</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Nutrient,Daily mean and target
</source>
        <translation>Nährstoff,Tagesmittel und Ziel
</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>The mean line is the mean of the days with entries among the last %1.</source>
        <translation>Die Mittelwertlinie ist der Mittelwert der Tage mit Einträgen unter den letzten %1.</translation>
    </message>
    <message>
        <source>Trend: exponential smoothing; each day moves it %1 % of the way to the day&apos;s weight (the mean of its weighings).</source>
        <translation>Trend: exponentielle Glättung; jeder Tag rückt ihn um %1 % des Wegs zum Gewicht des Tages (dem Mittel seiner Wägungen).</translation>
    </message>
    <message>
        <source>Rate: %1 a week (least-squares line through the weights of the range)</source>
        <translation>Rate: %1 pro Woche (Ausgleichsgerade durch die Gewichte des Zeitraums)</translation>
    </message>
    <message>
        <source>Mean deficit against the need of %1 (the profile&apos;s, without its weekly rate) and the exercises: %2 a day</source>
        <translation>Mittleres Defizit gegenüber dem Bedarf von %1 (dem des Profils, ohne seine Wochenrate) und dem Training: %2 pro Tag</translation>
    </message>
    <message>
        <source>Method: the mean intake of the %1 days with diet entries (%2) minus the change in stored energy, which the weight&apos;s rate of %3 a week gives at 7700 kcal per kg (%4 a day).</source>
        <translation>Methode: die mittlere Aufnahme der %1 Tage mit Ernährungseinträgen (%2) abzüglich der Änderung der gespeicherten Energie, die die Gewichtsrate von %3 pro Woche bei 7700 kcal pro kg ergibt (%4 pro Tag).</translation>
    </message>
    <message>
        <source>Window: the range shown, %1 to %2; the weighings span %3 days. Days without diet entries are taken to be like the others.</source>
        <translation>Zeitfenster: der gezeigte Zeitraum, %1 bis %2; die Wägungen umfassen %3 Tage. Tage ohne Ernährungseinträge werden wie die anderen gerechnet.</translation>
    </message>
    <message>
        <source>Set the energy target to %1 a day (now %2)? The other targets stay as they are.</source>
        <translation>Energie-Zielwert auf %1 pro Tag setzen (jetzt %2)? Die anderen Zielwerte bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>CUserInfoDlg</name>
    <message>
        <source>User information</source>
        <translation>Benutzerangaben</translation>
    </message>
    <message>
        <source>User information:</source>
        <translation>Benutzerangaben:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Activity level:</source>
        <translation>Aktivität:</translation>
    </message>
    <message>
        <source>Please enter user name.</source>
        <translation>Bitte geben Sie einen Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Please enter correct height.</source>
        <translation>Bitte geben Sie eine gültige Größe ein.</translation>
    </message>
    <message>
        <source>%d ys.</source>
        <translation>%d J.</translation>
    </message>
</context>
<context>
    <name>CUserPrefsDlg</name>
    <message>
        <source>User preferences</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
    <message>
        <source>Display preferences:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Height units:</source>
        <translation>Größe in:</translation>
    </message>
    <message>
        <source>Feet/inches</source>
        <translation>Fuß/Zoll</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Weight units:</source>
        <translation>Gewicht in:</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>St.&amp;Pounds</source>
        <translation>Stone/Pfund</translation>
    </message>
    <message>
        <source>Energy units:</source>
        <translation>Energie in:</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Select nutrients to display:</source>
        <translation>Angezeigte Nährstoffe wählen:</translation>
    </message>
    <message>
        <source>Nutrient (unit)</source>
        <translation>Nährstoff (Einheit)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>CUserProfile</name>
    <message>
        <source>Sedentary</source>
        <translation>Überwiegend sitzend</translation>
    </message>
    <message>
        <source>Light active</source>
        <translation>Leicht aktiv</translation>
    </message>
    <message>
        <source>Mod. active</source>
        <translation>Mäßig aktiv</translation>
    </message>
    <message>
        <source>Very active</source>
        <translation>Sehr aktiv</translation>
    </message>
    <message>
        <source>Extra active</source>
        <translation>Besonders aktiv</translation>
    </message>
</context>
<context>
    <name>CWeightEditDlg</name>
    <message>
        <source>Weight edit</source>
        <translation>Gewicht bearbeiten</translation>
    </message>
    <message>
        <source>Weight information:</source>
        <translation>Gewichtsangaben:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Chest:</source>
        <translation>Brust:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Taille:</translation>
    </message>
    <message>
        <source>Hips:</source>
        <translation>Hüfte:</translation>
    </message>
    <message>
        <source>Bicep:</source>
        <translation>Bizeps:</translation>
    </message>
    <message>
        <source>Forearm:</source>
        <translation>Unterarm:</translation>
    </message>
    <message>
        <source>Thigh:</source>
        <translation>Oberschenkel:</translation>
    </message>
    <message>
        <source>Calf:</source>
        <translation>Wade:</translation>
    </message>
    <message>
        <source>B.Fat:</source>
        <translation>Körperfett:</translation>
    </message>
</context>
<context>
    <name>CWeightGraph</name>
    <message>
        <source>Targets...</source>
        <translation>&amp;Zielwerte...</translation>
    </message>
    <message>
        <source>Show goal line</source>
        <translation>Ziellinie &amp;anzeigen</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>&amp;Textfarbe...</translation>
    </message>
    <message>
        <source>Weight line color...</source>
        <translation>Farbe der &amp;Gewichtslinie...</translation>
    </message>
    <message>
        <source>Goal line color...</source>
        <translation>Farbe der Z&amp;iellinie...</translation>
    </message>
    <message>
        <source>Background color...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
</context>
<context>
    <name>CWeightLog</name>
    <message>
        <source>Cannot add weight (error# %d).</source>
        <translation>Das Gewicht kann nicht hinzugefügt werden (Fehler %d).</translation>
    </message>
</context>
<context>
    <name>CWeightMainView</name>
    <message>
        <source>Please select weight to edit.</source>
        <translation>Bitte wählen Sie das Gewicht, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select only one weight to edit.</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Gewicht.</translation>
    </message>
    <message>
        <source>Cannot add weight.</source>
        <translation>Das Gewicht kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Please select weight to delete.</source>
        <translation>Bitte wählen Sie das Gewicht, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected weight?</source>
        <translation>Möchten Sie das ausgewählte Gewicht wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %d weights?</source>
        <translation>Möchten Sie wirklich %d Gewichtseinträge löschen?</translation>
    </message>
    <message>
        <source>Select text color:</source>
        <translation>Textfarbe wählen:</translation>
    </message>
    <message>
        <source>Select weight line color:</source>
        <translation>Farbe der Gewichtslinie wählen:</translation>
    </message>
    <message>
        <source>Select goal line color:</source>
        <translation>Farbe der Ziellinie wählen:</translation>
    </message>
    <message>
        <source>Select background color:</source>
        <translation>Hintergrundfarbe wählen:</translation>
    </message>
    <message>
        <source>Add weight</source>
        <translation>Gewicht hinzufügen</translation>
    </message>
    <message>
        <source>Edit weight</source>
        <translation>Gewicht bearbeiten</translation>
    </message>
    <message>
        <source>Delete weights</source>
        <translation>Gewichtseinträge löschen</translation>
    </message>
</context>
<context>
    <name>CWidgetPrompt</name>
    <message>
        <source>KelvraDiet</source>
        <translation>KelvraDiet</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>CategoryOperations</name>
    <message>
        <source>Category &apos;%s&apos; already exists.</source>
        <translation>Die Kategorie „%s“ gibt es schon.</translation>
    </message>
    <message>
        <source>Cannot create new category</source>
        <translation>Die neue Kategorie kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Please enter category name.</source>
        <translation>Bitte geben Sie einen Namen für die Kategorie ein.</translation>
    </message>
    <message>
        <source>Cannot delete category.</source>
        <translation>Die Kategorie kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ChartGeometry</name>
    <message>
        <source>No entries in this range.</source>
        <translation>Keine Einträge in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>CommandBars</name>
    <message>
        <source>Diet monitor tab</source>
        <translation>Registerkarte Ernährung</translation>
    </message>
    <message>
        <source>Add food/menu/recipe to meal</source>
        <translation>Lebensmittel, Menü oder Rezept zur Mahlzeit hinzufügen</translation>
    </message>
    <message>
        <source>Delete food/menu/recipe from meal</source>
        <translation>Lebensmittel, Menü oder Rezept aus der Mahlzeit löschen</translation>
    </message>
    <message>
        <source>Weight monitor tab</source>
        <translation>Registerkarte Gewicht</translation>
    </message>
    <message>
        <source>Add weight measurement</source>
        <translation>Gewichtsmessung hinzufügen</translation>
    </message>
    <message>
        <source>Delete weight measurement</source>
        <translation>Gewichtsmessung löschen</translation>
    </message>
    <message>
        <source>Exercises monitor tab</source>
        <translation>Registerkarte Training</translation>
    </message>
    <message>
        <source>Add exercise</source>
        <translation>Training hinzufügen</translation>
    </message>
    <message>
        <source>Delete exercise</source>
        <translation>Training löschen</translation>
    </message>
    <message>
        <source>Foods tab</source>
        <translation>Registerkarte Lebensmittel</translation>
    </message>
    <message>
        <source>Find next food</source>
        <translation>Lebensmittel weitersuchen</translation>
    </message>
    <message>
        <source>Create new foods category</source>
        <translation>Neue Lebensmittelkategorie anlegen</translation>
    </message>
    <message>
        <source>Create new food</source>
        <translation>Neues Lebensmittel anlegen</translation>
    </message>
    <message>
        <source>Find food</source>
        <translation>Lebensmittel suchen</translation>
    </message>
    <message>
        <source>Menus tab</source>
        <translation>Registerkarte Menüs</translation>
    </message>
    <message>
        <source>Find next menu</source>
        <translation>Menü weitersuchen</translation>
    </message>
    <message>
        <source>Create new menus category</source>
        <translation>Neue Menükategorie anlegen</translation>
    </message>
    <message>
        <source>Create new menu</source>
        <translation>Neues Menü anlegen</translation>
    </message>
    <message>
        <source>Find menu</source>
        <translation>Menü suchen</translation>
    </message>
    <message>
        <source>Recipes tab</source>
        <translation>Registerkarte Rezepte</translation>
    </message>
    <message>
        <source>Find next recipe</source>
        <translation>Rezept weitersuchen</translation>
    </message>
    <message>
        <source>Create new recipes category</source>
        <translation>Neue Rezeptkategorie anlegen</translation>
    </message>
    <message>
        <source>Create new recipe</source>
        <translation>Neues Rezept anlegen</translation>
    </message>
    <message>
        <source>Find recipe</source>
        <translation>Rezept suchen</translation>
    </message>
    <message>
        <source>Exlib tab</source>
        <translation>Registerkarte Trainingsbibliothek</translation>
    </message>
    <message>
        <source>Create new exercises category</source>
        <translation>Neue Trainingskategorie anlegen</translation>
    </message>
    <message>
        <source>Create new exercise</source>
        <translation>Neues Training anlegen</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Da&amp;tei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back up data...</source>
        <translation>Daten &amp;sichern...</translation>
    </message>
    <message>
        <source>Res&amp;tore from backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Export &amp;all data...</source>
        <translation>Alle Daten e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>T&amp;rends...</source>
        <translation>&amp;Trends...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Open profile...</source>
        <translation>&amp;Profil öffnen...</translation>
    </message>
    <message>
        <source>&amp;Foods...</source>
        <translation>&amp;Lebensmittel...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>Be&amp;richt...</translation>
    </message>
    <message>
        <source>&amp;Add entry...</source>
        <translation>Eintrag &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit entry...</source>
        <translation>Eintrag &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete entry...</source>
        <translation>Eintrag &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Move entry...</source>
        <translation>Eintrag &amp;verschieben...</translation>
    </message>
    <message>
        <source>Dupl&amp;icate entry...</source>
        <translation>Eintrag &amp;duplizieren...</translation>
    </message>
    <message>
        <source>&amp;Copy to day...</source>
        <translation>Auf Tag &amp;kopieren...</translation>
    </message>
    <message>
        <source>&amp;Save as menu...</source>
        <translation>Als &amp;Menü speichern...</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>Vorheri&amp;ger Tag</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;User...</source>
        <translation>&amp;Benutzer...</translation>
    </message>
    <message>
        <source>&amp;Targets...</source>
        <translation>&amp;Zielwerte...</translation>
    </message>
    <message>
        <source>Pur&amp;ge...</source>
        <translation>Bere&amp;inigen...</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Bearbe&amp;iten</translation>
    </message>
    <message>
        <source>&amp;Add weight...</source>
        <translation>Gewicht &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit weight...</source>
        <translation>Gewicht &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete weight...</source>
        <translation>Gewicht &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;BMI...</source>
        <translation>B&amp;MI...</translation>
    </message>
    <message>
        <source>&amp;Exercises...</source>
        <translation>&amp;Training...</translation>
    </message>
    <message>
        <source>&amp;Add exercise...</source>
        <translation>Training &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit exercise...</source>
        <translation>Training &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete exercise...</source>
        <translation>Training &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Import foods...</source>
        <translation>Lebensmittel &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export foods...</source>
        <translation>Lebensmittel &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close foods</source>
        <translation>Lebensmittel s&amp;chließen</translation>
    </message>
    <message>
        <source>New &amp;category</source>
        <translation>Neue &amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Rename category</source>
        <translation>Kategorie &amp;umbenennen</translation>
    </message>
    <message>
        <source>Delete ca&amp;tegory...</source>
        <translation>Kategorie lösc&amp;hen...</translation>
    </message>
    <message>
        <source>Rena&amp;me food name</source>
        <translation>Lebensmittel u&amp;mbenennen</translation>
    </message>
    <message>
        <source>&amp;New food...</source>
        <translation>&amp;Neues Lebensmittel...</translation>
    </message>
    <message>
        <source>&amp;Edit food...</source>
        <translation>Lebensmittel &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete food...</source>
        <translation>Lebensmittel &amp;löschen...</translation>
    </message>
    <message>
        <source>Mo&amp;ve food...</source>
        <translation>Lebensmittel &amp;verschieben...</translation>
    </message>
    <message>
        <source>D&amp;uplicate food...</source>
        <translation>Lebensmittel &amp;duplizieren...</translation>
    </message>
    <message>
        <source>&amp;Find food...</source>
        <translation>Lebensmittel &amp;suchen...</translation>
    </message>
    <message>
        <source>Find ne&amp;xt food</source>
        <translation>Lebensmittel &amp;weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Import menus...</source>
        <translation>Menüs &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export menus...</source>
        <translation>Menüs &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close menus</source>
        <translation>Menüs s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;New menu...</source>
        <translation>&amp;Neues Menü...</translation>
    </message>
    <message>
        <source>&amp;Edit menu...</source>
        <translation>Menü &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete menu</source>
        <translation>Menü &amp;löschen</translation>
    </message>
    <message>
        <source>Mo&amp;ve menu...</source>
        <translation>Menü &amp;verschieben...</translation>
    </message>
    <message>
        <source>D&amp;uplicate menu...</source>
        <translation>Menü &amp;duplizieren...</translation>
    </message>
    <message>
        <source>&amp;Find menu...</source>
        <translation>Menü &amp;suchen...</translation>
    </message>
    <message>
        <source>Find ne&amp;xt menu</source>
        <translation>Menü &amp;weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Import recipes...</source>
        <translation>Rezepte &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export recipes...</source>
        <translation>Rezepte &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close recipes</source>
        <translation>Rezepte s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;New recipe...</source>
        <translation>&amp;Neues Rezept...</translation>
    </message>
    <message>
        <source>&amp;Edit recipe...</source>
        <translation>Rezept &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete recipe...</source>
        <translation>Rezept &amp;löschen...</translation>
    </message>
    <message>
        <source>Mo&amp;ve recipe...</source>
        <translation>Rezept &amp;verschieben...</translation>
    </message>
    <message>
        <source>D&amp;uplicate recipe...</source>
        <translation>Rezept &amp;duplizieren...</translation>
    </message>
    <message>
        <source>&amp;Find recipe...</source>
        <translation>Rezept &amp;suchen...</translation>
    </message>
    <message>
        <source>Find ne&amp;xt recipe</source>
        <translation>Rezept &amp;weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Import exercises...</source>
        <translation>Trainings &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export exercises...</source>
        <translation>Trainings &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close exercises</source>
        <translation>Trainings s&amp;chließen</translation>
    </message>
    <message>
        <source>Rena&amp;me exercises</source>
        <translation>Trainings u&amp;mbenennen</translation>
    </message>
    <message>
        <source>&amp;New exercise...</source>
        <translation>&amp;Neues Training...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
</context>
<context>
    <name>CsvFields</name>
    <message>
        <source>exercises</source>
        <translation>Trainings</translation>
    </message>
    <message>
        <source>There are no exercises found to export.</source>
        <translation>Es wurden keine Trainings zum Exportieren gefunden.</translation>
    </message>
    <message>
        <source>Exporting exercises...</source>
        <translation>Trainings werden exportiert...</translation>
    </message>
    <message>
        <source>Importing exercises...</source>
        <translation>Trainings werden importiert...</translation>
    </message>
    <message>
        <source>Exported %d exercises.</source>
        <translation>%d Trainings exportiert.</translation>
    </message>
    <message>
        <source>Invalid exercise name in line %d. Skipped.</source>
        <translation>Ungültiger Trainingsname in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid exercise type in line %d. Skipped.</source>
        <translation>Ungültige Trainingsart in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot add exercise from line %d.</source>
        <translation>Das Training aus Zeile %d kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>foods</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Export all %1</source>
        <translation>Alle %1 exportieren</translation>
    </message>
    <message>
        <source>Export current category</source>
        <translation>Aktuelle Kategorie exportieren</translation>
    </message>
    <message>
        <source>Export selected %1</source>
        <translation>Ausgewählte %1 exportieren</translation>
    </message>
    <message>
        <source>Overwrite existing %1</source>
        <translation>Vorhandene %1 überschreiben</translation>
    </message>
    <message>
        <source>Skip existing %1</source>
        <translation>Vorhandene %1 überspringen</translation>
    </message>
    <message>
        <source>Do not check</source>
        <translation>Nicht prüfen</translation>
    </message>
    <message>
        <source>Imported %1 %2.</source>
        <translation>Importiert: %1 %2.</translation>
    </message>
    <message>
        <source> Replaced %1 existing %2.</source>
        <translation> Ersetzt: %1 vorhandene %2.</translation>
    </message>
    <message>
        <source> Skipped %1 existing %2.</source>
        <translation> Übersprungen: %1 vorhandene %2.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Cannot create file.</source>
        <translation>Die Datei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read file.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Export cancelled.</source>
        <translation>Export abgebrochen.</translation>
    </message>
    <message>
        <source>Import cancelled.</source>
        <translation>Import abgebrochen.</translation>
    </message>
    <message>
        <source>Import stopped.</source>
        <translation>Import angehalten.</translation>
    </message>
    <message>
        <source>Too many errors. Import stopped.</source>
        <translation>Zu viele Fehler. Import angehalten.</translation>
    </message>
    <message>
        <source>Cannot save imported records (error# %d).</source>
        <translation>Die importierten Datensätze können nicht gespeichert werden (Fehler %d).</translation>
    </message>
    <message>
        <source>Line %d is too long. Skipped.</source>
        <translation>Zeile %d ist zu lang. Übersprungen.</translation>
    </message>
    <message>
        <source>Number out of range in line %d. Skipped.</source>
        <translation>Zahl außerhalb des gültigen Bereichs in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>The category pictures of an import may take at most 64 MB; the rest are not imported.</source>
        <translation>Die Kategoriebilder eines Imports dürfen höchstens 64 MB belegen; der Rest wird nicht importiert.</translation>
    </message>
    <message>
        <source>Invalid number of fields (%d) in line %d. Skipped.</source>
        <translation>Ungültige Anzahl Felder (%d) in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>KelvraDiet: Export</source>
        <translation>KelvraDiet: Export</translation>
    </message>
    <message>
        <source>KelvraDiet: Import</source>
        <translation>KelvraDiet: Import</translation>
    </message>
    <message>
        <source>There are no foods found to export.</source>
        <translation>Es wurden keine Lebensmittel zum Exportieren gefunden.</translation>
    </message>
    <message>
        <source>Exporting foods...</source>
        <translation>Lebensmittel werden exportiert...</translation>
    </message>
    <message>
        <source>Importing foods...</source>
        <translation>Lebensmittel werden importiert...</translation>
    </message>
    <message>
        <source>Exported %d foods.</source>
        <translation>%d Lebensmittel exportiert.</translation>
    </message>
    <message>
        <source>Invalid food name in line %d. Skipped.</source>
        <translation>Ungültiger Lebensmittelname in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid food type in line %d. Skipped.</source>
        <translation>Ungültige Lebensmittelart in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot add food from line %d.</source>
        <translation>Das Lebensmittel aus Zeile %d kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Cannot unpack %1.</source>
        <translation>%1 kann nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Cannot unpack %1: the program &quot;unzip&quot; was not found. Unpack the download and choose its food.csv.</source>
        <translation>%1 kann nicht entpackt werden: Das Programm „unzip“ wurde nicht gefunden. Entpacken Sie den Download und wählen Sie dessen food.csv.</translation>
    </message>
    <message>
        <source>Cannot unpack %1 (unzip: %2).</source>
        <translation>%1 kann nicht entpackt werden (unzip: %2).</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 has no column &quot;%2&quot;: it is no FoodData Central table.</source>
        <translation>%1 hat keine Spalte „%2“: Es ist keine FoodData-Central-Tabelle.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Invalid food in line %1 of food.csv. Skipped.</source>
        <translation>Ungültiges Lebensmittel in Zeile %1 von food.csv. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid amount in line %1 of food_nutrient.csv. Skipped.</source>
        <translation>Ungültige Menge in Zeile %1 von food_nutrient.csv. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid gram weight in line %1 of food_portion.csv. Skipped.</source>
        <translation>Ungültiges Grammgewicht in Zeile %1 von food_portion.csv. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot add food from line %1 of food.csv.</source>
        <translation>Das Lebensmittel aus Zeile %1 von food.csv kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>No food.csv found in %1.</source>
        <translation>Keine food.csv in %1 gefunden.</translation>
    </message>
    <message>
        <source>Importing USDA foods...</source>
        <translation>USDA-Lebensmittel werden importiert...</translation>
    </message>
    <message>
        <source>CSV file or USDA FoodData Central download (*.csv *.zip)</source>
        <translation>CSV-Datei oder USDA-FoodData-Central-Download (*.csv *.zip)</translation>
    </message>
    <message>
        <source>There are no recipes found to export.</source>
        <translation>Es wurden keine Rezepte zum Exportieren gefunden.</translation>
    </message>
    <message>
        <source>Exporting recipes...</source>
        <translation>Rezepte werden exportiert...</translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation>Rezepte werden importiert...</translation>
    </message>
    <message>
        <source>Exported %d recipes.</source>
        <translation>%d Rezepte exportiert.</translation>
    </message>
    <message>
        <source>Invalid recipe name in line %d. Skipped.</source>
        <translation>Ungültiger Rezeptname in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot find recipe for food in line %d. Skipped.</source>
        <translation>Kein Rezept zum Lebensmittel in Zeile %d gefunden. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot add recipe from line %d.</source>
        <translation>Das Rezept aus Zeile %d kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>There are no menus found to export.</source>
        <translation>Es wurden keine Menüs zum Exportieren gefunden.</translation>
    </message>
    <message>
        <source>Exporting menus...</source>
        <translation>Menüs werden exportiert...</translation>
    </message>
    <message>
        <source>Importing menus...</source>
        <translation>Menüs werden importiert...</translation>
    </message>
    <message>
        <source>Exported %d menus.</source>
        <translation>%d Menüs exportiert.</translation>
    </message>
    <message>
        <source>Invalid menu name in line %d. Skipped.</source>
        <translation>Ungültiger Menüname in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot find menu for food in line %d. Skipped.</source>
        <translation>Kein Menü zum Lebensmittel in Zeile %d gefunden. Übersprungen.</translation>
    </message>
    <message>
        <source>Cannot add menu from line %d.</source>
        <translation>Das Menü aus Zeile %d kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Invalid item type in line %d. Skipped.</source>
        <translation>Ungültige Eintragsart in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid category in line %d. Skipped.</source>
        <translation>Ungültige Kategorie in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid serving size in line %d. Skipped.</source>
        <translation>Ungültige Portionsgröße in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid number of servings in line %d. Skipped.</source>
        <translation>Ungültige Anzahl Portionen in Zeile %d. Übersprungen.</translation>
    </message>
    <message>
        <source>Invalid number served in line %d. Skipped.</source>
        <translation>Ungültige Portionenzahl in Zeile %d. Übersprungen.</translation>
    </message>
</context>
<context>
    <name>DietCopy</name>
    <message>
        <source>Cannot copy entries.</source>
        <translation>Die Einträge können nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>DietMenu</name>
    <message>
        <source>There are no entries to save as a menu.</source>
        <translation>Es gibt keine Einträge, die als Menü gespeichert werden könnten.</translation>
    </message>
    <message>
        <source>Menu &apos;%s&apos; cannot be part of another menu. Select foods and recipes only.</source>
        <translation>Das Menü „%s“ kann nicht Teil eines anderen Menüs sein. Wählen Sie nur Lebensmittel und Rezepte.</translation>
    </message>
    <message>
        <source>There is no category selected.</source>
        <translation>Es ist keine Kategorie gewählt.</translation>
    </message>
    <message>
        <source>Please enter menu name</source>
        <translation>Bitte geben Sie den Namen des Menüs ein.</translation>
    </message>
    <message>
        <source>Menu &apos;%s&apos; already exists in category &apos;%s&apos;.</source>
        <translation>Das Menü „%s“ gibt es in der Kategorie „%s“ bereits.</translation>
    </message>
    <message>
        <source>Cannot save the entries as a menu.</source>
        <translation>Die Einträge können nicht als Menü gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DietOperations</name>
    <message>
        <source>Cannot add entry.</source>
        <translation>Der Eintrag kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Cannot delete entry.</source>
        <translation>Der Eintrag kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot duplicate entry.</source>
        <translation>Der Eintrag kann nicht dupliziert werden.</translation>
    </message>
    <message>
        <source>Cannot move entry.</source>
        <translation>Der Eintrag kann nicht verschoben werden.</translation>
    </message>
</context>
<context>
    <name>ExerciseCalc</name>
    <message>
        <source>There is no category selected.</source>
        <translation>Es ist keine Kategorie ausgewählt.</translation>
    </message>
    <message>
        <source>Please enter exercise name</source>
        <translation>Bitte geben Sie den Namen des Trainings ein.</translation>
    </message>
    <message>
        <source>Please enter exercise type</source>
        <translation>Bitte geben Sie die Art des Trainings ein.</translation>
    </message>
    <message>
        <source>Exercise &apos;%s, %s&apos; already exists in category &apos;%s&apos;.</source>
        <translation>Das Training „%s, %s“ gibt es in der Kategorie „%s“ schon.</translation>
    </message>
    <message>
        <source>Please enter exercise energy value</source>
        <translation>Bitte geben Sie den Energiewert des Trainings ein.</translation>
    </message>
    <message>
        <source>Energy burned(%1)</source>
        <translation>Verbrauchte Energie (%1)</translation>
    </message>
</context>
<context>
    <name>ExerciseOperations</name>
    <message>
        <source>Cannot delete exercise.</source>
        <translation>Das Training kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ExercisesGraphLayout</name>
    <message>
        <source>Total energy burned: %1/%2/%3%</source>
        <translation>Verbrauchte Energie gesamt: %1/%2/%3%</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>ExlibOperations</name>
    <message>
        <source>Please enter exercise name.</source>
        <translation>Bitte geben Sie den Namen des Trainings ein.</translation>
    </message>
    <message>
        <source>Cannot rename exercise.</source>
        <translation>Das Training kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Cannot delete exercise.</source>
        <translation>Das Training kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot delete exercises from category.</source>
        <translation>Die Trainings der Kategorie können nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ExportAllCommand</name>
    <message>
        <source>SQLite files (*.sqlite *.db);;All files (*)</source>
        <translation>SQLite-Dateien (*.sqlite *.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All data was exported to %s (%s rows). Any SQLite tool reads it; its tables are described in the program&apos;s documentation (plain-export.md).</source>
        <translation>Alle Daten wurden nach %s exportiert (%s Zeilen). Jedes SQLite-Werkzeug kann sie lesen; die Tabellen sind in der Dokumentation des Programms beschrieben (plain-export.md).</translation>
    </message>
    <message>
        <source>The data could not be exported.
%s</source>
        <translation>Die Daten konnten nicht exportiert werden.
%s</translation>
    </message>
    <message>
        <source>Export all data</source>
        <translation>Alle Daten exportieren</translation>
    </message>
</context>
<context>
    <name>FoodTwins</name>
    <message>
        <source>Food &apos;%s, %s&apos; already exists in category &apos;%s&apos;.</source>
        <translation>Das Lebensmittel „%s, %s“ gibt es in der Kategorie „%s“ schon.</translation>
    </message>
</context>
<context>
    <name>FoodsOperations</name>
    <message>
        <source>Cannot add new food.</source>
        <translation>Das neue Lebensmittel kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot update food.</source>
        <translation>Das Lebensmittel kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Please enter foods name.</source>
        <translation>Bitte geben Sie den Namen des Lebensmittels ein.</translation>
    </message>
    <message>
        <source>Cannot rename foods.</source>
        <translation>Die Lebensmittel können nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Cannot delete foods from category.</source>
        <translation>Die Lebensmittel der Kategorie können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot delete food.</source>
        <translation>Das Lebensmittel kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot move food &apos;%s, %s&apos; to category &apos;%s&apos;.</source>
        <translation>Das Lebensmittel „%s, %s“ kann nicht in die Kategorie „%s“ verschoben werden.</translation>
    </message>
    <message>
        <source>Cannot load food to duplicate.</source>
        <translation>Das zu duplizierende Lebensmittel kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot create unique name to duplicate food.</source>
        <translation>Für das Duplikat kann kein eindeutiger Name gebildet werden.</translation>
    </message>
    <message>
        <source>Cannot duplicate food.</source>
        <translation>Das Lebensmittel kann nicht dupliziert werden.</translation>
    </message>
    <message>
        <source>Food not found.</source>
        <translation>Lebensmittel nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot load food.</source>
        <translation>Das Lebensmittel kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>FrameTitle</name>
    <message>
        <source>KelvraDiet</source>
        <translation>KelvraDiet</translation>
    </message>
    <message>
        <source>KelvraDiet: </source>
        <translation>KelvraDiet: </translation>
    </message>
</context>
<context>
    <name>ItemKind</name>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
</context>
<context>
    <name>ItemRowCommands</name>
    <message>
        <source>Menu not found.</source>
        <translation>Menü nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot load menu.</source>
        <translation>Das Menü kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot load food.</source>
        <translation>Das Lebensmittel kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>LogChange</name>
    <message>
        <source>Cannot redo: the entries have been changed since.</source>
        <translation>Wiederholen nicht möglich: Die Einträge wurden inzwischen geändert.</translation>
    </message>
    <message>
        <source>Cannot undo: the entries have been changed since.</source>
        <translation>Rückgängig nicht möglich: Die Einträge wurden inzwischen geändert.</translation>
    </message>
</context>
<context>
    <name>NutrientTable</name>
    <message>
        <source>User defined %1</source>
        <translation>Benutzerdefiniert %1</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Energie </translation>
    </message>
    <message>
        <source>Please enter correct value for %1.</source>
        <translation>Bitte geben Sie einen gültigen Wert für %1 ein.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Total lipid (g)</source>
        <translation>Fett gesamt (g)</translation>
    </message>
    <message>
        <source>T.Lipid</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Kohlenhydrate (g)</translation>
    </message>
    <message>
        <source>Carbo.</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>Total dietary fiber (g)</source>
        <translation>Ballaststoffe (g)</translation>
    </message>
    <message>
        <source>T.Fiber</source>
        <translation>Ballastst.</translation>
    </message>
    <message>
        <source>Alcohol (g)</source>
        <translation>Alkohol (g)</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Sugar (g)</source>
        <translation>Zucker (g)</translation>
    </message>
    <message>
        <source>Sugar</source>
        <translation>Zucker</translation>
    </message>
    <message>
        <source>Ash (g)</source>
        <translation>Asche (g)</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Asche</translation>
    </message>
    <message>
        <source>Water (gm)</source>
        <translation>Wasser (g)</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Calcium (mg)</source>
        <translation>Calcium (mg)</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Iron (mg)</source>
        <translation>Eisen (mg)</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Magnesium (mg)</source>
        <translation>Magnesium (mg)</translation>
    </message>
    <message>
        <source>Magn.</source>
        <translation>Magn.</translation>
    </message>
    <message>
        <source>Phosphorus (mg)</source>
        <translation>Phosphor (mg)</translation>
    </message>
    <message>
        <source>Phosp.</source>
        <translation>Phosph.</translation>
    </message>
    <message>
        <source>Potassium (mg)</source>
        <translation>Kalium (mg)</translation>
    </message>
    <message>
        <source>Potass.</source>
        <translation>Kalium</translation>
    </message>
    <message>
        <source>Sodium (mg)</source>
        <translation>Natrium (mg)</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natrium</translation>
    </message>
    <message>
        <source>Zinc (mg)</source>
        <translation>Zink (mg)</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Copper (mg)</source>
        <translation>Kupfer (mg)</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Manganese (mg)</source>
        <translation>Mangan (mg)</translation>
    </message>
    <message>
        <source>Mang.</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Selenium (mcg)</source>
        <translation>Selen (µg)</translation>
    </message>
    <message>
        <source>Selen.</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Vitamin C (mg)</source>
        <translation>Vitamin C (mg)</translation>
    </message>
    <message>
        <source>Vit.C</source>
        <translation>Vit. C</translation>
    </message>
    <message>
        <source>Thiamin (mg)</source>
        <translation>Thiamin (mg)</translation>
    </message>
    <message>
        <source>Thiam.</source>
        <translation>Thiam.</translation>
    </message>
    <message>
        <source>Riboflavin (mg)</source>
        <translation>Riboflavin (mg)</translation>
    </message>
    <message>
        <source>Ribofl.</source>
        <translation>Ribofl.</translation>
    </message>
    <message>
        <source>Niacin (mg)</source>
        <translation>Niacin (mg)</translation>
    </message>
    <message>
        <source>Niacin</source>
        <translation>Niacin</translation>
    </message>
    <message>
        <source>Pantothenic acid (mg)</source>
        <translation>Pantothensäure (mg)</translation>
    </message>
    <message>
        <source>P.acid</source>
        <translation>Pant.säure</translation>
    </message>
    <message>
        <source>Vitamin B6 (mg)</source>
        <translation>Vitamin B6 (mg)</translation>
    </message>
    <message>
        <source>Vit.B6</source>
        <translation>Vit. B6</translation>
    </message>
    <message>
        <source>Folate (mcg)</source>
        <translation>Folat (µg)</translation>
    </message>
    <message>
        <source>Folate</source>
        <translation>Folat</translation>
    </message>
    <message>
        <source>Vitamin B12 (mcg)</source>
        <translation>Vitamin B12 (µg)</translation>
    </message>
    <message>
        <source>Vit.B12</source>
        <translation>Vit. B12</translation>
    </message>
    <message>
        <source>Vitamin A (IU)</source>
        <translation>Vitamin A (IE)</translation>
    </message>
    <message>
        <source>Vit.A</source>
        <translation>Vit. A</translation>
    </message>
    <message>
        <source>Vitamin E (mg)</source>
        <translation>Vitamin E (mg)</translation>
    </message>
    <message>
        <source>Vit.E</source>
        <translation>Vit. E</translation>
    </message>
    <message>
        <source>Vitamin D (UI)</source>
        <translation>Vitamin D (IE)</translation>
    </message>
    <message>
        <source>Vit.D</source>
        <translation>Vit. D</translation>
    </message>
    <message>
        <source>Saturated fatty acid (g)</source>
        <translation>Gesättigte Fettsäuren (g)</translation>
    </message>
    <message>
        <source>S.f.acid</source>
        <translation>Ges. FS</translation>
    </message>
    <message>
        <source>Monounsaturated fatty acids (g)</source>
        <translation>Einfach ungesättigte Fettsäuren (g)</translation>
    </message>
    <message>
        <source>M.f.acid</source>
        <translation>Einf. FS</translation>
    </message>
    <message>
        <source>Polyunsaturated fatty acids (g)</source>
        <translation>Mehrfach ungesättigte Fettsäuren (g)</translation>
    </message>
    <message>
        <source>P.f.acid</source>
        <translation>Mehrf. FS</translation>
    </message>
    <message>
        <source>Cholesterol (mg)</source>
        <translation>Cholesterin (mg)</translation>
    </message>
    <message>
        <source>Chol.</source>
        <translation>Chol.</translation>
    </message>
</context>
<context>
    <name>ProfileName</name>
    <message>
        <source>Please enter user name.</source>
        <translation>Bitte geben Sie einen Benutzernamen ein.</translation>
    </message>
    <message>
        <source>The user name can have at most %d characters.</source>
        <translation>Der Benutzername darf höchstens %d Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The user name cannot contain the character &apos;\&apos;.</source>
        <translation>Der Benutzername darf das Zeichen „\“ nicht enthalten.</translation>
    </message>
    <message>
        <source>The user name cannot contain control characters.</source>
        <translation>Der Benutzername darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The user name contains an invalid character.</source>
        <translation>Der Benutzername enthält ein ungültiges Zeichen.</translation>
    </message>
    <message>
        <source>The name &apos;%s&apos; is used by the program itself. Please choose another user name.</source>
        <translation>Den Namen „%s“ verwendet das Programm selbst. Bitte wählen Sie einen anderen Benutzernamen.</translation>
    </message>
    <message>
        <source>The user name &apos;%s&apos; is already in use. Please choose another user name.</source>
        <translation>Der Benutzername „%s“ ist schon vergeben. Bitte wählen Sie einen anderen.</translation>
    </message>
</context>
<context>
    <name>Purge</name>
    <message>
        <source>on %1</source>
        <translation>am %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>vom %1 bis %2</translation>
    </message>
    <message>
        <source> entry </source>
        <translation> Eintrag </translation>
    </message>
    <message>
        <source> entries </source>
        <translation> Einträge </translation>
    </message>
    <message>
        <source>No log is chosen: nothing will be removed.</source>
        <translation>Es ist keine Eintragsart gewählt: Es wird nichts entfernt.</translation>
    </message>
    <message>
        <source>Total purged:

Diet entries: %d
Weight entries: %d
Exercises: %d

</source>
        <translation>Insgesamt entfernt:

Ernährungseinträge: %d
Gewichtseinträge: %d
Trainings: %d

</translation>
    </message>
    <message>
        <source>You are about to remove data entries. Are you sure?</source>
        <translation>Sie sind dabei, Einträge zu entfernen. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Training</translation>
    </message>
</context>
<context>
    <name>QuickEntry</name>
    <message>
        <source>&apos;%1&apos; has no serving by weight: &apos;%2&apos; cannot be used for it.</source>
        <translation>„%1“ hat keine Portion nach Gewicht: „%2“ kann dafür nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Unknown unit &apos;%1&apos; for &apos;%2&apos;.</source>
        <translation>Unbekannte Einheit „%1“ für „%2“.</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>Please select data type to export.</source>
        <translation>Bitte wählen Sie aus, welche Daten Sie exportieren möchten.</translation>
    </message>
    <message>
        <source>Please select correct From date and To date.</source>
        <translation>Bitte wählen Sie ein gültiges Von- und Bis-Datum.</translation>
    </message>
    <message>
        <source>Cannot create file.</source>
        <translation>Die Datei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>StarterData</name>
    <message>
        <source>Load the starter foods (%1 foods from IFCT 2017)?</source>
        <translation>Die Start-Lebensmittel laden (%1 Lebensmittel aus IFCT 2017)?</translation>
    </message>
</context>
<context>
    <name>TargetComparison</name>
    <message>
        <source>Day: %1 %2, no target</source>
        <translation>Tag: %1 %2, kein Zielwert</translation>
    </message>
    <message>
        <source>Day: %1 of %2 %3</source>
        <translation>Tag: %1 von %2 %3</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Please enter correct start weight.</source>
        <translation>Bitte geben Sie ein gültiges Startgewicht ein.</translation>
    </message>
    <message>
        <source>Please enter correct goal weight.</source>
        <translation>Bitte geben Sie ein gültiges Zielgewicht ein.</translation>
    </message>
    <message>
        <source>Please enter correct weekly rate.</source>
        <translation>Bitte geben Sie eine gültige Wochenrate ein.</translation>
    </message>
    <message>
        <source>Please enter correct start/goal date.</source>
        <translation>Bitte geben Sie ein gültiges Start- und Zieldatum ein.</translation>
    </message>
    <message>
        <source>kg per week:</source>
        <translation>kg pro Woche:</translation>
    </message>
    <message>
        <source>lb per week:</source>
        <translation>lb pro Woche:</translation>
    </message>
    <message>
        <source>80-10-10: vegetarian</source>
        <translation>80-10-10: vegetarisch</translation>
    </message>
    <message>
        <source>70-15-15: prudent</source>
        <translation>70-15-15: ausgewogen</translation>
    </message>
    <message>
        <source>60-20-20: diabetic</source>
        <translation>60-20-20: für Diabetiker</translation>
    </message>
    <message>
        <source>55-20-25: pyramid</source>
        <translation>55-20-25: Ernährungspyramide</translation>
    </message>
    <message>
        <source>50-25-25: low carbs</source>
        <translation>50-25-25: kohlenhydratarm</translation>
    </message>
    <message>
        <source>40-30-30: zone diet</source>
        <translation>40-30-30: Zonen-Diät</translation>
    </message>
    <message>
        <source>00-00-00: custom</source>
        <translation>00-00-00: eigene Werte</translation>
    </message>
    <message>
        <source>%d wks</source>
        <translation>%d Wo.</translation>
    </message>
    <message>
        <source>per day to support your body&apos;s basic functions.</source>
        <translation>pro Tag für die Grundfunktionen Ihres Körpers.</translation>
    </message>
</context>
<context>
    <name>TrendCharts</name>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>%1-day mean</source>
        <translation>%1-Tage-Mittel</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Trend (smoothed %1 % a day)</source>
        <translation>Trend (geglättet um %1 % pro Tag)</translation>
    </message>
    <message>
        <source>Goal %1 %2</source>
        <translation>Ziel %1 %2</translation>
    </message>
    <message>
        <source>Eaten</source>
        <translation>Gegessen</translation>
    </message>
    <message>
        <source>Burned</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Eaten - burned</source>
        <translation>Gegessen - verbraucht</translation>
    </message>
    <message>
        <source>Energy target</source>
        <translation>Energie-Zielwert</translation>
    </message>
    <message>
        <source>Spent (estimate)</source>
        <translation>Verbraucht (Schätzung)</translation>
    </message>
    <message>
        <source>Computed need</source>
        <translation>Berechneter Bedarf</translation>
    </message>
</context>
<context>
    <name>TrendStats</name>
    <message>
        <source>not at this rate</source>
        <translation>bei dieser Rate nicht</translation>
    </message>
    <message>
        <source>no goal set</source>
        <translation>kein Ziel gesetzt</translation>
    </message>
    <message>
        <source>It needs diet entries on %1 days of the range at least.</source>
        <translation>Dafür sind Ernährungseinträge an mindestens %1 Tagen des Zeitraums nötig.</translation>
    </message>
    <message>
        <source>It needs weighings at least %1 days apart in the range.</source>
        <translation>Dafür sind Wägungen im Zeitraum nötig, die mindestens %1 Tage auseinanderliegen.</translation>
    </message>
</context>
<context>
    <name>TrendsExport</name>
    <message>
        <source>Cannot write %1:
%2</source>
        <translation>%1 kann nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>VolumeBackup</name>
    <message>
        <source>The volume could not be closed cleanly: %1</source>
        <translation>Die Datendatei konnte nicht sauber geschlossen werden: %1</translation>
    </message>
    <message>
        <source>The copy of your data that is kept before this command could not be made, so nothing was changed.
</source>
        <translation>Die Kopie Ihrer Daten, die vor diesem Befehl angelegt wird, konnte nicht erstellt werden; daher wurde nichts geändert.
</translation>
    </message>
</context>
<context>
    <name>VolumeCopy</name>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Die Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The copy does not hold what the original holds: %1</source>
        <translation>Die Kopie enthält nicht dasselbe wie das Original: %1</translation>
    </message>
</context>
<context>
    <name>VolumeErrors</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Zugriff verweigert: %1</translation>
    </message>
    <message>
        <source>The file or its folder does not exist: %1</source>
        <translation>Die Datei oder ihr Ordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>Another copy of KelvraDiet is using %1.</source>
        <translation>Ein anderes Exemplar von KelvraDiet verwendet %1.</translation>
    </message>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Die Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The file is damaged or is not a KelvraDiet data file: %1</source>
        <translation>Die Datei ist beschädigt oder keine KelvraDiet-Datendatei: %1</translation>
    </message>
    <message>
        <source>Another program is using %1.</source>
        <translation>Ein anderes Programm verwendet %1.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The file cannot be read or written (%1): %2</source>
        <translation>Die Datei kann nicht gelesen oder geschrieben werden (%1): %2</translation>
    </message>
    <message>
        <source>The file cannot be read or written: %1</source>
        <translation>Die Datei kann nicht gelesen oder geschrieben werden: %1</translation>
    </message>
    <message>
        <source>There is no such record or database.</source>
        <translation>Diesen Datensatz oder diese Datenbank gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>VolumeMove</name>
    <message>
        <source>Another program has %1 open.</source>
        <translation>Ein anderes Programm hat %1 geöffnet.</translation>
    </message>
</context>
<context>
    <name>WeightEdit</name>
    <message>
        <source>Please enter correct weight.</source>
        <translation>Bitte geben Sie ein gültiges Gewicht ein.</translation>
    </message>
</context>
<context>
    <name>WeightListText</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weight(%1)</source>
        <translation>Gewicht (%1)</translation>
    </message>
    <message>
        <source>Weight change(%1)</source>
        <translation>Gewichtsänderung (%1)</translation>
    </message>
    <message>
        <source>Chest (%1)</source>
        <translation>Brust (%1)</translation>
    </message>
    <message>
        <source>Waist (%1)</source>
        <translation>Taille (%1)</translation>
    </message>
    <message>
        <source>Hips (%1)</source>
        <translation>Hüfte (%1)</translation>
    </message>
    <message>
        <source>Bicep (%1)</source>
        <translation>Bizeps (%1)</translation>
    </message>
    <message>
        <source>Forearm (%1)</source>
        <translation>Unterarm (%1)</translation>
    </message>
    <message>
        <source>Thigh (%1)</source>
        <translation>Oberschenkel (%1)</translation>
    </message>
    <message>
        <source>Calf (%1)</source>
        <translation>Wade (%1)</translation>
    </message>
    <message>
        <source>Body fat(%)</source>
        <translation>Körperfett (%)</translation>
    </message>
</context>
<context>
    <name>WeightOperations</name>
    <message>
        <source>Cannot delete weight.</source>
        <translation>Das Gewicht kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>WeightPeriod</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>One week</source>
        <translation>Eine Woche</translation>
    </message>
    <message>
        <source>Two weeks</source>
        <translation>Zwei Wochen</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>One month</source>
        <translation>Ein Monat</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>4 months</source>
        <translation>4 Monate</translation>
    </message>
    <message>
        <source>5 months</source>
        <translation>5 Monate</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>One year</source>
        <translation>Ein Jahr</translation>
    </message>
</context>
</TS>
