<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>The update service is not configured.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>Feedback is not configured.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Step up</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Step &amp;down</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Select All</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Hu&amp;e:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;ue:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lpha channel:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Basic colors</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Custom colors</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor at %1, %2, color: %3
Press ESC to cancel</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Add to Custom Colors</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Pick Screen Color</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>What&apos;s This?</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Are sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Could not delete directory.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find Directory</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Show </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>The task has not stopped yet. Please wait a moment and try again.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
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
        <translation>About Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connect Machine</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Set Cut Plane</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Edit Support</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>File List</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Hole Options</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Extract Shell Options</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Set Position</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Set Rotation</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Save New Material</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Save New Profile</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Set Dimensions</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Select a file for loading</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Select type of Machine</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Select a path for saving file</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Supports Options</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Set View</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Load File...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Clear recent files</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Empty Undo-Stack</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Auto Layout All</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Mirror Models</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Mirror X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Mirror Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Mirror Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Repair Models</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Leading Hole</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extract Shell</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Multi-Stacking</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Machine Type</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthographic</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Home View</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Top View</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Bottom View</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Left View</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Right View</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Front View</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Back View</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Show Model Outline</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Show Model Slice Outline</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Show Steep Overhang</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Show Support Points Only</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Enable/Disable</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Set Overhang Threshold</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>First Run Wizard</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Model Sharing</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>On Platform</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>On Platform Separately</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Inches-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Inches</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximun</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Start Cut</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Use Right Extruder</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Use Left Extruder</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Model Select</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Auto Supports</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Clear Supports</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Split Holes</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Clear Holes</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Layer Operators</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Brackets Options</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Clear Posts</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Add/Delete</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Repair model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Delete model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Save As New</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Skip This Version</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>More Options &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Draw With Mouse</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Plane X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Plane Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Plane Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Keep parts in place</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Estimated Print Time</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Estimated Material</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Millilitre</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Machine Status</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preheat</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Print Progress</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Print Controls</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cutting model...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Spliting holes...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generating support structures...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preprocessing for adding supports...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extracting shells of selected models...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Loading file</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Saving file</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Streaming printing file...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicing model...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Repairing model...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Connect Mode</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Select Machine</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Select Serial</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP Address (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>I want to</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Print When Slice Done</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Enter a name for the new material</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Layer Height</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exposure Time</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Base Time</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Attach Layer</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Attach Time</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Gradual Time Layers</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Size Adjust</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X Adjust</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y Adjust</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Outline Compensation</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Fill Density</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Shell Thickness</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Infill Thickness</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Hollow Base</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Light Intensity</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Base Mode</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Bevel Edge</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projection of Models</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Space Between Support And Model</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Supports Type</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Columnar</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Select Profile</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Enter a name for the new profile</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Overhang Threshold</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Raise Height</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Cross Connection</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y-shaped Connection</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Post Size</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Tip Diameter</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Tip Angle</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Post Diameter</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Post Space</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Base Diameter</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Base Height</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Trunk Size</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Trunk Diameter</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Trunk Base Diameter</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Trunk Base Height</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Enable Tip Ball</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Tip Ball Diameter</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Bottom Support Only</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Bottom Thickness</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Exterior Only</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;different values&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Platform Height</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Platform Thickness</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Platform Shape</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Hexgon Hollow</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Top Diameter</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Top Height</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Bottom Diameter</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Bottom Height</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Frustum</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Hole Depth</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Hole Diameter</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Hole Size</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restrict Hole Direction</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Hole Direction</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Not Restricted</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X-Axis</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Axis</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Add New Layer</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Delete Current Layer</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copy Current Layer</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Add/Delete Layer Height</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Add Layer Height</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Delete Layer Height</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Auto layout newly-imported model</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Check for Updates after start up</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Free software under the GNU General Public License, version 3 or later.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Change Logs</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Feedback Content</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Send log files</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Your Email</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Choose attached files</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Sending feedback now...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Checking network connection...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Quorane user support, at your service.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>Youtube</translation>
    </message>
    <message>
        <source>Youku</source>
        <translation>Youku</translation>
    </message>
    <message>
        <source>Quorane 3D Printing</source>
        <translation>Quorane 3D Printing</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Checking for Updates...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Don&apos;t show this message again</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>No Models Selected, Select a Model to Edit It.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Surface to Platform</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Rotate Separately</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Space Between Models</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Place taller models in the middle</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Uniform Scaling</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Something went wrong during generating supports!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>An error occurred while accessing the server.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Do you want to abort printing?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Saving file task is in progress, do you want to abort it?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Slice task is in progress, do you want to abort it?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Print task is in progress, do you want to abort it?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Do you want to disconnect machine?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>The file %1 already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Auto Supports will delete current supports, sure to continue?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Are you Sure to remove material &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Are you Sure to remove profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Network error!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Connect failed!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Something went wrong during Cutting model!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>The printing file is out of the print range, the printer cannot print it. </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Invalid material name entered.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Invalid profile name entered.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Load file failed</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Machine is busy, pending...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Somthing went wrong during Spliting Holes!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>A material with this name already exists.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Errors has occured to the model. You can</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Model is out of print maximum size after size adjusting , do you want to continue slicing?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>This model is off the platform, do you want to put it on the platform?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Models are off the platform, do you want to continue slicing?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Over-heighted after adding raft, are you sure to continue slicing?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>No machine available.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>File missing or can&apos;t find any application to open the %1 file.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Out of memory!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>A profile with this name already exists.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Whether to delete the added support before supporting automatically?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Save changes to this file before closing?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Save supports to this file now?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>The model has been repaired.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>An error occurs when preprocessing for adding supports.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>An error occurs when extracting shells of selected models.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Failed to remove file %1. Try again with a different file name.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Something went wrong during repairing model!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Save file failed</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>There&apos;s nothing in scene, load a model and click Print again.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Something went wrong during sending printing file!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Something went wrong during slicing!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>You are running the latest version of Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>A new version of Quendralix is available, would you like to download?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Support structures generation finished.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Last task is in progress, pending...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Printer&apos;s TF card is out of space.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Modle with supports cannot support function of Surface to Platform.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Shell extraction succeed!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Feedback title can not be blank.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Feedback content can not be blank.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Feedback title is too long, can not exceed %1 byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Feedback content is too long, can not exceed %1 byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Can not attach more than %1 file.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Size of attached file can not exceed %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Errors occurred while sending feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Are you sure to terminate sending feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Double click surface to touch build platform.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Select this option to make each model rotate about its center.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>File loaded only in part</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>You have no permission to read this file.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>The 3MF package cannot be read: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>The 3MF package lacks its model part %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>The 3MF package holds no usable mesh.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 of its %2 objects hold no usable mesh and were left out.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>The file is not in %1 format: it has no valid header.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>The file is not in %1 format: it holds no facets.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>The file is not in %1 format: it holds no vertices.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>The file is not in %1 format: it holds no faces.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard Grey</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard White</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard Transparent</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard Red</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard Green</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard Black</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane ABS-like Grey</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Washable Grey</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Washable White</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Washable Beige</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Custom Material]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Dental Cast (Crown &amp; Bridge)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Dental Cast (Partial frame)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Guide HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Tray HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Cast HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Splint HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Temp 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod Mock up HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Unsupported File Type</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Press Ctrl button and mouse left to delete support in region selection.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Only add Auto Supports or do Clear Supports to the selected model.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>The spacing among posts, the smaller the value the closer the posts.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Connect the adjacent supports with a slash to get a stronger and more stable effect.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Only generate supports automatically at the bottom of the model.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Generate supports which can contact with build plate only.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Add setting of variable layer height and ratio in specified model height.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Delete setting of variable layer height and ratio in specified model height.</translation>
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
        <translation>Edit your models</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Turn, pan and zoom the view; the models stay put.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Drag a picked model over the plate, or type its position.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Turn a picked model, or lay one of its faces on the plate.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Make a picked model larger or smaller.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Cut a picked model in two with a plane.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>From model to print</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Put models, projects or sliced files on the plate.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Add supports automatically or place them one by one.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Slice the plate for your machine and send or save the job.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Next steps</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicing</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>This tour</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Everything else is in the menus above the view: files, editing, printing, the view and help.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>You can take this tour again at any time: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
