<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Güncelleme hizmeti yapılandırılmamış.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>Geri bildirim yapılandırılmamış.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>Dosya adında satır sonu veya başka bir denetim karakteri var; yazıcı bunu kabul etmez. Yazdırmadan önce dosyayı yeniden adlandırın.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Yukarı çık</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Aşağı in</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Tümünü &amp;Seç</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Renk Seç</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>T&amp;on:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Doyg:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Kırmızı:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Yeşil:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Mavi:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lfa kanalı:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Temel renkler</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Özel renkler</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>İmleç %1, %2 konumunda, renk: %3
İptal için ESC tuşuna basın</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Özel Renklere &amp;Ekle</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Ekrandan Renk Seç</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Bu Nedir?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dizinler</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Dosya bulunamadı.
Lütfen doğru dosya adının verildiğini doğrulayın.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Yeniden Adlandı&amp;r</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst Dizin</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste Görünümü</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı Görünüm</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosyaların türü:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dizin:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dizin bulunamadı.
Lütfen doğru dizin adının verildiğini doğrulayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; yazma korumalı.
Yine de silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; silinsin mi?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dizin silinemedi.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Son Yerler</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmeyen</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Dizin Bul</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Göster </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ye&amp;ni Klasör</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seç</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya a&amp;dı:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Arama konumu:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni Klasör Oluştur</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm Dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;s</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;s</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>Görev henüz durmadı. Lütfen biraz bekleyip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Katman</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>Quendralix Hakkında</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Yazıcıya Bağlan</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Kesme Düzlemi</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Desteği Düzenle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dosya Listesi</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Delik Seçenekleri</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Kabuk Çıkarma Seçenekleri</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Yeni Malzemeyi Kaydet</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Yeni Profili Kaydet</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Yüklenecek dosyayı seçin</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Yazıcı türünü seçin</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Kayıt yerini seçin</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Destek Ayarları</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Bize Ulaşın</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Yeni Proje</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi Kaydet</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Dosya Yükle...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Örnekler</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Son Dosyalar</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Son dosyaları temizle</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Geri Alma Geçmişini Boşalt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Tümünü Otomatik Yerleştir</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Modelleri Yansıt</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X Yansıt</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y Yansıt</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z Yansıt</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Modelleri Onar</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Destekler</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Boşaltma Deliği</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Kabuk Çıkar</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Çok Katlı Dizim</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Yazıcı Türü</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektif</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografik</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Başlangıç Görünümü</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Üstten</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Alttan</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Soldan</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Sağdan</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Önden</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Arkadan</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Model Dış Hattını Göster</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Dilim Dış Hattını Göster</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Dik Çıkıntıları Göster</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Yalnızca Destek Noktaları</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Aç/Kapat</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Çıkıntı Eşiği</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Yardım İçeriği</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>İlk Çalıştırma Rehberi</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Model Paylaşımı</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçekle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Tablaya Koy</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Ayrı Ayrı Tablaya</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>İnç-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;İnç</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>En Büyük</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Sağ Ekstruder</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Sol Ekstruder</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Model Seç</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Otomatik Destek</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Destekleri Sil</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Delikleri Aç</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Delikleri Sil</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Katman İşlemleri</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Dayanak Ayarları</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Direkleri Sil</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Ekle/Sil</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modeli onar</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modeli sil</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Yeni Olarak Kaydet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Ayarları Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Yeniden Tara</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanlara Dön</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu Sürümü Atla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Diğer Seçenekler &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Fareyle Çiz</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>X Düzlemi</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Y Düzlemi</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Z Düzlemi</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Parçaları yerinde bırak</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tahmini Baskı Süresi</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Tahmini Malzeme</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Mililitre</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Yazıcı Durumu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Ön Isıtma</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Yazdırma</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Başlangıca Dönüyor</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Baskı İlerlemesi</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Baskı Denetimi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Model kesiliyor...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Delikler açılıyor...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Destek yapıları oluşturuluyor...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Destek ekleme için ön işlem yapılıyor...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Seçili modellerin kabuğu çıkarılıyor...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Dosya yükleniyor</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Dosya kaydediliyor</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Baskı dosyası gönderiliyor...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Model dilimleniyor...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Model onarılıyor...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Bağlantı Türü</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Yazıcı Seçin</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seri Port Seçin</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP Adresi (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Şunu yap</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Dilimleme Bitince Yazdır</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Malzeme Türü</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Yeni malzeme için bir ad girin</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Katman Yüksekliği</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Pozlama Süresi</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Taban Süresi</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Yapışma Katmanı</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Yapışma Süresi</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Geçiş Katmanları</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Boyut Düzeltme</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X Düzeltme</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y Düzeltme</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Dış Hat Telafisi</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Dolgu Yoğunluğu</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Kabuk Kalınlığı</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Dolgu Kalınlığı</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Boş Taban</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Işık Şiddeti</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Altlık</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Taban Türü</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Pahlı Kenar</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Modellerin İzdüşümü</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Destek ile Model Arası Boşluk</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Destek Türü</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil Seçin</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Yeni profil için bir ad girin</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Çıkıntı Eşiği</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Kaldırma Yüksekliği</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Çapraz Bağlantı</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y Biçimli Bağlantı</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Dayanak Boyutu</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Uç Çapı</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Uç Açısı</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Dayanak Çapı</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Dayanak Aralığı</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Taban Çapı</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Taban Yüksekliği</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Gövde Boyutu</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Gövde Çapı</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Gövde Taban Çapı</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Gövde Taban Yüksekliği</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Uç Bilyesi</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Uç Bilyesi Çapı</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Yalnızca Alt Destek</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Alt Kalınlık</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Yalnızca Dış</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;farklı değerler&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Platform Yüksekliği</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Platform Kalınlığı</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Platform Şekli</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Altıgen Boşluklu</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dolu</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Dayanak</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Üst Çap</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Üst Yükseklik</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Alt Çap</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Alt Yükseklik</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silindir</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Kesik Koni</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Dikdörtgen Prizma</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Delik Derinliği</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Delik Çapı</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Delik Boyutu</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Delik Yönünü Sınırla</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Delik Yönü</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X Ekseni</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y Ekseni</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Yeni Katman Ekle</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Geçerli Katmanı Sil</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Geçerli Katmanı Kopyala</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Katman Yüksekliği Ekle/Sil</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Katman Yüksekliği Ekle</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Katman Yüksekliği Sil</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Yeni yüklenen modeli otomatik yerleştir</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Başlangıçta güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Yazı Boyutu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>GNU Genel Kamu Lisansı sürüm 3 veya sonrası altında özgür yazılım.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Değişiklik Günlüğü</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Öneri</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Sorun</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Geri Bildirim İçeriği</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Günlük dosyalarını gönder</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>E-posta Adresiniz</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Ek dosyaları seçin</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Geri bildirim gönderiliyor...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Ağ bağlantısı denetleniyor...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Quorane kullanıcı desteği hizmetinizde.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web Sitesi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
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
        <translation>Quorane 3D Baskı</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Güncellemeler denetleniyor...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Lütfen önce yazıcı türünü seçin. Yazıcı türünü menü çubuğunda [Yazdır]-&gt;[Yazıcı Türü] ile değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Model seçilmedi. Düzenlemek için bir model seçin.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Yüzeyi Tablaya</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Ayrı Ayrı Döndür</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Modeller Arası Boşluk</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Uzun modelleri ortaya yerleştir</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Orantılı Ölçekleme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Destekler oluşturulurken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Sunucuya erişilirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Temizlendikten sonra önceki adımlar geri alınamaz veya yinelenemez. Geri alma geçmişi boşaltılsın mı?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Baskı durdurulsun mu?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Dosya kaydediliyor. Durdurulsun mu?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Dilimleme sürüyor. Durdurulsun mu?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Baskı görevi sürüyor. Durdurulsun mu?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Yazıcı bağlantısı kesilsin mi?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Destekli veya delikli modelin kabuğu çıkarılırsa destekler ve delikler kaldırılır. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>%1 dosyası zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Delik bilgisi olan model %1 olarak kaydedilirse parça delik bilgisi olmadan kaydedilir. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Destekli model %1 olarak kaydedilirse Quendralix yeniden yüklemeden sonra asıl modeli destekten ayıramaz; bu da baskı kalitesini düşürebilir. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Otomatik destek mevcut destekleri siler. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; malzemesi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; profili kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Ağ hatası!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Bağlantı kurulamadı!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Model kesilirken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 adı 36 baytlık sınıra ulaşıyor. Yazdırmadan önce adı kısaltıp dosyayı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Dosya adı, USB veya Wi-Fi ile 3D yazıcıya gönderilebilecek 36 baytı aşıyor. Ad %1 olarak kısaltılsın mı?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Baskı dosyası baskı alanının dışına taşıyor, yazıcı bunu basamaz. </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Geçersiz malzeme adı girildi.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Geçersiz profil adı girildi.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Dosya yüklenemedi</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Aynı anda birden çok dosya yalnızca STL, OBJ, 3MF veya SLC türündeyse açılabilir.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Yazıcı meşgul, bekleniyor...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Delikler açılırken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Bu adda bir malzeme zaten var.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Modelde hatalar var. Şunları yapabilirsiniz:</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Boyut düzeltmeden sonra model en büyük baskı boyutunu aşıyor. Dilimlemeye devam edilsin mi?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Bu model tablanın üzerinde değil. Tablaya konulsun mu?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modeller tablanın üzerinde değil. Dilimlemeye devam edilsin mi?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Altlık eklenince yükseklik aşılıyor. Dilimlemeye devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Kullanılabilir kesme düzlemi yok. Önce fareyle bir düzlem çizin, sonra Kes işlevini kullanın.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Kullanılabilir yazıcı yok.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Dosya eksik ya da %1 dosyasını açacak uygulama bulunamadı.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Bellek yetersiz!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Bellek yetersiz! Bellek boşaltmak için [Düzen]--[Geri Alma Geçmişini Boşalt] komutunu deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Bu adda bir profil zaten var.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Otomatik desteklemeden önce eklenen destekler silinsin mi?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Kapatmadan önce bu dosyadaki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Destekler şimdi bu dosyaya kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model onarıldı.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Destek ekleme ön işleminde bir hata oluştu.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Seçili modellerin kabuğu çıkarılırken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>%1 dosyası silinemedi. Farklı bir dosya adıyla yeniden deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Model onarılırken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Dosya kaydedilemedi</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Sahnede hiçbir şey yok. Bir model yükleyip yeniden Yazdır&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Baskı dosyası gönderilirken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Dilimleme sırasında bir sorun oluştu!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Quendralix&apos;in en son sürümünü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Quendralix&apos;in yeni bir sürümü var. İndirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Destek yapıları oluşturuldu.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Önceki görev sürüyor, bekleniyor...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Yazıcının TF kartında yer kalmadı.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Bilinmeyen hata!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Ekran kartı yalnızca eski OpenGL sürümlerini destekliyor. OpenGL 2.1 veya üstünü desteklemesi için sürücüyü güncellemeniz önerilir.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Destekli modelde &quot;Yüzeyi Tablaya&quot; işlevi kullanılamaz.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Kabuk çıkarma başarılı!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>&quot;Kaldırma Yüksekliği&quot; değiştirildi. Otomatik desteklemeden önce mevcut desteklerin silinmesi gerekiyor. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Geri bildirim başlığı boş olamaz.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Geri bildirim içeriği boş olamaz.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Geri bildirim başlığı çok uzun, en çok %1 bayt olabilir.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Geri bildirim içeriği çok uzun, en çok %1 bayt olabilir.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>En çok %1 dosya eklenebilir.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Ek dosyanın boyutu %1M&apos;yi aşamaz.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Geri bildirim gönderilirken hatalar oluştu.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Değerli öneriniz için teşekkür ederiz; önerinize göre iyileştirmeler yapacağız.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Geri bildirim gönderimi sonlandırılsın mı?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Yazıcı türünü menü çubuğunda [Yazdır]-&gt;[Yazıcı Türü] ile değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Tablaya değecek yüzeye çift tıklayın.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Her modelin kendi merkezi etrafında dönmesi için seçin.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Dosya yalnızca kısmen yüklendi</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Bu bir klasör, dosya değil.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Bu dosyayı okuma izniniz yok.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>Dosya hasarlı: kesik kalmış; başlığının belirttiği %2 üçgenden yalnızca %1 tanesini içeriyor.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>Dosya hasarlı: bir yüzeyin ortasında kesilmiş; %2 yüzeyinden %1 tanesi tam.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>Dosya hasarlı: %2 üçgeninden %1 tanesi, dosyada bulunmayan köşe noktalarına başvuruyor.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>3MF paketi okunamıyor: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>3MF paketinde model bölümü %1 eksik.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>3MF paketi kullanılabilir bir ağ içermiyor.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%2 nesnesinden %1 tanesi kullanılabilir bir ağ içermiyor ve dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>Dosya %1 biçiminde değil: geçerli bir başlığı yok.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>Dosya %1 biçiminde değil: hiç yüzey içermiyor.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>Dosya %1 biçiminde değil: hiç köşe noktası içermiyor.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>Dosya %1 biçiminde değil: hiç yüz içermiyor.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 için ağ veya USB bağlantısı yok.
Önce %2 altında bağlantısı olan bir makine türü seçin:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Destek yapıları oluşturuldu, ancak %1 destek noktası destek alamadı: buradan çıkan bir sütun modelin içinden geçerdi. Destekler düzenlenirken kırmızıyla işaretlenirler; oraya elle destek ekleyin veya modeli döndürün.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standart Gri</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standart Beyaz</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standart Şeffaf</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standart Kırmızı</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standart Yeşil</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standart Siyah</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane ABS Benzeri Gri</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Suyla Yıkanabilir Gri</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Suyla Yıkanabilir Beyaz</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Suyla Yıkanabilir Bej</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Özel Malzeme]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Kenar Payı</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Dental Döküm (Kron &amp; Köprü)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Dental Döküm (Kısmi iskelet)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Rehber HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Kaşık HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Döküm HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Splint HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Geçici 385</translation>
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
        <translation>Kesimden sonra yeni modeller eski yerlerinde kalır,
artık otomatik olarak kaydırılmaz.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Desteklenmeyen Dosya Türü</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Çapraz bağlantı veya eğik destek eklemek için Ctrl tuşunu basılı tutup sol tuşla sürükleyin.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Bir bölgedeki destekleri silmek için Ctrl tuşunu basılı tutup sol tuşla alan seçin.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Düzenlenecek destekleri sol tıklayarak seçin (çoklu seçim için Ctrl),
seçili destekleri düzenlemek için sağ tıklayın.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Otomatik destek ekleme veya destek silme yalnızca seçili modele uygulanır.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Model yüzeyinde desteklerin oluşturulacağı alanları belirler;
değer büyüdükçe dikeyle daha küçük açı yapan yüzeylere
destek eklenmez.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Desteğin modele değdiği kısmın çapı. Çap büyüdükçe
destek güçlenir ve sökmek zorlaşır.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Uç eğimi ile dikey arasındaki açı; daha küçük
açı daha uzun bir uç verir.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Destek dayanağının çapı; çap büyüdükçe destek
güçlenir ve sökmek zorlaşır.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Alt dayanağın çapı; taban çapı büyüdükçe destekler tablaya
daha kolay yapışır ve sökmek zorlaşır.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Desteğin alttaki kalın kısmının yüksekliği; taban yükseldikçe
desteğin altı güçlenir ve sökmek zorlaşır.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Dayanaklar arası mesafe; değer küçüldükçe dayanaklar sıklaşır.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Modeli girilen yüksekliğe kaldırır, sonra otomatik destek oluşturur.
0, modelin konumunu değiştirmez.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Komşu destekleri çapraz bir çubukla bağlayarak daha sağlam ve dengeli yapar.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Bazı destek noktalarını yakındaki iki desteğe bağlar; bağımsız destek
kalmaz, böylece iç destekler azalır ve malzeme tasarruf edilir.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Desteğin modele değdiği ucuna bir bilye ekler;
destek ile model daha sağlam bağlanır.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Bilye çapı büyüdükçe destek ile model daha sağlam bağlanır,
ancak baskıdan sonra bilyeli desteği sökmek zorlaşır.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Otomatik destekleri yalnızca modelin altında oluşturur.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Modelin hangi kısımlarının alta ait olduğunu belirler; bu kalınlık
aralığında otomatik destek oluşturulur.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Yalnızca tablaya ulaşabilen destekleri oluşturur.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Belirtilen Z yüksekliğinde değişken katman yüksekliği ve oranı ayarlar; tümü katman yüksekliği
sütununa sağ tıklayıp değişken katman yüksekliği ekleyerek veya silerek değiştirilebilir.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Değişken katman yüksekliğinin, Uzman Kipi penceresinde ayarlanan
temel katman yüksekliğine oranını belirler.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Belirtilen model yüksekliğine değişken katman yüksekliği ve oran ayarı ekler.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Belirtilen model yüksekliğindeki değişken katman yüksekliği ve oran ayarını siler.</translation>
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
        <translation>Modellerinizi düzenleyin</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Görünümü döndürün, kaydırın ve yakınlaştırın; modeller yerinde kalır.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Seçili modeli tabla üzerinde sürükleyin veya konumunu yazın.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Seçili modeli döndürün veya yüzeylerinden birini tablaya yatırın.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Seçili modeli büyütün veya küçültün.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Seçili modeli bir düzlemle ikiye kesin.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Modelden baskıya</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Modelleri, projeleri veya dilimlenmiş dosyaları tablaya koyun.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Destekleri otomatik ekleyin veya tek tek yerleştirin.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Tablayı yazıcınız için dilimleyin, işi gönderin veya kaydedin.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Sonraki adımlar</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüler</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Dilimleme</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Yazdırma</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Bu rehber</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Geri kalan her şey görünümün üstündeki menülerde: dosyalar, düzenleme, yazdırma, görünüm ve yardım.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Yazdır, dilimleme ayarlarını açar: yazıcıyı, reçineyi ve katman yüksekliğini denetleyin, sonra dilimleyin.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>İşi göndermek için Yazdır menüsünden yazıcıya bağlanın ya da dosyayı kaydedip USB bellekten yazdırın.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Bu rehberi istediğiniz zaman yeniden açabilirsiniz: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
