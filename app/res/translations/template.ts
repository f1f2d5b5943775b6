<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane 3D Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/&quot;&gt;www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/facebook&quot;&gt;Quendralix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/youtube&quot;&gt;Quendralix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/youku&quot;&gt;Quendralix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Edit your models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
