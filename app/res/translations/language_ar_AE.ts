<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AE" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>خدمة التحديث غير مهيأة.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>خدمة الملاحظات غير مهيأة.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>يحتوي اسم الملف على فاصل أسطر أو محرف تحكم آخر لا تقبله الطابعة. يرجى إعادة تسمية الملف قبل الطباعة.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>خطوة لأ&amp;على</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>خطوة لأ&amp;سفل</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>اختر لونًا</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>ال&amp;صّبغة:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>الإ&amp;شباع:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>ال&amp;قيمة:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>الأ&amp;حمر:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>الأ&amp;خضر:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>الأ&amp;زرق:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>قناة أل&amp;فا:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>الألوان الأ&amp;ساسيّة</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>الألوان الم&amp;خصّصة</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>المؤشر عند %1، %2، اللون: %3
اضغط ESC للإلغاء</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>أ&amp;ضف إلى الألوان المخصّصة</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>التقاط لون من الشاشة</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>ما هذا؟</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>كلّ الملفّات (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>الأدّلة</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ا&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 موجود بالفعل.
أتريد استبداله؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
لم يُعثر على الملفّ.
رجاءً تحقّق من إعطائك الاسم الصحيح للملفّ.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>حاسوبي</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أ&amp;عد التّسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ا&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>أظهر الملفّات الم&amp;خفيّة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>الدّليل الأمّ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>منظور قائميّ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>منظور تفصيليّ</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>الملفّات من النّوع:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>الدّليل:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
لم يُعثر على الدّليل.
رجاءً تحقّق من إعطائك الاسم الصحيح للدّليل.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>‏’%1‘ محميّ ضدّ الكتابة.
أتريد حذفه بأيّ حال؟</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>هل تريد بالتأكيد حذف &apos;%1&apos;؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>تعذّر حذف الدّليل.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الحديثة</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>احفظ كَ‍</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>القرص</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملفّ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>مجهول</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>اعثر على دليل</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>أظهر </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلّد جديد</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلّد &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ا&amp;ختر</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملفّ:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>اعثر في:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قصّ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قصّ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>لم تتوقف المهمة بعد. يرجى الانتظار قليلًا ثم المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>طبقات</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>حول Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>الاتصال بالطابعة</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>مستوى القطع</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>تحرير الدعامات</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>قائمة الملفات</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>خيارات الثقوب</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>خيارات التفريغ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>التدوير</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>حفظ مادة جديدة</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>حفظ ملف إعدادات جديد</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>اختر ملفًا لتحميله</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>اختر نوع الطابعة</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>اختر مكان الحفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>خيارات الدعامات</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>تحميل ملف...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>أمثلة</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>مسح الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>مسح سجل التراجع</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>ترتيب الكل تلقائيًا</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>عكس النماذج</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>عكس X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>عكس Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>عكس Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>إصلاح النماذج</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>الدعامات</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>ثقب التصريف</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>تفريغ</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>تكديس متعدد</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>نوع الطابعة</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>منظوري</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>متعامد</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>العرض الافتراضي</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>من الأعلى</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>من الأسفل</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>من اليسار</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>من اليمين</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>من الأمام</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>من الخلف</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>إظهار حدود النموذج</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>إظهار حدود الشريحة</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>إظهار البروزات الحادة</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>نقاط الدعم فقط</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>تفعيل/تعطيل</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>عتبة البروز</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>محتويات المساعدة</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>جولة البداية</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>مشاركة النماذج</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>تحجيم</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>على المنصة</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>كل على المنصة</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>بوصة-&gt;مم</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>مم-&gt;بوصة</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>الحد الأقصى</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>ابدأ القطع</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>الباثق الأيمن</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>الباثق الأيسر</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>اختيار نموذج</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>دعامات تلقائية</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>مسح الدعامات</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>حفر الثقوب</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>مسح الثقوب</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>عمليات الطبقات</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>خيارات الأعمدة</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>مسح الأعمدة</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>إضافة/حذف</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>إصلاح النموذج</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>حذف النموذج</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>حفظ كجديد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>إعادة البحث</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>تخطي هذا الإصدار</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>خيارات أكثر &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>الرسم بالفأرة</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>المستوى X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>المستوى Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>المستوى Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>إبقاء الأجزاء في مكانها</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>وقت الطباعة المقدر</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>المادة المقدرة</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>مل</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>حالة الطابعة</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهزة</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغولة</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>تسخين مسبق</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>العودة للأصل</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>تقدم الطباعة</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>التحكم بالطباعة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>جارٍ قطع النموذج...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>جارٍ حفر الثقوب...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>جارٍ إنشاء الدعامات...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>جارٍ التحضير لإضافة الدعامات...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>جارٍ تفريغ النماذج المحددة...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>جارٍ تحميل الملف</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>جارٍ حفظ الملف</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>جارٍ إرسال ملف الطباعة...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>جارٍ تشريح النموذج...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>جارٍ إصلاح النموذج...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>طريقة الاتصال</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>اختر الطابعة</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>اختر المنفذ التسلسلي</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>عنوان IP (المنفذ)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>إيثرنت</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>أريد أن</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>الطباعة بعد التشريح</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>نوع المادة</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>أدخل اسمًا للمادة الجديدة</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>ارتفاع الطبقة</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>زمن التعريض</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>زمن القاعدة</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>طبقات الالتصاق</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>زمن الالتصاق</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>طبقات التدرج</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>تعديل المقاس</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>تعديل X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>تعديل Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>تعويض الحدود</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>الحشو</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>كثافة الحشو</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>سماكة الجدار</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>سماكة الحشو</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>قاعدة مجوفة</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>شدة الضوء</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>القاعدة</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>نوع القاعدة</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>حافة مشطوفة</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>إسقاط النماذج</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>المسافة بين الدعامة والنموذج</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>نوع الدعامات</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>عمودية</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>اختر ملف الإعدادات</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>أدخل اسمًا لملف الإعدادات الجديد</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>عتبة البروز</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>ارتفاع الرفع</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>وصل متقاطع</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>وصل على شكل Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>مقاس العمود</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>قطر الرأس</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>زاوية الرأس</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>قطر العمود</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>تباعد الأعمدة</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>قطر القاعدة</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>ارتفاع القاعدة</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>مقاس الجذع</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>قطر الجذع</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>قطر قاعدة الجذع</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>ارتفاع قاعدة الجذع</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>كرة على الرأس</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>قطر كرة الرأس</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>دعم الأسفل فقط</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>سماكة الأسفل</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>الخارج فقط</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;قيم مختلفة&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>ارتفاع المنصة</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>سماكة المنصة</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>شكل المنصة</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>سداسي مفرغ</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>مصمت</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>عمود</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>القطر العلوي</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>الارتفاع العلوي</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>القطر السفلي</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>الارتفاع السفلي</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>مخروط ناقص</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>متوازي مستطيلات</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>عمق الثقب</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>قطر الثقب</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>مقاس الثقب</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>تقييد اتجاه الثقب</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>اتجاه الثقب</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>غير مقيد</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>المحور X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>إضافة طبقة جديدة</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>حذف الطبقة الحالية</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>نسخ الطبقة الحالية</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>إضافة/حذف ارتفاع طبقة</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>إضافة ارتفاع طبقة</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>حذف ارتفاع طبقة</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>ترتيب النماذج المستوردة تلقائيًا</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>البحث عن تحديثات عند البدء</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>بت</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>برنامج حر مرخص بموجب رخصة جنو العمومية العامة، الإصدار 3 أو أحدث.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>سجل التغييرات</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>اقتراح</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>مشكلة</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>نص الملاحظات</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>المرفقات</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>إرسال ملفات السجل</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>اختر المرفقات</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>جارٍ إرسال الملاحظات...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>جارٍ فحص الاتصال بالشبكة...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>دعم مستخدمي Quorane في خدمتك.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>فيسبوك</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>يوتيوب</translation>
    </message>
    <message>
        <source>Youku</source>
        <translation>Youku</translation>
    </message>
    <message>
        <source>Quorane 3D Printing</source>
        <translation>Quorane للطباعة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>جارٍ البحث عن تحديثات...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>يرجى اختيار نوع الطابعة أولًا. يمكنك تغييره من [طباعة]-&gt;[نوع الطابعة] في شريط القوائم.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>لم يُحدَّد أي نموذج. حدّد نموذجًا لتحريره.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>السطح على المنصة</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>تدوير كل على حدة</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>المسافة بين النماذج</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>وضع النماذج الأطول في الوسط</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>تحجيم متناسب</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>حدث خطأ أثناء إنشاء الدعامات!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>حدث خطأ أثناء الوصول إلى الخادم.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>بعد المسح لن تتمكن من التراجع عن الخطوات السابقة أو إعادتها. هل تريد بالتأكيد مسح سجل التراجع؟</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>هل تريد إيقاف الطباعة؟</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>جارٍ حفظ الملف، هل تريد إيقافه؟</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>جارٍ التشريح، هل تريد إيقافه؟</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>مهمة الطباعة قيد التنفيذ، هل تريد إيقافها؟</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>هل تريد قطع الاتصال بالطابعة؟</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>عند تفريغ نموذج له دعامات أو ثقوب ستُزال الدعامات والثقوب. هل تريد المتابعة بالتأكيد؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>الملف %1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>إذا حُفظ النموذج ذو الثقوب بصيغة %1 فسيُحفظ بدون معلومات الثقوب. هل تريد المتابعة بالتأكيد؟</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>إذا حُفظ النموذج ذو الدعامات بصيغة %1 فلن يتمكن Quendralix بعد إعادة تحميله من التمييز بين النموذج الأصلي والدعامات، مما قد يقلل جودة الطباعة. هل تريد المتابعة بالتأكيد؟</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>الدعامات التلقائية ستحذف الدعامات الحالية، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>هل تريد بالتأكيد إزالة المادة &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>هل تريد بالتأكيد إزالة ملف الإعدادات &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>خطأ في الشبكة!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>فشل الاتصال!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>حدث خطأ أثناء قطع النموذج!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>طول اسم %1 بلغ حد 36 بايت، يرجى تقصيره وإعادة تحميل الملف قبل الطباعة.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>اسم الملف يتجاوز 36 بايت المسموح بها للإرسال إلى الطابعة عبر USB أو Wi-Fi. هل تريد تقصيره إلى %1؟</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>ملف الطباعة خارج نطاق الطباعة، ولا تستطيع الطابعة طباعته. </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>اسم المادة المدخل غير صالح.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>اسم ملف الإعدادات المدخل غير صالح.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>فشل تحميل الملف</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>لا يمكن فتح عدة ملفات معًا إلا إذا كانت من نوع STL أو OBJ أو 3MF أو SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>الطابعة مشغولة، في الانتظار...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>حدث خطأ أثناء حفر الثقوب!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>توجد مادة بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>يحتوي النموذج على أخطاء. يمكنك</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>بعد تعديل المقاس يتجاوز النموذج أقصى حجم للطباعة، هل تريد متابعة التشريح؟</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>هذا النموذج ليس على المنصة، هل تريد وضعه عليها؟</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>بعض النماذج ليست على المنصة، هل تريد متابعة التشريح؟</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>يتجاوز الارتفاع الحد بعد إضافة القاعدة، هل تريد متابعة التشريح بالتأكيد؟</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>لا يوجد مستوى قطع. ارسم مستوى بالفأرة أولًا ثم استخدم القطع.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>لا توجد طابعة متاحة.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>الملف مفقود أو لا يوجد تطبيق لفتح الملف %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>نفدت الذاكرة!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>نفدت الذاكرة! جرّب [تحرير]--[مسح سجل التراجع] لتحرير الذاكرة.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>يوجد ملف إعدادات بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>هل تريد حذف الدعامات المضافة قبل الدعم التلقائي؟</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>هل تريد حفظ التغييرات على هذا الملف قبل الإغلاق؟</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>هل تريد حفظ الدعامات في هذا الملف الآن؟</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>تم إصلاح النموذج.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>حدث خطأ أثناء التحضير لإضافة الدعامات.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>حدث خطأ أثناء تفريغ النماذج المحددة.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>تعذر حذف الملف %1. حاول مرة أخرى باسم ملف مختلف.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>حدث خطأ أثناء إصلاح النموذج!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>فشل حفظ الملف</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>لا يوجد شيء في المشهد، حمّل نموذجًا ثم انقر طباعة مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>حدث خطأ أثناء إرسال ملف الطباعة!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>حدث خطأ أثناء التشريح!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>أنت تستخدم أحدث إصدار من Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>يتوفر إصدار جديد من Quendralix، هل تريد تنزيله؟</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>اكتمل إنشاء الدعامات.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>المهمة السابقة قيد التنفيذ، في الانتظار...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>لا توجد مساحة كافية على بطاقة TF في الطابعة.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>خطأ غير معروف!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>بطاقة الرسوميات تدعم إصدارات قديمة فقط من OpenGL. يُنصح بتحديث التعريف ليدعم OpenGL 2.1 أو أحدث.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>لا يمكن استخدام &quot;السطح على المنصة&quot; لنموذج له دعامات.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>نجح التفريغ!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>تم تعديل &quot;ارتفاع الرفع&quot;. يجب حذف الدعامات الحالية قبل الدعم التلقائي. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>لا يمكن أن يكون عنوان الملاحظات فارغًا.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>لا يمكن أن يكون نص الملاحظات فارغًا.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>عنوان الملاحظات طويل جدًا، الحد %1 بايت.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>نص الملاحظات طويل جدًا، الحد %1 بايت.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>لا يمكن إرفاق أكثر من %1 ملف.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>لا يمكن أن يتجاوز حجم المرفق %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>حدثت أخطاء أثناء إرسال الملاحظات.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>شكرًا لاقتراحك القيم، سنجري تحسينات وفقًا له.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>هل تريد بالتأكيد إنهاء إرسال الملاحظات؟</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>يمكنك تغيير نوع الطابعة من [طباعة]-&gt;[نوع الطابعة] في شريط القوائم.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>انقر نقرًا مزدوجًا على السطح الذي يلامس المنصة.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>اختر هذا الخيار ليدور كل نموذج حول مركزه.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>تم تحميل الملف جزئيًا فقط</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>هذا مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>ليس لديك إذن بقراءة هذا الملف.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>لا يمكن قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>الملف تالف: لقد قُطع قبل نهايته ويحتوي على %1 من أصل %2 مثلثًا تذكرها ترويسته.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>الملف تالف: لقد قُطع في منتصف أحد الأسطح المثلثية؛ %1 من أصل %2 سطحًا مكتملة.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>الملف تالف: %1 من أصل %2 مثلثًا تشير إلى رؤوس لا يحتويها الملف.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>لا يمكن قراءة حزمة 3MF: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>حزمة 3MF تفتقد جزء النموذج %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>لا تحتوي حزمة 3MF على أي شبكة صالحة للاستخدام.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 من أصل %2 كائنات لا تحتوي على شبكة صالحة للاستخدام وتم استبعادها.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>الملف ليس بتنسيق %1: لا يحتوي على ترويسة صالحة.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>الملف ليس بتنسيق %1: لا يحتوي على أي أسطح مثلثية.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>الملف ليس بتنسيق %1: لا يحتوي على أي رؤوس.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>الملف ليس بتنسيق %1: لا يحتوي على أي وجوه.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 ليس له اتصال شبكة أو USB للاتصال به.
اختر أولاً نوع آلة له اتصال من %2:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>اكتمل إنشاء هياكل الدعم، لكن %1 من نقاط الدعم لم تحصل على دعامة: العمود منها سيمر عبر النموذج. تظهر باللون الأحمر أثناء تحرير الدعامات؛ أضف دعامات هناك يدويًا أو أدر النموذج.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane قياسي رمادي</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane قياسي أبيض</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane قياسي شفاف</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane قياسي أحمر</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane قياسي أخضر</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane قياسي أسود</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane شبيه ABS رمادي</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane قابل للغسل بالماء رمادي</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane قابل للغسل بالماء أبيض</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane قابل للغسل بالماء بيج</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[مادة مخصصة]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 صب أسنان (تيجان وجسور)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 صب أسنان (هيكل جزئي)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod دليل HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod طبعة HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod صب HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod جبيرة HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod مؤقت 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod نموذج تجريبي HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>بعد القطع تبقى النماذج الجديدة في مكانها الأصلي،
ولن تُزاح تلقائيًا.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>نوع ملف غير مدعوم</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>اضغط Ctrl واسحب بالزر الأيسر لإضافة وصل متقاطع أو دعامة مائلة.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>اضغط Ctrl وحدد منطقة بالزر الأيسر لحذف الدعامات فيها.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>انقر بالزر الأيسر لتحديد الدعامات المراد تحريرها (مع Ctrl لتحديد متعدد)،
وانقر بالزر الأيمن لتحرير الدعامات المحددة.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>تطبيق الدعامات التلقائية أو مسح الدعامات على النموذج المحدد فقط.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>يحدد مناطق سطح النموذج التي تُنشأ فيها الدعامات؛
كلما زادت القيمة لم تُضف دعامات للأسطح ذات الزاوية
الأصغر مع الاتجاه العمودي.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>قطر جزء التلامس بين الدعامة والنموذج. كلما كبر
القطر قويت الدعامة وصعبت إزالتها.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>الزاوية بين ميل الرأس والاتجاه العمودي؛ الزاوية
الأصغر تعطي رأسًا أطول.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>قطر عمود الدعامة؛ كلما كبر القطر كانت الدعامة
أقوى وأصعب إزالة.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>قطر العمود السفلي؛ كلما كبر قطر القاعدة التصقت الدعامات
بالمنصة بسهولة أكبر وصعبت إزالتها.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>ارتفاع الجزء السميك أسفل الدعامة؛ كلما ارتفعت القاعدة
قوي أسفل الدعامة وصعبت إزالته.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>المسافة بين الأعمدة؛ كلما صغرت القيمة تقاربت الأعمدة.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>يرفع النموذج إلى الارتفاع المدخل ثم ينشئ دعامات تلقائية.
0 يعني عدم تغيير موضع النموذج.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>يصل الدعامات المتجاورة بقضيب مائل لتكون أقوى وأكثر ثباتًا.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>يصل بعض نقاط الدعم بدعامتين قريبتين فلا تبقى دعامات مستقلة،
فيقل الدعم الداخلي وتُوفَّر المادة.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>يضيف كرة عند طرف الدعامة الملامس للنموذج،
ليكون الوصل بين الدعامة والنموذج أمتن.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>كلما كبر قطر الكرة كان الوصل بين الدعامة والنموذج أمتن،
لكن تصعب إزالة الدعامة بعد الطباعة.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>إنشاء دعامات تلقائية أسفل النموذج فقط.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>يحدد أجزاء النموذج التي تُعد أسفله؛ ضمن هذه السماكة
تُنشأ الدعامات التلقائية.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>إنشاء الدعامات التي تصل إلى المنصة فقط.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>يضبط ارتفاع طبقة متغيرًا ونسبته عند ارتفاع Z محدد، ويمكن تعديل ذلك كله بالنقر بالزر الأيمن
على عمود ارتفاعات الطبقات وإضافة ارتفاع طبقة متغير أو حذفه.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>نسبة ارتفاع الطبقة المتغير إلى ارتفاع الطبقة الأساسي،
الذي يُضبط في نافذة وضع الخبير.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>إضافة ارتفاع طبقة متغير ونسبته عند ارتفاع محدد من النموذج.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>حذف ارتفاع الطبقة المتغير ونسبته عند ارتفاع محدد من النموذج.</translation>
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
        <translation>حرّر نماذجك</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>دوّر العرض وحرّكه وقرّبه؛ تبقى النماذج في مكانها.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>اسحب النموذج المحدد فوق المنصة أو اكتب موضعه.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>دوّر النموذج المحدد أو ضع أحد أوجهه على المنصة.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>كبّر النموذج المحدد أو صغّره.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>اقطع النموذج المحدد إلى جزأين بمستوى.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>من النموذج إلى الطباعة</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>ضع النماذج أو المشاريع أو الملفات المشرّحة على المنصة.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>أضف الدعامات تلقائيًا أو ضعها واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>شرّح المنصة لطابعتك ثم أرسل المهمة أو احفظها.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>الخطوات التالية</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>التشريح</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>هذه الجولة</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>كل ما عدا ذلك في القوائم فوق العرض: الملفات والتحرير والطباعة والعرض والمساعدة.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>زر الطباعة يفتح إعدادات التشريح: تحقق من الطابعة والراتنج وارتفاع الطبقة ثم شرّح.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>اتصل بالطابعة من قائمة الطباعة لإرسال المهمة، أو احفظ الملف واطبعه من ذاكرة USB.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>يمكنك إعادة هذه الجولة في أي وقت: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
