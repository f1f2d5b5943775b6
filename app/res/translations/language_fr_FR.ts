<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Le service de mise à jour n&apos;est pas configuré.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>L&apos;envoi de commentaires n&apos;est pas configuré.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>Le nom du fichier contient un saut de ligne ou un autre caractère de contrôle que l&apos;imprimante ne peut pas traiter. Renommez le fichier avant d&apos;imprimer.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Augmenter</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuer</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat :</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val :</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert :</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u :</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lpha :</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Couleurs personnalisées</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Curseur à %1, %2, couleur : %3
Appuyez sur Échap pour annuler</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Choisir une couleur à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà
Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Veuillez vérifier que le nom du fichier est correct.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fic&amp;hiers cachés</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Veuillez vérifier que le nom du dossier est correct.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&quot;%1&quot; est protégé en écriture.
Voulez-vous quand même le supprimer ?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer &apos;%1&apos; ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossible de supprimer le dossier.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chercher dans le dossier</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Afficher </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>La tâche n&apos;est pas encore arrêtée. Veuillez patienter un instant et réessayer.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>À propos de Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connecter la machine</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Définir le plan de coupe</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Modifier les supports</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Options des trous</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Options d&apos;extraction de coque</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Définir la rotation</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Enregistrer un nouveau matériau</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Enregistrer un nouveau profil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Définir les dimensions</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Sélectionner un fichier à charger</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Sélectionner le type de machine</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Sélectionner l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Options des supports</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Définir la vue</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Impression</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Charger un fichier...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Effacer les fichiers récents</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vider l&apos;historique d&apos;annulation</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Tout disposer automatiquement</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Mettre en miroir</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Miroir X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Miroir Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Miroir Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Réparer les modèles</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Trou de drainage</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extraire la coque</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Empilement multiple</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Type de machine</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthographique</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vue d&apos;origine</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Afficher le contour du modèle</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Afficher le contour de tranche du modèle</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Afficher les surplombs raides</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Afficher uniquement les points de support</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activer/Désactiver</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Définir le seuil de surplomb</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Assistant de premier démarrage</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Partage de modèles</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sur le plateau</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Chacun sur le plateau</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Pouces-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pouces</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Lancer la coupe</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Utiliser l&apos;extrudeur droit</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Utiliser l&apos;extrudeur gauche</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Sélection de modèle</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Supports automatiques</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Effacer les supports</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Percer les trous</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Effacer les trous</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Opérations sur les couches</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Options du socle</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Effacer les piliers</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Ajouter/Supprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Réparer le modèle</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Enregistrer comme nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Plus d&apos;options &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Dessiner à la souris</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Plan X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Plan Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Plan Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Garder les pièces en place</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Temps d&apos;impression estimé</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Matériau estimé</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Millilitres</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupée</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Retour à l&apos;origine</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Progression de l&apos;impression</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Commandes d&apos;impression</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Découpe du modèle...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Perçage des trous...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Génération des structures de support...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Préparation de l&apos;ajout des supports...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extraction des coques des modèles sélectionnés...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Chargement du fichier</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Enregistrement du fichier</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Transfert du fichier d&apos;impression...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Découpage du modèle en tranches...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Réparation du modèle...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Sélectionner la machine</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Sélectionner le port série</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Adresse IP (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Je veux</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Imprimer après le découpage</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Type de matériau</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Saisissez un nom pour le nouveau matériau</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Hauteur de couche</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Temps de base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Couches d&apos;adhérence</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Temps d&apos;adhérence</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Couches de transition</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Ajustement de taille</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Ajustement X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Ajustement Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensation du contour</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densité de remplissage</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Épaisseur de coque</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Épaisseur du remplissage</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base creuse</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensité lumineuse</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Mode de base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Bord biseauté</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projection des modèles</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Espace entre support et modèle</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Type de supports</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>En colonne</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Sélectionner un profil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Saisissez un nom pour le nouveau profil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Seuil de surplomb</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Hauteur de surélévation</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Connexion croisée</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Connexion en Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Taille des piliers</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diamètre de la pointe</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Angle de la pointe</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diamètre du pilier</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Espacement des piliers</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diamètre de la base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Hauteur de la base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Taille du tronc</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diamètre du tronc</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diamètre de la base du tronc</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Hauteur de la base du tronc</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Activer la bille de pointe</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diamètre de la bille</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Supports du dessous uniquement</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Épaisseur du dessous</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Extérieur uniquement</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valeurs différentes&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Hauteur du plateau</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Épaisseur du plateau</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forme du plateau</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Hexagone creux</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diamètre supérieur</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Hauteur supérieure</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diamètre inférieur</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Hauteur inférieure</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronc de cône</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Pavé</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profondeur du trou</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diamètre du trou</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Taille du trou</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restreindre la direction du trou</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Direction du trou</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Non restreinte</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Supprimer le niveau actuel</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copier le niveau actuel</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Ajouter/supprimer une hauteur de couche</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Ajouter une hauteur de couche</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Supprimer la hauteur de couche</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Disposer automatiquement les modèles importés</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Logiciel libre sous licence GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenu du commentaire</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Envoyer les fichiers journaux</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Votre e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Choisir les pièces jointes</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Envoi des commentaires...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Vérification de la connexion réseau...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>L&apos;assistance Quorane à votre service.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Youku</source>
        <translation>Youku</translation>
    </message>
    <message>
        <source>Quorane 3D Printing</source>
        <translation>Quorane Impression 3D</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Veuillez d&apos;abord sélectionner le type de machine. Vous pouvez le modifier via [Impression]-&gt;[Type de machine] dans la barre de menus.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Aucun modèle sélectionné. Sélectionnez un modèle pour le modifier.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Face sur le plateau</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Pivoter séparément</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espace entre les modèles</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Placer les modèles les plus hauts au centre</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Mise à l&apos;échelle uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Une erreur s&apos;est produite lors de la génération des supports !</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;accès au serveur.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Une fois vidé, vous ne pourrez plus annuler ni rétablir les étapes précédentes. Voulez-vous vraiment vider l&apos;historique d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Voulez-vous interrompre l&apos;impression ?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>L&apos;enregistrement du fichier est en cours. Voulez-vous l&apos;interrompre ?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Le découpage est en cours. Voulez-vous l&apos;interrompre ?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>L&apos;impression est en cours. Voulez-vous l&apos;interrompre ?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Voulez-vous déconnecter la machine ?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Si la coque d&apos;un modèle avec supports ou trous est extraite, ses supports et ses trous seront supprimés. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Si le modèle avec des trous est enregistré en %1, il sera enregistré sans les informations des trous. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Si le modèle avec supports est enregistré en %1, Quendralix ne pourra plus distinguer le modèle d&apos;origine des supports après rechargement, ce qui peut réduire la qualité d&apos;impression. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Les supports automatiques vont supprimer les supports actuels. Continuer ?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le matériau « %1 » ?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erreur réseau !</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Une erreur s&apos;est produite lors de la découpe du modèle !</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Le nom de %1 atteint la limite de 36 octets. Raccourcissez-le et rechargez le fichier avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Le nom du fichier dépasse 36 octets pour l&apos;envoi à l&apos;imprimante 3D par USB ou Wi-Fi. Le raccourcir en %1 ?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Le fichier d&apos;impression dépasse la zone d&apos;impression ; l&apos;imprimante ne peut pas l&apos;imprimer.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Nom de matériau non valide.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nom de profil non valide.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Échec du chargement du fichier</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Impossible d&apos;ouvrir plusieurs fichiers à la fois, sauf s&apos;il s&apos;agit de fichiers STL, OBJ, 3MF ou SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La machine est occupée, en attente...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Une erreur s&apos;est produite lors du perçage des trous !</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Un matériau portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Le modèle comporte des erreurs. Vous pouvez</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Après l&apos;ajustement de taille, le modèle dépasse la taille d&apos;impression maximale. Continuer le découpage ?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Ce modèle n&apos;est pas posé sur le plateau. Voulez-vous le poser sur le plateau ?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Des modèles ne sont pas posés sur le plateau. Continuer le découpage ?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Avec le radeau, la hauteur maximale est dépassée. Continuer le découpage ?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Aucun plan de coupe disponible. Dessinez d&apos;abord un plan à la souris, puis utilisez la fonction Couper.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Aucune machine disponible.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Fichier manquant ou aucune application ne permet d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Mémoire insuffisante ! Essayez [Édition]--[Vider l&apos;historique d&apos;annulation] pour libérer de la mémoire.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Un profil portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Supprimer les supports ajoutés avant la génération automatique ?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Enregistrer les modifications de ce fichier avant de fermer ?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Enregistrer maintenant les supports dans ce fichier ?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Le modèle a été réparé.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Une erreur s&apos;est produite lors de la préparation de l&apos;ajout des supports.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;extraction des coques des modèles sélectionnés.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Impossible de supprimer le fichier %1. Réessayez avec un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Une erreur s&apos;est produite lors de la réparation du modèle !</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La scène est vide. Chargez un modèle puis cliquez à nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi du fichier d&apos;impression !</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Une erreur s&apos;est produite lors du découpage !</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Vous utilisez la dernière version de Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Une nouvelle version de Quendralix est disponible. Voulez-vous la télécharger ?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Génération des structures de support terminée.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>La tâche précédente est en cours, en attente...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La carte TF de l&apos;imprimante est pleine.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erreur inconnue !</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La carte graphique ne prend en charge que d&apos;anciennes versions d&apos;OpenGL. Mettez à jour le pilote pour qu&apos;il prenne en charge OpenGL 2.1 ou supérieur.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La fonction Face sur le plateau n&apos;est pas disponible pour un modèle avec supports.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Extraction de la coque réussie !</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Le paramètre « Hauteur de surélévation » a été modifié. Les supports existants doivent être supprimés avant la génération automatique. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Le titre du commentaire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Le contenu du commentaire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Le titre du commentaire est trop long : %1 octets au maximum.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Le contenu du commentaire est trop long : %1 octets au maximum.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Impossible de joindre plus de %1 fichiers.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>La taille des pièces jointes ne peut pas dépasser %1 Mo.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Des erreurs se sont produites lors de l&apos;envoi des commentaires.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Merci pour votre précieuse suggestion, nous en tiendrons compte pour nos améliorations.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Voulez-vous vraiment interrompre l&apos;envoi des commentaires ?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Vous pouvez modifier le type de machine via [Impression]-&gt;[Type de machine] dans la barre de menus.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Double-cliquez sur une face pour la poser sur le plateau.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Cochez cette option pour faire pivoter chaque modèle autour de son centre.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Fichier chargé seulement en partie</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Ceci est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Vous n&apos;avez pas la permission de lire ce fichier.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>Le fichier est endommagé : il a été tronqué et contient %1 des %2 triangles annoncés par son en-tête.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>Le fichier est endommagé : il a été tronqué au milieu d&apos;une facette ; %1 de ses %2 facettes sont complètes.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>Le fichier est endommagé : %1 de ses %2 triangles désignent des sommets que le fichier ne contient pas.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>Le paquet 3MF ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>Il manque au paquet 3MF sa partie modèle %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>Le paquet 3MF ne contient aucun maillage utilisable.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 de ses %2 objets ne contiennent aucun maillage utilisable et ont été omis.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>Le fichier n&apos;est pas au format %1 : il n&apos;a pas d&apos;en-tête valide.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>Le fichier n&apos;est pas au format %1 : il ne contient aucune facette.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>Le fichier n&apos;est pas au format %1 : il ne contient aucun sommet.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>Le fichier n&apos;est pas au format %1 : il ne contient aucune face.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 n&apos;a pas de liaison réseau ni USB.
Choisissez d&apos;abord dans %2 un type de machine qui en a une :
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>La génération des supports est terminée, mais %1 points de support n&apos;ont reçu aucun support : un pilier partant d&apos;eux traverserait le modèle. Ils sont marqués en rouge pendant l&apos;édition des supports ; ajoutez-y des supports à la main ou tournez le modèle.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard Gris</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard Blanc</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard Transparent</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard Rouge</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard Vert</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard Noir</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane type ABS Gris</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Lavable à l&apos;eau Gris</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Lavable à l&apos;eau Blanc</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Lavable à l&apos;eau Beige</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Matériau personnalisé]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Coulée dentaire (couronne &amp; bridge)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Coulée dentaire (châssis partiel)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Guide HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Porte-empreinte HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Coulée HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Gouttière HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Provisoire 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod Mock-up HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Après la coupe, les nouveaux modèles restent à leur position d&apos;origine
et ne sont plus déplacés automatiquement.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Maintenez Ctrl et faites glisser avec le bouton gauche pour ajouter une connexion croisée ou un support incliné.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Maintenez Ctrl et le bouton gauche pour supprimer les supports d&apos;une zone sélectionnée.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Clic gauche pour sélectionner les supports à modifier (Ctrl pour une sélection multiple),
clic droit pour modifier les supports sélectionnés.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Ajouter des supports automatiques ou effacer les supports uniquement pour le modèle sélectionné.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Détermine les zones de la surface du modèle qui reçoivent des supports.
Plus la valeur est élevée, plus les faces peu inclinées par rapport à la verticale
restent sans supports.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diamètre de la partie en contact entre le support et le modèle. Plus
le diamètre est grand, plus le support est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Angle entre le flanc de la pointe et la verticale ; un angle plus
petit donne une pointe plus longue.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diamètre du pilier de support ; plus le diamètre est grand, plus
le support est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diamètre du pied du pilier ; plus il est grand, mieux les supports
adhèrent au plateau et plus ils sont difficiles à retirer.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Hauteur de la partie épaisse au pied du support ; plus la base est haute,
plus le pied est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Espacement entre les piliers ; plus la valeur est petite, plus ils sont rapprochés.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Surélève le modèle à la hauteur saisie, puis génère les supports automatiques.
0 laisse le modèle à sa position.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Relie les supports voisins par une barre oblique pour plus de solidité et de stabilité.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Relie des points de support à deux supports voisins, sans support isolé,
ce qui réduit les supports intérieurs et économise de la matière.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Ajoute une bille à l&apos;extrémité du support en contact avec le modèle,
pour une liaison plus solide entre support et modèle.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Une bille plus grande relie plus solidement le support et le modèle,
mais se retire plus difficilement après l&apos;impression.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Génère les supports automatiques uniquement sous le modèle.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Détermine quelles parties du modèle appartiennent au dessous : dans cette
épaisseur, des supports automatiques sont générés.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Génère uniquement des supports reposant sur le plateau.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Définit la hauteur de couche variable et son rapport à une hauteur Z donnée ; tout se modifie
par un clic droit sur la colonne des hauteurs de couche du modèle pour ajouter ou supprimer une hauteur variable.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Rapport entre la hauteur de couche variable et la hauteur de couche de base,
définie dans la boîte de dialogue du mode expert.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Ajoute une hauteur de couche variable et son rapport à la hauteur indiquée du modèle.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Supprime la hauteur de couche variable et son rapport à la hauteur indiquée du modèle.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/&quot;&gt;www.example.com</source>
        <translation>&lt;a href=&quot;https://www.example.com/&quot;&gt;www.example.com</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/facebook&quot;&gt;Quendralix</source>
        <translation>&lt;a href=&quot;https://www.example.com/facebook&quot;&gt;Quendralix</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/youtube&quot;&gt;Quendralix</source>
        <translation>&lt;a href=&quot;https://www.example.com/youtube&quot;&gt;Quendralix</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/youku&quot;&gt;Quendralix</source>
        <translation>&lt;a href=&quot;https://www.example.com/youku&quot;&gt;Quendralix</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Edit your models</source>
        <translation>Modifier vos modèles</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Faites pivoter, déplacez et zoomez la vue ; les modèles ne bougent pas.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Faites glisser un modèle sélectionné sur le plateau ou saisissez sa position.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Faites pivoter un modèle sélectionné ou posez l&apos;une de ses faces sur le plateau.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Agrandissez ou réduisez un modèle sélectionné.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Coupez un modèle sélectionné en deux avec un plan.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Du modèle à l&apos;impression</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Placez des modèles, des projets ou des fichiers découpés sur le plateau.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Ajoutez des supports automatiquement ou placez-les un par un.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Découpez le plateau pour votre machine, puis envoyez ou enregistrez la tâche.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Étapes suivantes</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Cette visite</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Tout le reste se trouve dans les menus au-dessus de la vue : fichiers, édition, impression, affichage et aide.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Imprimer ouvre les réglages de découpage : vérifiez la machine, la résine et la hauteur de couche, puis découpez.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Connectez l&apos;imprimante depuis le menu Impression pour envoyer la tâche découpée, ou enregistrez le fichier et imprimez-le depuis une clé USB.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Vous pouvez refaire cette visite à tout moment : %1 &gt; %2.</translation>
    </message>
</context>
</TS>
