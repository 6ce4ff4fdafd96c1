// SPDX-License-Identifier: GPL-3.0-or-later
// The UI texts of the three languages, identifier by identifier with the
// languages side by side: the text of identifier i in language l is entry
// 3 * i + l.

#include "lang/StringTable.h"
#include "lang/Website.h"

namespace {

// The array holds the UI texts in groups, one group per identifier and one entry per language
// inside each group, so entry id * kLanguageCount + language is the text. The groups must stay in
// the same order as the TStr values; putting a new identifier in the middle moves every later
// index. Entries split over two lines, and those built with QUORVEL_WEBSITE_HOST, are still one
// entry each because adjacent string literals join. A caller passes one argument list whatever the
// language, so every translation must keep the same conversions in the same order. For example,
// identifier 184 has %d%%, then %s, then %s in all three texts, and %d%% prints the number
// followed by a literal percent sign. Identifier 177 packs twelve month names into one entry,
// separated by ASCII commas in every language, the Arabic one included.
constexpr const char* kTexts[] = {
    // 0 sAppName
    "Quorvel",
    "Quorvel",
    "Quorvel",
    // 1 sCancel
    "Cancel",
    "Anulo",
    "إلغاء",
    // 2 sSave
    "Save",
    "Ruaj",
    "حفظ",
    // 3 sDelete
    "Delete",
    "Fshi",
    "حذف",
    // 4 sClose
    "Close",
    "Mbyll",
    "إغلاق",
    // 5 sOK
    "OK",
    "OK",
    "حسناً",
    // 6 sCannotBeEmpty
    "This cannot be empty.",
    "Kjo nuk mund të jetë bosh.",
    "لا يمكن ترك هذا الحقل فارغاً.",
    // 7 sSaveFailed
    "Saving failed",
    "Ruajtja dështoi",
    "فشل الحفظ",
    // 8 sWelcomeBack
    "Welcome back",
    "Mirë se u kthyet",
    "مرحباً بعودتك",
    // 9 sSignInHint
    "Sign in to manage your expenses.",
    "Hyni për të menaxhuar shpenzimet tuaja.",
    "سجّل الدخول لإدارة مصاريفك.",
    // 10 sCreateAdmin
    "Create the admin account",
    "Krijoni llogarinë e administratorit",
    "إنشاء حساب المسؤول",
    // 11 sCreateAdminHint
    "This account protects your expense data on this computer.",
    "Kjo llogari mbron të dhënat e shpenzimeve në këtë kompjuter.",
    "يحمي هذا الحساب بيانات مصاريفك على هذا الحاسوب.",
    // 12 sUsername
    "Username",
    "Emri i përdoruesit",
    "اسم المستخدم",
    // 13 sPassword
    "Password",
    "Fjalëkalimi",
    "كلمة المرور",
    // 14 sConfirmPassword
    "Confirm password",
    "Konfirmoni fjalëkalimin",
    "تأكيد كلمة المرور",
    // 15 sSignIn
    "Sign in",
    "Hyr",
    "تسجيل الدخول",
    // 16 sCreateAccount
    "Create account",
    "Krijo llogarinë",
    "إنشاء الحساب",
    // 17 sPleaseWait
    "Please wait...",
    "Ju lutem prisni...",
    "يرجى الانتظار...",
    // 18 sErrEnterUser
    "Enter a username.",
    "Shkruani emrin e përdoruesit.",
    "أدخل اسم المستخدم.",
    // 19 sErrEnterPassword
    "Enter your password.",
    "Shkruani fjalëkalimin.",
    "أدخل كلمة المرور.",
    // 20 sErrPwShort
    "The password needs at least %d characters.",
    "Fjalëkalimi duhet të ketë të paktën %d karaktere.",
    "يجب ألا تقل كلمة المرور عن %d أحرف.",
    // 21 sErrPwMismatch
    "The passwords do not match.",
    "Fjalëkalimet nuk përputhen.",
    "كلمتا المرور غير متطابقتين.",
    // 22 sErrLogin
    "Wrong username or password.",
    "Emri i përdoruesit ose fjalëkalimi është i gabuar.",
    "اسم المستخدم أو كلمة المرور غير صحيحة.",
    // 23 sErrWait
    "Too many attempts. Try again in %d s.",
    "Shumë përpjekje. Provoni përsëri pas %d s.",
    "محاولات كثيرة. حاول مرة أخرى بعد %d ث.",
    // 24 sLanguage
    "Language",
    "Gjuha",
    "اللغة",
    // 25 sStrength0
    "Very weak",
    "Shumë i dobët",
    "ضعيفة جداً",
    // 26 sStrength1
    "Weak",
    "I dobët",
    "ضعيفة",
    // 27 sStrength2
    "Fair",
    "Mesatar",
    "متوسطة",
    // 28 sStrength3
    "Strong",
    "I fortë",
    "قوية",
    // 29 sStrength4
    "Very strong",
    "Shumë i fortë",
    "قوية جداً",
    // 30 sAllExpenses
    "All expenses",
    "Të gjitha shpenzimet",
    "كل المصاريف",
    // 31 sCategories
    "Categories",
    "Kategoritë",
    "الفئات",
    // 32 sUncategorized
    "Uncategorized",
    "Pa kategori",
    "بدون فئة",
    // 33 sNewCategory
    "New category",
    "Kategori e re",
    "فئة جديدة",
    // 34 sLightMode
    "Light mode",
    "Modaliteti i çelët",
    "الوضع الفاتح",
    // 35 sDarkMode
    "Dark mode",
    "Modaliteti i errët",
    "الوضع الداكن",
    // 36 sSettings
    "Settings",
    "Cilësimet",
    "الإعدادات",
    // 37 sLogOut
    "Log out",
    "Dil",
    "تسجيل الخروج",
    // 38 sSignedInAs
    "Signed in as %s",
    "Hyrë si %s",
    "مسجّل الدخول باسم %s",
    // 39 sMenuEdit
    "Edit...",
    "Ndrysho...",
    "تعديل...",
    // 40 sMenuDelete
    "Delete...",
    "Fshi...",
    "حذف...",
    // 41 sMonth
    "Month",
    "Muaji",
    "شهر",
    // 42 sYear
    "Year",
    "Viti",
    "سنة",
    // 43 sAllTime
    "All time",
    "Gjithë kohën",
    "كل الأوقات",
    // 44 sPrevious
    "Previous",
    "Më parë",
    "السابق",
    // 45 sNext
    "Next",
    "Më pas",
    "التالي",
    // 46 sSearchHint
    "Search expenses",
    "Kërko shpenzime",
    "ابحث في المصاريف",
    // 47 sAddExpense
    "Add expense",
    "Shto shpenzim",
    "إضافة مصروف",
    // 48 sExportCsv
    "Export CSV",
    "Eksporto CSV",
    "تصدير CSV",
    // 49 sTotalSpent
    "Total spent",
    "Totali i shpenzuar",
    "إجمالي المصاريف",
    // 50 sToday
    "Today",
    "Sot",
    "اليوم",
    // 51 sYesterday
    "Yesterday",
    "Dje",
    "أمس",
    // 52 sDailyAverage
    "Daily average",
    "Mesatarja ditore",
    "المتوسط اليومي",
    // 53 sTopCategory
    "Top category",
    "Kategoria kryesore",
    "الفئة الأعلى",
    // 54 sOneExpense
    "1 expense",
    "1 shpenzim",
    "مصروف واحد",
    // 55 sNExpenses
    "%d expenses",
    "%d shpenzime",
    "المصاريف: %d",
    // 56 sOverNDays
    "over %d days",
    "për %d ditë",
    "عدد الأيام: %d",
    // 57 sShareOfTotal
    "%d%% of the total",
    "%d%% e totalit",
    "%d%% من الإجمالي",
    // 58 sNothingYet
    "Nothing yet",
    "Ende asgjë",
    "لا شيء بعد",
    // 59 sEmptyTitle
    "No expenses here yet",
    "Ende nuk ka shpenzime këtu",
    "لا توجد مصاريف هنا بعد",
    // 60 sEmptyHint
    "Click \"Add expense\" to record what you spent.",
    "Klikoni \"Shto shpenzim\" për të regjistruar një shpenzim.",
    "انقر على \"إضافة مصروف\" لتسجيل ما أنفقته.",
    // 61 sNoMatches
    "No matches",
    "Asnjë rezultat",
    "لا توجد نتائج",
    // 62 sNoMatchesHint
    "Nothing matches \"%s\".",
    "Asgjë nuk përputhet me \"%s\".",
    "لا شيء يطابق \"%s\".",
    // 63 sEditHint
    "Edit",
    "Ndrysho",
    "تعديل",
    // 64 sDeleteHint
    "Delete",
    "Fshi",
    "حذف",
    // 65 sNewExpense
    "New expense",
    "Shpenzim i ri",
    "مصروف جديد",
    // 66 sEditExpense
    "Edit expense",
    "Ndrysho shpenzimin",
    "تعديل المصروف",
    // 67 sAmount
    "Amount",
    "Shuma",
    "المبلغ",
    // 68 sDate
    "Date",
    "Data",
    "التاريخ",
    // 69 sCategory
    "Category",
    "Kategoria",
    "الفئة",
    // 70 sDescription
    "Description",
    "Përshkrimi",
    "الوصف",
    // 71 sDescriptionHint
    "e.g. Groceries, bus ticket",
    "p.sh. Ushqime, biletë autobusi",
    "مثلاً: بقالة، تذكرة حافلة",
    // 72 sErrAmount
    "Enter an amount greater than 0.",
    "Shkruani një shumë më të madhe se 0.",
    "أدخل مبلغاً أكبر من 0.",
    // 73 sErrDate
    "Enter a valid date (dd.mm.yyyy).",
    "Shkruani një datë të vlefshme (dd.mm.vvvv).",
    "أدخل تاريخاً صحيحاً (يوم.شهر.سنة).",
    // 74 sErrCategory
    "Choose a category.",
    "Zgjidhni një kategori.",
    "اختر فئة.",
    // 75 sDeleteExpenseQ
    "Delete this expense?",
    "Të fshihet ky shpenzim?",
    "حذف هذا المصروف؟",
    // 76 sDeleteExpenseMsg
    "\"%s\" (%s) will be removed. This cannot be undone.",
    "\"%s\" (%s) do të fshihet. Ky veprim nuk mund të zhbëhet.",
    "سيتم حذف \"%s\" (%s). لا يمكن التراجع عن ذلك.",
    // 77 sExpenseAdded
    "Expense added",
    "Shpenzimi u shtua",
    "تمت إضافة المصروف",
    // 78 sChangesSaved
    "Changes saved",
    "Ndryshimet u ruajtën",
    "تم حفظ التغييرات",
    // 79 sExpenseDeleted
    "Expense deleted",
    "Shpenzimi u fshi",
    "تم حذف المصروف",
    // 80 sEditCategory
    "Edit category",
    "Ndrysho kategorinë",
    "تعديل الفئة",
    // 81 sName
    "Name",
    "Emri",
    "الاسم",
    // 82 sCategoryNameHint
    "e.g. Food, Transport",
    "p.sh. Ushqim, Transport",
    "مثلاً: طعام، مواصلات",
    // 83 sIcon
    "Icon",
    "Ikona",
    "الأيقونة",
    // 84 sColor
    "Color",
    "Ngjyra",
    "اللون",
    // 85 sErrNameTaken
    "A category with this name already exists.",
    "Ekziston tashmë një kategori me këtë emër.",
    "توجد فئة بهذا الاسم بالفعل.",
    // 86 sDeleteCategoryQ
    "Delete category?",
    "Të fshihet kategoria?",
    "حذف الفئة؟",
    // 87 sDeleteCategoryMsg
    "\"%s\" will be deleted. Its %d expenses are kept and shown as \"Uncategorized\".",
    "\"%s\" do të fshihet. %d shpenzimet e saj ruhen dhe shfaqen si \"Pa kategori\".",
    "سيتم حذف \"%s\". تبقى عناصرها (%d) وتظهر ضمن \"بدون فئة\".",
    // 88 sCategorySaved
    "Category saved",
    "Kategoria u ruajt",
    "تم حفظ الفئة",
    // 89 sCategoryDeleted
    "Category deleted",
    "Kategoria u fshi",
    "تم حذف الفئة",
    // 90 sCatFood
    "Food",
    "Ushqim",
    "طعام",
    // 91 sCatTransport
    "Transport",
    "Transport",
    "مواصلات",
    // 92 sCatShopping
    "Shopping",
    "Blerje",
    "تسوق",
    // 93 sCatBills
    "Bills",
    "Fatura",
    "فواتير",
    // 94 sCatHealth
    "Health",
    "Shëndet",
    "صحة",
    // 95 sCatFun
    "Entertainment",
    "Argëtim",
    "ترفيه",
    // 96 sCatOther
    "Other",
    "Të tjera",
    "أخرى",
    // 97 sCurrency
    "Currency",
    "Monedha",
    "العملة",
    // 98 sCurrencyHint
    "e.g. €, $, Lek",
    "p.sh. €, $, Lek",
    "مثلاً: €، $، Lek",
    // 99 sDarkTheme
    "Dark theme",
    "Tema e errët",
    "المظهر الداكن",
    // 100 sAccount
    "Account",
    "Llogaria",
    "الحساب",
    // 101 sChangeLogin
    "Change username or password",
    "Ndrysho emrin ose fjalëkalimin",
    "تغيير اسم المستخدم أو كلمة المرور",
    // 102 sSettingsSaved
    "Settings saved",
    "Cilësimet u ruajtën",
    "تم حفظ الإعدادات",
    // 103 sCurrentPassword
    "Current password",
    "Fjalëkalimi aktual",
    "كلمة المرور الحالية",
    // 104 sNewPassword
    "New password",
    "Fjalëkalimi i ri",
    "كلمة المرور الجديدة",
    // 105 sNewPasswordHint
    "Leave empty to keep the current password",
    "Lëreni bosh për të mbajtur fjalëkalimin aktual",
    "اتركها فارغة للإبقاء على كلمة المرور الحالية",
    // 106 sConfirmNewPassword
    "Confirm new password",
    "Konfirmoni fjalëkalimin e ri",
    "تأكيد كلمة المرور الجديدة",
    // 107 sErrCurrentPw
    "The current password is not correct.",
    "Fjalëkalimi aktual nuk është i saktë.",
    "كلمة المرور الحالية غير صحيحة.",
    // 108 sLoginChanged
    "Login details changed",
    "Të dhënat e hyrjes u ndryshuan",
    "تم تغيير بيانات الدخول",
    // 109 sExportedN
    "%d expenses exported",
    "%d shpenzime u eksportuan",
    "تم التصدير: %d",
    // 110 sExportFailed
    "Export failed",
    "Eksportimi dështoi",
    "فشل التصدير",
    // 111 sTabExpenses
    "Expenses",
    "Shpenzimet",
    "المصاريف",
    // 112 sTabIncomes
    "Incomes",
    "Të ardhurat",
    "الدخل",
    // 113 sAllIncomes
    "All incomes",
    "Të gjitha të ardhurat",
    "كل الدخل",
    // 114 sAddIncome
    "Add income",
    "Shto të ardhur",
    "إضافة دخل",
    // 115 sNewIncome
    "New income",
    "E ardhur e re",
    "دخل جديد",
    // 116 sEditIncome
    "Edit income",
    "Ndrysho të ardhurën",
    "تعديل الدخل",
    // 117 sIncomeAdded
    "Income added",
    "E ardhura u shtua",
    "تمت إضافة الدخل",
    // 118 sIncomeDeleted
    "Income deleted",
    "E ardhura u fshi",
    "تم حذف الدخل",
    // 119 sDeleteIncomeQ
    "Delete this income?",
    "Të fshihet kjo e ardhur?",
    "حذف هذا الدخل؟",
    // 120 sTotalIncome
    "Total income",
    "Të ardhurat totale",
    "إجمالي الدخل",
    // 121 sBalance
    "Balance",
    "Bilanci",
    "الرصيد",
    // 122 sBalanceSub
    "Income minus expenses",
    "Të ardhurat minus shpenzimet",
    "الدخل ناقص المصاريف",
    // 123 sTopSource
    "Top source",
    "Burimi kryesor",
    "المصدر الأعلى",
    // 124 sOneIncome
    "1 income",
    "1 e ardhur",
    "دخل واحد",
    // 125 sNIncomes
    "%d incomes",
    "%d të ardhura",
    "الدخل: %d",
    // 126 sEmptyIncomeTitle
    "No incomes here yet",
    "Ende nuk ka të ardhura këtu",
    "لا يوجد دخل هنا بعد",
    // 127 sEmptyIncomeHint
    "Click \"Add income\" to record money you received.",
    "Klikoni \"Shto të ardhur\" për të regjistruar paratë që morët.",
    "انقر على \"إضافة دخل\" لتسجيل المبالغ التي استلمتها.",
    // 128 sIncomeDescHint
    "e.g. Salary December, invoice 12",
    "p.sh. Paga e dhjetorit, fatura 12",
    "مثلاً: راتب ديسمبر، فاتورة 12",
    // 129 sType
    "Type",
    "Lloji",
    "النوع",
    // 130 sTypeExpense
    "Expense",
    "Shpenzim",
    "مصروف",
    // 131 sTypeIncome
    "Income",
    "E ardhur",
    "دخل",
    // 132 sCatSalary
    "Salary",
    "Paga",
    "الراتب",
    // 133 sCatBusiness
    "Business",
    "Biznes",
    "الأعمال",
    // 134 sCatGifts
    "Gifts",
    "Dhurata",
    "الهدايا",
    // 135 sCatOtherIncome
    "Other income",
    "Të ardhura të tjera",
    "دخل آخر",
    // 136 sData
    "Data",
    "Të dhënat",
    "البيانات",
    // 137 sDataHint
    "Save all categories, expenses and incomes to a file, or load them from one.",
    "Ruani të gjitha kategoritë, shpenzimet dhe të ardhurat në një skedar, ose ngarkojini nga një "
    "skedar.",
    "احفظ كل الفئات والمصاريف والدخل في ملف، أو حمّلها من ملف.",
    // 138 sExportData
    "Export data",
    "Eksporto të dhënat",
    "تصدير البيانات",
    // 139 sImportData
    "Import data",
    "Importo të dhënat",
    "استيراد البيانات",
    // 140 sExportDone
    "Data exported",
    "Të dhënat u eksportuan",
    "تم تصدير البيانات",
    // 141 sExportDoneMsg
    "%d expenses, %d incomes and %d categories were saved to:",
    "%d shpenzime, %d të ardhura dhe %d kategori u ruajtën në:",
    "المصاريف: %d، الدخل: %d، الفئات: %d. تم الحفظ في:",
    // 142 sImportSummary
    "The file contains %d expenses, %d incomes and %d categories.",
    "Skedari përmban %d shpenzime, %d të ardhura dhe %d kategori.",
    "يحتوي الملف على: المصاريف %d، الدخل %d، الفئات %d.",
    // 143 sHowToImport
    "How to import",
    "Si të importohet",
    "طريقة الاستيراد",
    // 144 sMerge
    "Merge",
    "Bashko",
    "دمج",
    // 145 sMergeHint
    "Adds what is new. Entries that already exist are skipped; missing categories are created.",
    "Shton atë që është e re. Regjistrimet ekzistuese anashkalohen; kategoritë që mungojnë "
    "krijohen.",
    "يضيف الجديد فقط. يتم تخطي العناصر الموجودة وإنشاء الفئات الناقصة.",
    // 146 sReplaceAll
    "Replace all",
    "Zëvendëso të gjitha",
    "استبدال الكل",
    // 147 sReplaceHint
    "Deletes all current categories, expenses and incomes and loads the file instead. Your login "
    "and settings stay.",
    "Fshin të gjitha kategoritë, shpenzimet dhe të ardhurat aktuale dhe ngarkon skedarin. Hyrja "
    "dhe cilësimet mbeten.",
    "يحذف كل الفئات والمصاريف والدخل الحالية ويحمّل الملف بدلاً منها. يبقى حساب الدخول والإعدادات.",
    // 148 sImport
    "Import",
    "Importo",
    "استيراد",
    // 149 sReplaceConfirmQ
    "Replace all data?",
    "Të zëvendësohen të gjitha të dhënat?",
    "استبدال كل البيانات؟",
    // 150 sReplaceConfirmMsg
    "Your %d entries will be replaced by the %d entries in the file. This cannot be undone. Tip: "
    "export your current data first.",
    "%d regjistrimet tuaja do të zëvendësohen nga %d regjistrimet e skedarit. Ky veprim nuk mund "
    "të zhbëhet. Këshillë: eksportoni më parë të dhënat aktuale.",
    "سيتم استبدال عناصرك (%d) بعناصر الملف (%d). لا يمكن التراجع عن ذلك. نصيحة: صدّر بياناتك "
    "الحالية أولاً.",
    // 151 sImportDone
    "Import finished",
    "Importi përfundoi",
    "اكتمل الاستيراد",
    // 152 sImportDoneMsg
    "%d entries imported, %d already existed and were skipped, %d categories created.",
    "%d regjistrime u importuan, %d ekzistonin dhe u anashkaluan, %d kategori u krijuan.",
    "تم الاستيراد: %d. موجودة مسبقاً وتم تخطيها: %d. فئات جديدة: %d.",
    // 153 sImportFailed
    "Import failed",
    "Importi dështoi",
    "فشل الاستيراد",
    // 154 sMadeBy
    "Made by Zelvane",
    "Krijuar nga Zelvane",
    "من تطوير Zelvane",
    // 155 sVisitWebsite
    "Open " QUORVEL_WEBSITE_HOST " in your browser",
    "Hapni " QUORVEL_WEBSITE_HOST " në shfletues",
    "افتح " QUORVEL_WEBSITE_HOST " في المتصفح",
    // 156 sImportBadFile
    "This file does not contain Quorvel data.",
    "Ky skedar nuk përmban të dhëna të Quorvel.",
    "هذا الملف لا يحتوي على بيانات Quorvel.",

    // The texts added after the first table.
    // 157 sAlreadyOpen
    "Quorvel is already open for this data folder.",
    "Quorvel është tashmë i hapur për këtë dosje të dhënash.",
    "Quorvel مفتوح بالفعل لمجلد البيانات هذا.",
    // 158 sOutOfMemory
    "There was not enough memory to finish this.",
    "Nuk pati memorie të mjaftueshme për ta përfunduar.",
    "لم تكن هناك ذاكرة كافية لإتمام ذلك.",
    // 159 sUnexpectedError
    "Something went wrong",
    "Diçka shkoi keq",
    "حدث خطأ ما",
    // 160 sActionNotFinished
    "The last action could not be finished. What was saved before is kept.",
    "Veprimi i fundit nuk mund të përfundohej. Ajo që u ruajt më parë mbetet.",
    "تعذّر إكمال الإجراء الأخير. ما تم حفظه من قبل محفوظ.",
    // 161 sColorAutomatic
    "Automatic (from the name)",
    "Automatike (nga emri)",
    "تلقائي (من الاسم)",
    // 162 sColorIndigo
    "Indigo",
    "Indigo",
    "نيلي",
    // 163 sColorViolet
    "Violet",
    "Vjollcë",
    "بنفسجي",
    // 164 sColorPink
    "Pink",
    "Rozë",
    "وردي",
    // 165 sColorRed
    "Red",
    "E kuqe",
    "أحمر",
    // 166 sColorOrange
    "Orange",
    "Portokalli",
    "برتقالي",
    // 167 sColorAmber
    "Amber",
    "Qelibar",
    "كهرماني",
    // 168 sColorGreen
    "Green",
    "E gjelbër",
    "أخضر",
    // 169 sColorTeal
    "Teal",
    "Bruz",
    "فيروزي",
    // 170 sColorSky
    "Sky blue",
    "Blu e çelët",
    "أزرق سماوي",
    // 171 sColorBlue
    "Blue",
    "Blu",
    "أزرق",
    // 172 sColorGrey
    "Grey",
    "Gri",
    "رمادي",
    // 173 sHighContrast
    "High contrast",
    "Kontrast i lartë",
    "تباين عالٍ",
    // 174 sHighContrastHint
    "Stronger colours for text and borders",
    "Ngjyra më të forta për tekstin dhe kufijtë",
    "ألوان أقوى للنصوص والحدود",
    // 175 sDescriptionKept
    "Too long to edit here. It is kept whole when you save.",
    "Shumë e gjatë për t'u ndryshuar këtu. Ruhet e plotë kur ruani.",
    "أطول من أن يُعدَّل هنا. يُحفظ كاملاً عند الحفظ.",
    // 176 sSearchIncomesHint
    "Search incomes",
    "Kërko të ardhura",
    "ابحث في الدخل",
    // 177 sMonthsShort
    "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec",
    "Jan,Shk,Mar,Pri,Maj,Qer,Korr,Gush,Sht,Tet,Nën,Dhj",
    "يناير,فبراير,مارس,أبريل,مايو,يونيو,يوليو,أغسطس,سبتمبر,أكتوبر,نوفمبر,ديسمبر",
    // 178 sOtherCategories
    "Other categories",
    "Kategori të tjera",
    "فئات أخرى",
    // 179 sInsightsThisMonth
    "this month",
    "këtë muaj",
    "هذا الشهر",
    // 180 sInsightsThisYear
    "this year",
    "këtë vit",
    "هذا العام",
    // 181 sInsightsInPeriod
    "in %s",
    "në %s",
    "في %s",
    // 182 sInsightsOverAllTime
    "over all time",
    "gjatë gjithë kohës",
    "على مدى كل الفترات",
    // 183 sInsightsSameDaysOf
    "the same days of %s",
    "të njëjtat ditë në %s",
    "الأيام نفسها من %s",
    // 184 sInsightsMoreThan
    "%d%% more than %s (%s)",
    "%d%% më shumë se %s (%s)",
    "أكثر بنسبة %d%% من %s (%s)",
    // 185 sInsightsLessThan
    "%d%% less than %s (%s)",
    "%d%% më pak se %s (%s)",
    "أقل بنسبة %d%% من %s (%s)",
    // 186 sInsightsSameAs
    "about the same as %s (%s)",
    "afërsisht sa %s (%s)",
    "تقريباً مثل %s (%s)",
    // 187 sInsightsNothingIn
    "nothing in %s to compare with",
    "asgjë në %s për t'u krahasuar",
    "لا شيء في %s للمقارنة",
    // 188 sInsightsAgainst
    "against %s (%s)",
    "kundrejt %s (%s)",
    "مقابل %s (%s)",
    // 189 sPercent
    "%d%%",
    "%d%%",
    "%d%%",
    // 190 sInsightsNew
    "new",
    "e re",
    "جديد",
    // 191 sInsights
    "Insights",
    "Analiza",
    "رؤى",
    // 192 sSaveAsPng
    "Save as PNG…",
    "Ruaj si PNG…",
    "حفظ بصيغة PNG…",
    // 193 sChartSaved
    "Chart saved",
    "Grafiku u ruajt",
    "تم حفظ الرسم البياني",
    // 194 sByCategory
    "By category",
    "Sipas kategorisë",
    "حسب الفئة",
    // 195 sOverTime
    "Over time",
    "Në kohë",
    "عبر الزمن",
    // 196 sInsightsSliceName
    "%s, %s, %s",
    "%s, %s, %s",
    "%s، %s، %s",
    // 197 sInsightsBarName
    "%s, %s",
    "%s, %s",
    "%s، %s",
    // 198 sInsightsIncomeBar
    "%s, income %s, spent %s, balance %s",
    "%s, të ardhura %s, shpenzuar %s, bilanci %s",
    "%s، الدخل %s، المصروف %s، الرصيد %s",
    // 199 sChangeUp
    "up %d%% on the period before",
    "%d%% më shumë se periudha e mëparshme",
    "زيادة %d%% عن الفترة السابقة",
    // 200 sChangeDown
    "down %d%% on the period before",
    "%d%% më pak se periudha e mëparshme",
    "انخفاض %d%% عن الفترة السابقة",
    // 201 sIncomeShort
    "Income",
    "Të ardhura",
    "الدخل",
    // 202 sSpentShort
    "Spent",
    "Shpenzuar",
    "المصروف",
    // 203 sRepeat
    "Repeat",
    "Përsëritje",
    "التكرار",
    // 204 sRepeatNever
    "Never",
    "Asnjëherë",
    "بلا تكرار",
    // 205 sRepeatWeekly
    "Every week",
    "Çdo javë",
    "كل أسبوع",
    // 206 sRepeatMonthly
    "Every month",
    "Çdo muaj",
    "كل شهر",
    // 207 sRepeatYearly
    "Every year",
    "Çdo vit",
    "كل سنة",
    // 208 sEveryNWeeks
    "Every %d weeks",
    "Çdo %d javë",
    "الفاصل بالأسابيع: %d",
    // 209 sEveryNMonths
    "Every %d months",
    "Çdo %d muaj",
    "الفاصل بالأشهر: %d",
    // 210 sEveryNYears
    "Every %d years",
    "Çdo %d vjet",
    "الفاصل بالسنوات: %d",
    // 211 sOneRecurringAdded
    "1 recurring entry added",
    "U shtua 1 regjistrim i përsëritur",
    "تمت إضافة عنصر متكرر واحد",
    // 212 sNRecurringAdded
    "%d recurring entries added",
    "U shtuan %d regjistrime të përsëritura",
    "العناصر المتكررة المضافة: %d",
    // 213 sRecurring
    "Recurring",
    "Të përsëritura",
    "المتكررة",
    // 214 sRecurringEmpty
    "No recurring entries yet. Choose Repeat when you add an entry.",
    "Ende nuk ka regjistrime të përsëritura. Zgjidhni Përsëritje kur shtoni një regjistrim.",
    "لا توجد عناصر متكررة بعد. اختر التكرار عند إضافة عنصر.",
    // 215 sNextDueOn
    "Next: %s",
    "Tjetri: %s",
    "التالي: %s",
    // 216 sRecurringEnded
    "Ended",
    "Ka mbaruar",
    "انتهى",
    // 217 sRecurringPaused
    "Paused",
    "Në pushim",
    "متوقف مؤقتاً",
    // 218 sPause
    "Pause",
    "Pusho",
    "إيقاف مؤقت",
    // 219 sResume
    "Resume",
    "Rifillo",
    "استئناف",
    // 220 sEditRecurring
    "Edit recurring entry",
    "Ndrysho regjistrimin e përsëritur",
    "تعديل عنصر متكرر",
    // 221 sDeleteRecurringQ
    "Delete recurring entry?",
    "Të fshihet regjistrimi i përsëritur?",
    "حذف العنصر المتكرر؟",
    // 222 sDeleteRecurringMsg
    "\"%s\" will stop repeating. The entries it already made are kept.",
    "\"%s\" nuk do të përsëritet më. Regjistrimet që ka bërë tashmë ruhen.",
    "سيتوقف تكرار \"%s\". تبقى العناصر التي أُنشئت من قبل.",
    // 223 sRecurringDeleted
    "Recurring entry deleted",
    "Regjistrimi i përsëritur u fshi",
    "تم حذف العنصر المتكرر",
    // 224 sManyMissedQ
    "Add the missed entries?",
    "Të shtohen regjistrimet e humbura?",
    "إضافة العناصر الفائتة؟",
    // 225 sManyMissedMsg
    "\"%s\" has %d entries due since it last ran. Add them all, or skip them and go on from today?",
    "\"%s\" ka %d regjistrime të pritura që herën e fundit. T'i shtoni të gjitha, apo t'i "
    "kapërceni dhe të vazhdoni nga sot?",
    "للعنصر \"%s\" عناصر مستحقة منذ آخر مرة (%d). هل تضيفها كلها، أم تتخطاها وتتابع من اليوم؟",
    // 226 sAddAll
    "Add all",
    "Shtoji të gjitha",
    "إضافة الكل",
    // 227 sSkipMissed
    "Skip",
    "Kapërceji",
    "تخطَّها",
    // 228 sEvery
    "Every",
    "Çdo",
    "كل",
    // 229 sWeeks
    "Weeks",
    "Javë",
    "أسابيع",
    // 230 sMonths
    "Months",
    "Muaj",
    "أشهر",
    // 231 sYears
    "Years",
    "Vite",
    "سنوات",
    // 232 sStarts
    "Starts",
    "Fillon",
    "يبدأ",
    // 233 sErrInterval
    "Enter a number from %d to %d.",
    "Shkruani një numër nga %d deri në %d.",
    "أدخل عدداً من %d إلى %d.",
    // 234 sMonthlyBudget
    "Monthly budget",
    "Buxheti mujor",
    "الميزانية الشهرية",
    // 235 sTotalMonthlyBudget
    "Total monthly budget",
    "Buxheti mujor total",
    "الميزانية الشهرية الإجمالية",
    // 236 sNoBudget
    "No budget",
    "Pa buxhet",
    "بلا ميزانية",
    // 237 sBudgetSpentOf: what was spent, then the budget
    "%s of %s",
    "%s nga %s",
    "%s من %s",
    // 238 sBudgetLeft: the budget, then what is left of it
    "of %s \u00B7 %s left",
    "nga %s \u00B7 mbeten %s",
    "من %s \u00B7 المتبقي %s",
    // 239 sBudgetOver: the budget, then how far it is exceeded
    "of %s \u00B7 %s over",
    "nga %s \u00B7 %s mbi buxhetin",
    "من %s \u00B7 تجاوز بمقدار %s",
    // 240 sImportStatement
    "Import bank statement",
    "Importo pasqyrë bankare",
    "استيراد كشف حساب بنكي",
    // 241 sStatementFiles
    "Bank statements",
    "Pasqyra bankare",
    "كشوف الحساب البنكية",
    // 242 sStatementFailed
    "The statement could not be read",
    "Pasqyra nuk mund të lexohej",
    "تعذّرت قراءة الكشف",
    // 243 sStmtFoundCsv
    "CSV · %s · fields split by %s · decimal mark %s · dates %s",
    "CSV · %s · fushat ndahen me %s · shenja dhjetore %s · datat %s",
    "CSV · %s · الحقول مفصولة بـ %s · الفاصلة العشرية %s · التواريخ %s",
    // 244 sStmtFoundQif
    "QIF · dates %s",
    "QIF · datat %s",
    "QIF · التواريخ %s",
    // 245 sStmtFoundOfx
    "OFX statement",
    "Pasqyrë OFX",
    "كشف OFX",
    // 246 sStmtAmbiguousDates
    "Every day is 12 or less, so 04/05 could be either: dates are read as %s, which puts the rows "
    "in order.",
    "Çdo ditë është 12 ose më pak, ndaj 04/05 mund të jetë gjithsesi: datat lexohen si %s, që i "
    "rendit rreshtat.",
    "كل الأيام 12 أو أقل، فقد يعني 04/05 أيّاً منهما: تُقرأ التواريخ بصيغة %s التي ترتّب الصفوف.",
    // 247 sStmtSplitsNote
    "%d transactions were split; each is imported whole, as its total.",
    "%d transaksione ishin të ndara; secili importohet i plotë, me shumën totale.",
    "%d من المعاملات مقسّمة؛ تُستورد كل منها كاملةً بمجموعها.",
    // 248 sStmtDateColumn
    "Date",
    "Data",
    "التاريخ",
    // 249 sStmtAmountColumn
    "Amount",
    "Shuma",
    "المبلغ",
    // 250 sStmtDebitColumn
    "Debit",
    "Debi",
    "مدين",
    // 251 sStmtCreditColumn
    "Credit",
    "Kredi",
    "دائن",
    // 252 sStmtSignColumn
    "Debit/credit mark",
    "Shenja debi/kredi",
    "علامة مدين/دائن",
    // 253 sStmtDescriptionColumn
    "Description",
    "Përshkrimi",
    "الوصف",
    // 254 sStmtAlsoColumn
    "Also",
    "Edhe",
    "وأيضاً",
    // 255 sStmtNone
    "None",
    "Asnjë",
    "لا شيء",
    // 256 sStmtModeSigned
    "Minus is an expense",
    "Minus është shpenzim",
    "السالب مصروف",
    // 257 sStmtModeSign
    "Mark column",
    "Kolonë shenjash",
    "عمود العلامات",
    // 258 sStmtModeDebitCredit
    "Debit and credit",
    "Debi dhe kredi",
    "مدين ودائن",
    // 259 sStmtCounts
    "%d to import · %d duplicates skipped · %d unreadable",
    "%d për import · %d dublikata kapërcehen · %d të palexueshme",
    "للاستيراد: %d · مكررات متروكة: %d · غير مقروءة: %d",
    // 260 sStmtDuplicate
    "Duplicate",
    "Dublikatë",
    "مكرر",
    // 261 sStmtCategory
    "Category",
    "Kategoria",
    "الفئة",
    // 262 sStmtRememberRule
    "Remember: “%s” → %s",
    "Mbaj mend: “%s” → %s",
    "تذكّر: «%s» ← %s",
    // 263 sStmtRules
    "Rules",
    "Rregullat",
    "القواعد",
    // 264 sStmtRulesTitle
    "Category rules",
    "Rregullat e kategorive",
    "قواعد الفئات",
    // 265 sStmtRulesEmpty
    "No rules yet. Change a row's category while importing to teach one.",
    "Ende pa rregulla. Ndryshoni kategorinë e një rreshti gjatë importit për të mësuar një.",
    "لا قواعد بعد. غيّر فئة صف أثناء الاستيراد لتعليم قاعدة.",
    // 266 sStmtRuleRow
    "Contains “%s” → %s",
    "Përmban “%s” → %s",
    "يحتوي «%s» ← %s",
    // 267 sStmtImportDone
    "Statement imported",
    "Pasqyra u importua",
    "تم استيراد الكشف",
    // 268 sStmtImportDoneMsg
    "%d entries imported, %d duplicates skipped, %d unreadable rows.",
    "%d regjistrime u importuan, %d dublikata u kapërcyen, %d rreshta të palexueshëm.",
    "استُورد %d من القيود، وتُرك %d من المكررات، و%d من الصفوف غير مقروءة.",
    // 269 sStmtNothing
    "Nothing to import: tick rows or check the columns.",
    "Asgjë për import: shënoni rreshta ose kontrolloni kolonat.",
    "لا شيء للاستيراد: حدّد صفوفاً أو راجع الأعمدة.",
    // 270 sRowShort
    "Too few fields",
    "Shumë pak fusha",
    "حقول أقل من اللازم",
    // 271 sRowBadDate
    "No date",
    "Pa datë",
    "بلا تاريخ",
    // 272 sRowBadAmount
    "Amount unreadable",
    "Shuma e palexueshme",
    "مبلغ غير مقروء",
    // 273 sRowNoAmount
    "No amount",
    "Pa shumë",
    "بلا مبلغ",
    // 274 sRowBothAmounts
    "Both debit and credit",
    "Edhe debi edhe kredi",
    "مدين ودائن معاً",
    // 275 sRowZeroAmount
    "Amount is zero",
    "Shuma është zero",
    "المبلغ صفر",
    // 276 sRowUnknownSign
    "Unknown debit/credit mark",
    "Shenjë debi/kredi e panjohur",
    "علامة مدين/دائن مجهولة",
    // 277 sStmtRowsName
    "Rows to import",
    "Rreshtat për import",
    "الصفوف المراد استيرادها",
    // 278 sStmtRowsHint
    "Up and Down move, Space ticks a duplicate, C changes the category",
    "Lart e Poshtë lëvizin, Hapësira shënon një dublikatë, C ndryshon kategorinë",
    "الأعلى والأسفل للتنقل، المسافة لتحديد مكرر، C لتغيير الفئة",
    // 279 sStmtDeleteRule
    "Delete rule",
    "Fshi rregullin",
    "حذف القاعدة",
    // 280 sStmtChangeCategory
    "Change category",
    "Ndrysho kategorinë",
    "تغيير الفئة",
    // 281 sStmtTickRow
    "Tick or untick",
    "Shëno ose hiq shënimin",
    "تحديد أو إلغاء التحديد",
};

// This build-time check requires exactly one entry for every identifier in every language. The
// build fails if a TStr value is added without its texts, if one translation is left out, or if a
// missing comma merges two neighbouring literals into one entry. It checks only the count. A group
// in the wrong place, or two languages swapped inside a group, still compiles and shows the wrong
// text.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == kStrCount * kLanguageCount);

} // namespace

// Looks up a text by indexing the constant table directly. It keeps no state, allocates nothing
// and copies nothing. The returned pointer refers to a string literal, which has static storage
// duration, so it stays valid for the whole program and must never be freed or written through.
// Many entries are printf-style formats with %d or %s conversions, and the caller must supply
// matching arguments.
const char* StringTableText(TStr id, TLanguage language) {
    // Rejects identifiers and languages outside their ranges, such as -1 or kStrCount itself,
    // before they are used as an index. An out-of-range value gets an empty string rather than a
    // null pointer, so the result can always be handed on without a null check. The caller sees a
    // blank text instead of reading outside the array.
    if (id < 0 || id >= kStrCount || language < 0 || language >= kLanguageCount)
        return "";
    // After the check above, id is at most kStrCount - 1 and language is at most kLanguageCount -
    // 1. The largest index is therefore (kStrCount - 1) * kLanguageCount + kLanguageCount - 1,
    // which is one less than the array size fixed by the static_assert. With groups of three
    // entries, id 2 and language 1 give 2 * 3 + 1 = 7, the second text of group 2, "Ruaj".
    return kTexts[id * kLanguageCount + language];
}
