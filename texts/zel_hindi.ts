<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../form/mainwindow.ui" line="6"/>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="27"/>
        <source>LSVW</source>
        <translation>LSVW</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="33"/>
        <location filename="../form/mainwindow.ui" line="6750"/>
        <source>BPCS</source>
        <translation>BPCS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="39"/>
        <source>BPFA</source>
        <translation>BPFA</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="45"/>
        <source>LSDJ</source>
        <translation>LSDJ</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="51"/>
        <source>LSFI</source>
        <translation>LSFI</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="57"/>
        <source>BPPB</source>
        <translation>BPPB</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="63"/>
        <location filename="../form/mainwindow.ui" line="6743"/>
        <source>LSP</source>
        <translation>LSP</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="80"/>
        <source>BP DEMAND</source>
        <translation>BP मांग</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="111"/>
        <location filename="../form/mainwindow.ui" line="131"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kg/cm&lt;span style=&quot; vertical-align:super;&quot;&gt;2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kg/cm&lt;span style=&quot; vertical-align:super;&quot;&gt;2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="125"/>
        <location filename="../form/mainwindow.ui" line="6853"/>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="198"/>
        <location filename="../form/mainwindow.ui" line="5120"/>
        <location filename="../form/mainwindow.ui" line="6623"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="206"/>
        <location filename="../form/mainwindow.ui" line="257"/>
        <location filename="../form/mainwindow.ui" line="393"/>
        <location filename="../form/mainwindow.ui" line="5350"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="249"/>
        <location filename="../form/mainwindow.ui" line="1998"/>
        <location filename="../form/mainwindow.ui" line="5129"/>
        <location filename="../form/mainwindow.ui" line="5263"/>
        <location filename="../form/mainwindow.ui" line="6609"/>
        <location filename="../form/mainwindow.ui" line="7278"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="298"/>
        <location filename="../form/mainwindow.ui" line="2824"/>
        <source>MENU</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="306"/>
        <source>PROCESS INFO</source>
        <translation>प्रक्रिया सूचना</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="314"/>
        <location filename="../form/mainwindow.ui" line="2714"/>
        <source>HOME</source>
        <translation>होम</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="329"/>
        <source>MAINTENANCE</source>
        <translation>रखरखाव</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="350"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kV&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kV&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="356"/>
        <source>UPRIM</source>
        <translation>UPRIM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="373"/>
        <source>VBAT</source>
        <translation>VBAT</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="399"/>
        <source>TE/BE(kN)</source>
        <translation>TE/BE(kN)</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="420"/>
        <source>SLG1</source>
        <translation>SLG1</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="427"/>
        <location filename="../form/mainwindow.ui" line="7413"/>
        <source>SLG2</source>
        <translation>SLG2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="493"/>
        <location filename="../form/mainwindow.ui" line="648"/>
        <location filename="../form/mainwindow.ui" line="2026"/>
        <location filename="../form/mainwindow.ui" line="6169"/>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="562"/>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="571"/>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="579"/>
        <source>DIAGNOSIS RECORDS</source>
        <translation>निदान रिकॉर्ड</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="656"/>
        <source>Signal Name</source>
        <translation>सिग्नल का नाम</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="674"/>
        <source>Symptoms</source>
        <translation>लक्षण</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="683"/>
        <source>Cause</source>
        <translation>कारण</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="692"/>
        <source>Advice</source>
        <translation>सलाह</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="707"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Signal Name&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;सिग्नल का नाम&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="716"/>
        <source>DIAGNOSIS DETAILS</source>
        <translation>निदान विवरण</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="731"/>
        <source>Node Information</source>
        <translation>नोड सूचना</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="740"/>
        <source>Simulation Mode</source>
        <translation>सिमुलेशन मोड</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="749"/>
        <source>Motor Temperatures</source>
        <translation>मोटर तापमान</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="758"/>
        <source>Software Version</source>
        <translation>सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="767"/>
        <source>Inching Mode</source>
        <translation>इंचिंग मोड</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="776"/>
        <location filename="../form/mainwindow.ui" line="794"/>
        <location filename="../form/mainwindow.ui" line="863"/>
        <source>Set Date/Time</source>
        <translation>दिनांक/समय सेट करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="785"/>
        <source>Energy Consumption</source>
        <translation>ऊर्जा खपत</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="872"/>
        <source>Get Date/Time</source>
        <translation>दिनांक/समय देखें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1037"/>
        <location filename="../form/mainwindow.ui" line="1045"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1053"/>
        <location filename="../form/mainwindow.ui" line="1061"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1077"/>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1086"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1095"/>
        <source>MVB Variables</source>
        <translation>MVB वेरिएबल</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1104"/>
        <source>MVB Telegram</source>
        <translation>MVB टेलीग्राम</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1113"/>
        <source>Loco</source>
        <translation>लोको</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1122"/>
        <source>DDU Display</source>
        <translation>DDU डिस्प्ले</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1131"/>
        <source>MVB Freshness</source>
        <translation>MVB फ्रेशनेस</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1140"/>
        <source>DDU Configure</source>
        <translation>DDU कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1369"/>
        <source>Reset
Max</source>
        <translation>अधिकतम
रीसेट</translation>
    </message>
    <message>
        <source>MVB PROCESS VARIABLES</source>
        <translation>MVB प्रक्रिया चर</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>चयन</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>टेलीग्राम</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>FILTER TELEGRAM</source>
        <translation>टेलीग्राम फ़िल्टर</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>चयन</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1378"/>
        <source>MVB FRESHNESS</source>
        <translation>MVB फ्रेशनेस</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1407"/>
        <source>Load File</source>
        <translation>फ़ाइल लोड करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1416"/>
        <location filename="../form/mainwindow.ui" line="7041"/>
        <source>Clear
Selection</source>
        <translation>चयन हटाएँ</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1426"/>
        <source>Save File</source>
        <translation>फ़ाइल सेव करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1435"/>
        <source>Display</source>
        <translation>डिस्प्ले</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1449"/>
        <source>Selected:</source>
        <translation>चयनित:</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1469"/>
        <location filename="../form/mainwindow.ui" line="5174"/>
        <location filename="../form/mainwindow.ui" line="7194"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1478"/>
        <location filename="../form/mainwindow.ui" line="5183"/>
        <location filename="../form/mainwindow.ui" line="7239"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1487"/>
        <location filename="../form/mainwindow.ui" line="5201"/>
        <location filename="../form/mainwindow.ui" line="7199"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1496"/>
        <location filename="../form/mainwindow.ui" line="5192"/>
        <location filename="../form/mainwindow.ui" line="7244"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1505"/>
        <location filename="../form/mainwindow.ui" line="5210"/>
        <location filename="../form/mainwindow.ui" line="7204"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1514"/>
        <location filename="../form/mainwindow.ui" line="5219"/>
        <location filename="../form/mainwindow.ui" line="7209"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1523"/>
        <location filename="../form/mainwindow.ui" line="1555"/>
        <location filename="../form/mainwindow.ui" line="4007"/>
        <location filename="../form/mainwindow.ui" line="4241"/>
        <location filename="../form/mainwindow.ui" line="4444"/>
        <location filename="../form/mainwindow.ui" line="4584"/>
        <location filename="../form/mainwindow.ui" line="4799"/>
        <location filename="../form/mainwindow.ui" line="7060"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1546"/>
        <location filename="../form/mainwindow.ui" line="7051"/>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1564"/>
        <source>FILTER PROCESSOR</source>
        <translation>प्रोसेसर फ़िल्टर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1903"/>
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1961"/>
        <source>Telegram Filter</source>
        <translation>टेलीग्राम फ़िल्टर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1971"/>
        <source>Processor Filter</source>
        <translation>प्रोसेसर फ़िल्टर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1980"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Filter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;फ़िल्टर&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1990"/>
        <source>Signal Search</source>
        <translation>सिग्नल खोज</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2017"/>
        <source>MVB SELECTED PROCESS VARIABLES</source>
        <translation>MVB चयनित प्रोसेस वेरिएबल</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2096"/>
        <location filename="../form/mainwindow.ui" line="2104"/>
        <location filename="../form/mainwindow.ui" line="2112"/>
        <location filename="../form/mainwindow.ui" line="2120"/>
        <location filename="../form/mainwindow.ui" line="2128"/>
        <location filename="../form/mainwindow.ui" line="2136"/>
        <location filename="../form/mainwindow.ui" line="2144"/>
        <location filename="../form/mainwindow.ui" line="2152"/>
        <location filename="../form/mainwindow.ui" line="2254"/>
        <location filename="../form/mainwindow.ui" line="2271"/>
        <location filename="../form/mainwindow.ui" line="2275"/>
        <location filename="../form/mainwindow.ui" line="2633"/>
        <location filename="../form/mainwindow.ui" line="5297"/>
        <location filename="../form/mainwindow.ui" line="6047"/>
        <location filename="../form/mainwindow.ui" line="6160"/>
        <location filename="../form/mainwindow.ui" line="7131"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2165"/>
        <source>Binary</source>
        <translation>बाइनरी</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2173"/>
        <source>Word</source>
        <translation>वर्ड</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2181"/>
        <source>Byte</source>
        <translation>बाइट</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2189"/>
        <source>MVB TELEGRAM</source>
        <translation>MVB टेलीग्राम</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2258"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; color:#ffffff;&quot;&gt;DDU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; color:#ffffff;&quot;&gt;DDU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2263"/>
        <location filename="../form/mainwindow.ui" line="2526"/>
        <location filename="../form/mainwindow.ui" line="2550"/>
        <location filename="../form/mainwindow.ui" line="2557"/>
        <location filename="../form/mainwindow.ui" line="2564"/>
        <location filename="../form/mainwindow.ui" line="2571"/>
        <location filename="../form/mainwindow.ui" line="2578"/>
        <location filename="../form/mainwindow.ui" line="2585"/>
        <location filename="../form/mainwindow.ui" line="2645"/>
        <location filename="../form/mainwindow.ui" line="2652"/>
        <location filename="../form/mainwindow.ui" line="2659"/>
        <location filename="../form/mainwindow.ui" line="2666"/>
        <location filename="../form/mainwindow.ui" line="2721"/>
        <location filename="../form/mainwindow.ui" line="2728"/>
        <location filename="../form/mainwindow.ui" line="2735"/>
        <location filename="../form/mainwindow.ui" line="2742"/>
        <location filename="../form/mainwindow.ui" line="4881"/>
        <location filename="../form/mainwindow.ui" line="5586"/>
        <location filename="../form/mainwindow.ui" line="5593"/>
        <location filename="../form/mainwindow.ui" line="6147"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2267"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Demo/Simulation mode&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;डेमो/सिमुलेशन मोड&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2284"/>
        <source>Restart</source>
        <translation>पुनः आरंभ करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2293"/>
        <source>Exit Application</source>
        <translation>प्रोग्राम बंद करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2302"/>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2311"/>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2337"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU DISPLAY&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU डिस्प्ले&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2383"/>
        <location filename="../form/mainwindow.ui" line="6178"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2391"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:22pt;&quot;&gt;File Not Found&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:22pt;&quot;&gt;फ़ाइल नहीं मिली&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2543"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2693"/>
        <source>ENTER</source>
        <translation>एंटर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2702"/>
        <source>CLR</source>
        <translation>CLR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2749"/>
        <location filename="../form/mainwindow.ui" line="7426"/>
        <location filename="../form/mainwindow.ui" line="7432"/>
        <location filename="../form/mainwindow.ui" line="7438"/>
        <location filename="../form/mainwindow.ui" line="7444"/>
        <location filename="../form/mainwindow.ui" line="7450"/>
        <location filename="../form/mainwindow.ui" line="7456"/>
        <location filename="../form/mainwindow.ui" line="7462"/>
        <location filename="../form/mainwindow.ui" line="7468"/>
        <location filename="../form/mainwindow.ui" line="7474"/>
        <location filename="../form/mainwindow.ui" line="7480"/>
        <source>O/C PRIMARY</source>
        <translation>O/C प्राइमरी</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2755"/>
        <source>E/F POWER</source>
        <translation>E/F पावर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2761"/>
        <source>E/F AUXILIARY</source>
        <translation>E/F सहायक</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2767"/>
        <source>E/F CONTROL</source>
        <translation>E/F कंट्रोल</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2773"/>
        <location filename="../form/mainwindow.ui" line="6301"/>
        <source>POWER</source>
        <translation>पावर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2779"/>
        <source>FREQ</source>
        <translation>आवृत्ति</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2807"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kW&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kW&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2813"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2847"/>
        <location filename="../form/mainwindow.ui" line="7294"/>
        <source>DIAGNOSIS</source>
        <translation>निदान</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2855"/>
        <source>FUTURE</source>
        <translation>भविष्य</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2863"/>
        <source>LANGUAGE</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2871"/>
        <source>DRIVER DETAILS</source>
        <translation>चालक विवरण</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2887"/>
        <source>SUB-SYS STATUS</source>
        <translation>उप-प्रणाली स्थिति</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2895"/>
        <source>TEMPERATURES</source>
        <translation>तापमान</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2905"/>
        <source>AUX CONV</source>
        <translation>सहायक कन्वर्टर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2913"/>
        <source>ENERGY MONITORING</source>
        <translation>ऊर्जा निगरानी</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2921"/>
        <source>TRACTION CONV</source>
        <translation>ट्रैक्शन कन्वर्टर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2929"/>
        <source>HV CIRCUIT</source>
        <translation>HV सर्किट</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2937"/>
        <source>TRACTION MOTOR</source>
        <translation>ट्रैक्शन मोटर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2945"/>
        <source>PRESSURES</source>
        <translation>दबाव</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2953"/>
        <source>AUX SYSTEM</source>
        <translation>सहायक प्रणाली</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2961"/>
        <source>BRAKING SYSTEM</source>
        <translation>ब्रेक प्रणाली</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2993"/>
        <source>HIGH VOLTAGE CIRCUIT</source>
        <translation>हाई वोल्टेज सर्किट</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3121"/>
        <source>hin</source>
        <translation>हिंदी</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3126"/>
        <source>eng</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3153"/>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3201"/>
        <location filename="../form/mainwindow.ui" line="3226"/>
        <location filename="../form/mainwindow.ui" line="3251"/>
        <location filename="../form/mainwindow.ui" line="3276"/>
        <location filename="../form/mainwindow.ui" line="3301"/>
        <location filename="../form/mainwindow.ui" line="3326"/>
        <location filename="../form/mainwindow.ui" line="3351"/>
        <location filename="../form/mainwindow.ui" line="3376"/>
        <location filename="../form/mainwindow.ui" line="3401"/>
        <location filename="../form/mainwindow.ui" line="3426"/>
        <location filename="../form/mainwindow.ui" line="3451"/>
        <location filename="../form/mainwindow.ui" line="3476"/>
        <location filename="../form/mainwindow.ui" line="3501"/>
        <location filename="../form/mainwindow.ui" line="3526"/>
        <location filename="../form/mainwindow.ui" line="3551"/>
        <location filename="../form/mainwindow.ui" line="3576"/>
        <location filename="../form/mainwindow.ui" line="3602"/>
        <location filename="../form/mainwindow.ui" line="3628"/>
        <location filename="../form/mainwindow.ui" line="3653"/>
        <location filename="../form/mainwindow.ui" line="3678"/>
        <location filename="../form/mainwindow.ui" line="3703"/>
        <source>RadioButton</source>
        <translation>RadioButton</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3712"/>
        <location filename="../form/mainwindow.ui" line="7234"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3744"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Date/Time&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;दिनांक/समय&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3748"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Error&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;त्रुटि&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3752"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Message&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;संदेश&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3756"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Exception&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;अपवाद&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3760"/>
        <location filename="../form/mainwindow.ui" line="4744"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stacktrace&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;स्टैक ट्रेस&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3764"/>
        <location filename="../form/mainwindow.ui" line="4728"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU Configure&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU कॉन्फ़िगरेशन&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3790"/>
        <source>VCU</source>
        <translation>VCU</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3795"/>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3800"/>
        <location filename="../form/mainwindow.ui" line="4724"/>
        <location filename="../form/mainwindow.ui" line="4749"/>
        <source>BUR</source>
        <translation>BUR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3828"/>
        <location filename="../form/mainwindow.ui" line="4062"/>
        <location filename="../form/mainwindow.ui" line="4299"/>
        <source>Company10</source>
        <translation>Company10</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3845"/>
        <location filename="../form/mainwindow.ui" line="4079"/>
        <location filename="../form/mainwindow.ui" line="4316"/>
        <source>CG</source>
        <translation>CG</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3862"/>
        <location filename="../form/mainwindow.ui" line="4096"/>
        <location filename="../form/mainwindow.ui" line="4333"/>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3879"/>
        <location filename="../form/mainwindow.ui" line="4113"/>
        <location filename="../form/mainwindow.ui" line="4350"/>
        <source>BHEL</source>
        <translation>BHEL</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3896"/>
        <location filename="../form/mainwindow.ui" line="4130"/>
        <location filename="../form/mainwindow.ui" line="4367"/>
        <source>MOX</source>
        <translation>MOX</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3913"/>
        <location filename="../form/mainwindow.ui" line="4147"/>
        <location filename="../form/mainwindow.ui" line="4384"/>
        <source>ZEL</source>
        <translation>ZEL</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3930"/>
        <location filename="../form/mainwindow.ui" line="4164"/>
        <location filename="../form/mainwindow.ui" line="4479"/>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3947"/>
        <source>C-DAC</source>
        <translation>C-DAC</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3964"/>
        <location filename="../form/mainwindow.ui" line="4198"/>
        <location filename="../form/mainwindow.ui" line="4401"/>
        <source>Company9</source>
        <translation>Company9</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3981"/>
        <location filename="../form/mainwindow.ui" line="4215"/>
        <location filename="../form/mainwindow.ui" line="4418"/>
        <source>Company7</source>
        <translation>Company7</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3998"/>
        <location filename="../form/mainwindow.ui" line="4232"/>
        <location filename="../form/mainwindow.ui" line="4435"/>
        <source>Company8</source>
        <translation>Company8</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4016"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VCU Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VCU निर्माता&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4025"/>
        <location filename="../form/mainwindow.ui" line="4259"/>
        <location filename="../form/mainwindow.ui" line="4462"/>
        <location filename="../form/mainwindow.ui" line="4602"/>
        <location filename="../form/mainwindow.ui" line="5255"/>
        <source>Submit</source>
        <translation>सबमिट करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4181"/>
        <location filename="../form/mainwindow.ui" line="4496"/>
        <source>Company6</source>
        <translation>Company6</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4250"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SR Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SR निर्माता&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4276"/>
        <location filename="../form/mainwindow.ui" line="4513"/>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4453"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;BUR Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;BUR निर्माता&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4519"/>
        <source>CAB</source>
        <translation>कैब</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4541"/>
        <source>Cab1</source>
        <translation>कैब 1</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4558"/>
        <source>Cab2</source>
        <translation>कैब 2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4575"/>
        <source>No Cab</source>
        <translation>कोई कैब नहीं</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4593"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cab Selection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;कैब चयन&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4611"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DDU Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DDU स्क्रीन&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4628"/>
        <source>RMS With Pixy</source>
        <translation>RMS, Pixy सहित</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4645"/>
        <source>DDU</source>
        <translation>DDU</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4662"/>
        <source>RMS Without Pixy</source>
        <translation>RMS, Pixy रहित</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4671"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;MVB Selection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;MVB चयन&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4688"/>
        <source>EMD</source>
        <translation>EMD</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4705"/>
        <source>ESD</source>
        <translation>ESD</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4763"/>
        <location filename="../form/mainwindow.ui" line="4808"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SOFTWARE UPDATE&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सॉफ़्टवेयर अपडेट&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4772"/>
        <source>File Transfer</source>
        <translation>फ़ाइल ट्रांसफ़र</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4781"/>
        <source>Pendrive</source>
        <translation>पेनड्राइव</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4790"/>
        <source>Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4817"/>
        <source>SD Card Check</source>
        <translation>SD कार्ड जाँच</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4857"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4874"/>
        <source>IPRIM</source>
        <translation>IPRIM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4888"/>
        <location filename="../form/mainwindow.ui" line="6485"/>
        <source>PANTO</source>
        <translation>पैंटो</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4894"/>
        <location filename="../form/mainwindow.ui" line="6501"/>
        <source>VCB</source>
        <translation>VCB</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4901"/>
        <location filename="../form/mainwindow.ui" line="6947"/>
        <source>LOCO</source>
        <translation>लोको</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4908"/>
        <location filename="../form/mainwindow.ui" line="6954"/>
        <source>AUTO</source>
        <translation>ऑटो</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4922"/>
        <location filename="../form/mainwindow.ui" line="6708"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4931"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4940"/>
        <location filename="../form/mainwindow.ui" line="7229"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4949"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4958"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4967"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4976"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4985"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4994"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5003"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5012"/>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5021"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5030"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5039"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5048"/>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5057"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5066"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5075"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5084"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5093"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5102"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5111"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5138"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5147"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5156"/>
        <source>Clear</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5165"/>
        <location filename="../form/mainwindow.ui" line="7249"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5228"/>
        <location filename="../form/mainwindow.ui" line="7214"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5237"/>
        <location filename="../form/mainwindow.ui" line="7219"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5246"/>
        <location filename="../form/mainwindow.ui" line="7224"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5272"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5281"/>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5290"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5306"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5315"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5324"/>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5333"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5357"/>
        <source>EMG</source>
        <translation>EMG</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5374"/>
        <location filename="../form/mainwindow.ui" line="5520"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5382"/>
        <location filename="../form/mainwindow.ui" line="5397"/>
        <location filename="../form/mainwindow.ui" line="5405"/>
        <location filename="../form/mainwindow.ui" line="5427"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0mA&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0mA&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5389"/>
        <location filename="../form/mainwindow.ui" line="5535"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5412"/>
        <location filename="../form/mainwindow.ui" line="5558"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5419"/>
        <location filename="../form/mainwindow.ui" line="5565"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5440"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5447"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;STS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;STS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5454"/>
        <location filename="../form/mainwindow.ui" line="5600"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5461"/>
        <location filename="../form/mainwindow.ui" line="5607"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5468"/>
        <location filename="../form/mainwindow.ui" line="5614"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5475"/>
        <location filename="../form/mainwindow.ui" line="5621"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5483"/>
        <location filename="../form/mainwindow.ui" line="5491"/>
        <location filename="../form/mainwindow.ui" line="5499"/>
        <location filename="../form/mainwindow.ui" line="5507"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5528"/>
        <location filename="../form/mainwindow.ui" line="5543"/>
        <location filename="../form/mainwindow.ui" line="5551"/>
        <location filename="../form/mainwindow.ui" line="5573"/>
        <location filename="../form/mainwindow.ui" line="5629"/>
        <location filename="../form/mainwindow.ui" line="5637"/>
        <location filename="../form/mainwindow.ui" line="5645"/>
        <location filename="../form/mainwindow.ui" line="5653"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;????&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;????&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5666"/>
        <location filename="../form/mainwindow.ui" line="5710"/>
        <location filename="../form/mainwindow.ui" line="5908"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;LifeSign&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;लाइफ़ साइन&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5689"/>
        <location filename="../form/mainwindow.ui" line="5733"/>
        <location filename="../form/mainwindow.ui" line="5937"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Active&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सक्रिय&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5749"/>
        <source>Source A</source>
        <translation>स्रोत A</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5756"/>
        <source>Source B</source>
        <translation>स्रोत B</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5768"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Output&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;आउटपुट&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5775"/>
        <location filename="../form/mainwindow.ui" line="5795"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Signals&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सिग्नल&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5788"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Input&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;इनपुट&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5980"/>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5989"/>
        <source>cancel </source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5998"/>
        <source>Rewrite</source>
        <translation>फिर से लिखें</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6007"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FILTER SIGNAL NAME&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सिग्नल नाम फ़िल्टर&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6031"/>
        <source>Driver Advice</source>
        <translation>चालक सलाह</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6070"/>
        <source>Enter</source>
        <translation>एंटर</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6139"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;right&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;right&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6154"/>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6272"/>
        <source>PRIMARY</source>
        <translation>प्राइमरी</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6279"/>
        <source>O/C</source>
        <translation>O/C</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6294"/>
        <location filename="../form/mainwindow.ui" line="6323"/>
        <location filename="../form/mainwindow.ui" line="6338"/>
        <source>E/F</source>
        <translation>E/F</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6316"/>
        <source>AUXILIARY</source>
        <translation>सहायक</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6345"/>
        <source>CONTROL</source>
        <translation>कंट्रोल</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6360"/>
        <source>ALG2 :</source>
        <translation>ALG2 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6367"/>
        <source>ALG1 :</source>
        <translation>ALG1 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6374"/>
        <source>SLG2 :</source>
        <translation>SLG2 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6381"/>
        <source>SLG1 :</source>
        <translation>SLG1 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6388"/>
        <source>FLG1 :</source>
        <translation>FLG1 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6395"/>
        <source>FLG2 :</source>
        <translation>FLG2 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6515"/>
        <source>FREQ     Hz</source>
        <translation>आवृत्ति  Hz</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6529"/>
        <source>INPUT   kW</source>
        <translation>इनपुट  kW</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6602"/>
        <source>TE/BE</source>
        <translation>TE/BE</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6630"/>
        <source>kN</source>
        <translation>kN</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6658"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;span style=&quot; vertical-align:sub;&quot;&gt;CAT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;span style=&quot; vertical-align:sub;&quot;&gt;CAT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6665"/>
        <source>kV</source>
        <translation>kV</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6694"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I&lt;span style=&quot; vertical-align:sub;&quot;&gt;PRI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I&lt;span style=&quot; vertical-align:sub;&quot;&gt;PRI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6772"/>
        <source>BATTERY</source>
        <translation>बैटरी</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6786"/>
        <source>Volts</source>
        <translation>वोल्ट</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6809"/>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6831"/>
        <location filename="../form/mainwindow.ui" line="6867"/>
        <source>kg/cm2</source>
        <translation>kg/cm2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6838"/>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6961"/>
        <source>PARKING</source>
        <translation>पार्किंग</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6968"/>
        <source>EMERGENCY</source>
        <translation>आपात</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6975"/>
        <source>ANTISPIN</source>
        <translation>एंटीस्पिन</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6982"/>
        <source>VIGILANCE</source>
        <translation>सतर्कता</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="7069"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FILTER TELEGRAM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;टेलीग्राम फ़िल्टर&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="7122"/>
        <source>ALL</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>SLV</source>
        <translation>SLV</translation>
    </message>
    <message>
        <source>O/C P</source>
        <translation>O/C P</translation>
    </message>
    <message>
        <source>E/F A</source>
        <translation>E/F A</translation>
    </message>
    <message>
        <source>E/F P</source>
        <translation>E/F P</translation>
    </message>
    <message>
        <source>E/F C</source>
        <translation>E/F C</translation>
    </message>
    <message>
        <source>FLG1</source>
        <translation>FLG1</translation>
    </message>
    <message>
        <source>FLG2</source>
        <translation>FLG2</translation>
    </message>
    <message>
        <source>Ref. No.</source>
        <translation>संदर्भ सं.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>दिनांक/समय</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>प्रोसेसर</translation>
    </message>
    <message>
        <source>Fault Message</source>
        <translation>फॉल्ट संदेश</translation>
    </message>
    <message>
        <source>SELECT A PROCESSOR</source>
        <translation>प्रोसेसर चुनें</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>SubSystem</source>
        <translation>उप-प्रणाली</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>MESSAGES - </source>
        <translation>संदेश - </translation>
    </message>
    <message>
        <source>No Details Found</source>
        <translation>कोई विवरण नहीं मिला</translation>
    </message>
    <message>
        <source>Isolation Message                      Received </source>
        <translation>आइसोलेशन संदेश                      प्राप्त </translation>
    </message>
    <message>
        <source>Fault Message                            Received </source>
        <translation>फॉल्ट संदेश                            प्राप्त </translation>
    </message>
    <message>
        <source>Isolation Message</source>
        <translation>आइसोलेशन संदेश</translation>
    </message>
    <message>
        <source> Loco </source>
        <translation> लोको </translation>
    </message>
    <message>
        <source>Received </source>
        <translation>प्राप्त </translation>
    </message>
    <message>
        <source>Information Message</source>
        <translation>सूचना संदेश</translation>
    </message>
    <message>
        <source>SUB-SYSTEM STATUS</source>
        <translation>उप-प्रणाली स्थिति</translation>
    </message>
    <message>
        <source>RELEASED</source>
        <translation>मुक्त</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>लगा हुआ</translation>
    </message>
    <message>
        <source>Language file not found</source>
        <translation>भाषा फ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>SELECT LANGUAGE</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>HINDI</source>
        <translation>हिंदी</translation>
    </message>
    <message>
        <source>Demo/Simulation mode</source>
        <translation>डेमो/सिमुलेशन मोड</translation>
    </message>
    <message>
        <source>DDU (LU)</source>
        <translation>DDU (LU)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>लिनक्स</translation>
    </message>
    <message>
        <source>MVB</source>
        <translation>MVB</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>सिस्टम कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Varnholt Private Limited</source>
        <translation>वर्नहोल्ट प्राइवेट लिमिटेड</translation>
    </message>
    <message>
        <source>SOFTWARE 
UPDATE</source>
        <translation>सॉफ़्टवेयर 
अपडेट</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>कैलिब्रेट</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP पता</translation>
    </message>
    <message>
        <source>MVB Status</source>
        <translation>MVB स्थिति</translation>
    </message>
    <message>
        <source>DDU LifeSign</source>
        <translation>DDU लाइफसाइन</translation>
    </message>
    <message>
        <source>Motor Status</source>
        <translation>मोटर स्थिति</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Master Motor</source>
        <translation>मास्टर मोटर</translation>
    </message>
    <message>
        <source>Slave Motor</source>
        <translation>स्लेव मोटर</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>मोटरें</translation>
    </message>
    <message>
        <source>TM 1</source>
        <translation>टीएम 1</translation>
    </message>
    <message>
        <source>TM 2</source>
        <translation>टीएम 2</translation>
    </message>
    <message>
        <source>TM 3</source>
        <translation>टीएम 3</translation>
    </message>
    <message>
        <source>TM 4</source>
        <translation>टीएम 4</translation>
    </message>
    <message>
        <source>TM 5</source>
        <translation>टीएम 5</translation>
    </message>
    <message>
        <source>TM 6</source>
        <translation>टीएम 6</translation>
    </message>
    <message>
        <source>Traction Motor 1</source>
        <translation>ट्रैक्शन मोटर 1</translation>
    </message>
    <message>
        <source>Traction Motor 2</source>
        <translation>ट्रैक्शन मोटर 2</translation>
    </message>
    <message>
        <source>Traction Motor 3</source>
        <translation>ट्रैक्शन मोटर 3</translation>
    </message>
    <message>
        <source>Traction Motor 4</source>
        <translation>ट्रैक्शन मोटर 4</translation>
    </message>
    <message>
        <source>Traction Motor 5</source>
        <translation>ट्रैक्शन मोटर 5</translation>
    </message>
    <message>
        <source>Traction Motor 6</source>
        <translation>ट्रैक्शन मोटर 6</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>दिनांक और समय</translation>
    </message>
    <message>
        <source>NOT IMPLEMENTED PRESENTLY</source>
        <translation>अभी लागू नहीं है</translation>
    </message>
    <message>
        <source> DRIVER NAME/ID</source>
        <translation> चालक नाम/आईडी</translation>
    </message>
    <message>
        <source> TRAIN NAME</source>
        <translation> गाड़ी का नाम</translation>
    </message>
    <message>
        <source> TRAIN LOAD TONS</source>
        <translation> गाड़ी भार टन</translation>
    </message>
    <message>
        <source> ORIGIN CODE</source>
        <translation> प्रारंभ कोड</translation>
    </message>
    <message>
        <source> DESTINATION CODE</source>
        <translation> गंतव्य कोड</translation>
    </message>
    <message>
        <source> SIGN IN TIME/DATE</source>
        <translation> साइन इन समय/दिनांक</translation>
    </message>
    <message>
        <source> Division</source>
        <translation> मंडल</translation>
    </message>
    <message>
        <source> Railway Zone</source>
        <translation> रेलवे ज़ोन</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>सेटिंग्स सहेजी नहीं गईं</translation>
    </message>
    <message>
        <source>Date Not Set</source>
        <translation>दिनांक सेट नहीं हुई</translation>
    </message>
    <message>
        <source>RTC Not Set</source>
        <translation>RTC सेट नहीं हुई</translation>
    </message>
    <message>
        <source>File Not Saved</source>
        <translation>फ़ाइल सहेजी नहीं गई</translation>
    </message>
    <message>
        <source>ICP1</source>
        <translation>ICP1</translation>
    </message>
    <message>
        <source>ICP2</source>
        <translation>ICP2</translation>
    </message>
    <message>
        <source>Please make sure that 
pendrive contains &apos;ZEL_DDU_LU&apos; file
Note :- Do not rename if not found</source>
        <translation>कृपया सुनिश्चित करें कि 
पेनड्राइव में &apos;ZEL_DDU_LU&apos; फ़ाइल है
नोट :- न मिले तो नाम न बदलें</translation>
    </message>
    <message>
        <source>Pendrive Found</source>
        <translation>पेनड्राइव मिला</translation>
    </message>
    <message>
        <source>NO Pendrive Found</source>
        <translation>कोई पेनड्राइव नहीं मिला</translation>
    </message>
    <message>
        <source>&apos;No Pendrive Found</source>
        <translation>&apos;कोई पेनड्राइव नहीं मिला</translation>
    </message>
    <message>
        <source>Pendrive could not be read</source>
        <translation>पेनड्राइव पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>File &apos;ZEL_DDU_LU&apos; Transferred to DDU, 
PLEASE RESTART</source>
        <translation>फ़ाइल &apos;ZEL_DDU_LU&apos; DDU में भेजी गई, 
कृपया पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>File &apos;ZEL_DDU_LU&apos; NOT Transferred, 
old program kept</source>
        <translation>फ़ाइल &apos;ZEL_DDU_LU&apos; नहीं भेजी गई, 
पुराना प्रोग्राम रखा गया</translation>
    </message>
    <message>
        <source>&apos;ZEL_DDU_LU&apos; file not found... 
Please verify</source>
        <translation>&apos;ZEL_DDU_LU&apos; फ़ाइल नहीं मिली... 
कृपया जाँचें</translation>
    </message>
    <message>
        <source>Transferring Files.....</source>
        <translation>फ़ाइलें भेजी जा रही हैं.....</translation>
    </message>
    <message>
        <source>&apos;Files Transferred to DDU</source>
        <translation>&apos;फ़ाइलें DDU में भेजी गईं</translation>
    </message>
    <message>
        <source>Files NOT Transferred to DDU !!!</source>
        <translation>फ़ाइलें DDU में नहीं भेजी गईं !!!</translation>
    </message>
    <message>
        <source>Files Not Found on Pendrive !!!</source>
        <translation>पेनड्राइव पर फ़ाइलें नहीं मिलीं !!!</translation>
    </message>
    <message>
        <source>MICRO SD CARD DETECTED!</source>
        <translation>माइक्रो SD कार्ड मिला!</translation>
    </message>
    <message>
        <source>MICRO SD CARD NOT DETECTED!</source>
        <translation>माइक्रो SD कार्ड नहीं मिला!</translation>
    </message>
    <message>
        <source>DDU will restart now!</source>
        <translation>DDU अब पुनः आरंभ होगा!</translation>
    </message>
    <message>
        <location filename="../mvbviews/freshness_page.cpp" line="30"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location filename="../mvbviews/freshness_page.cpp" line="31"/>
        <source>Freshness(ms)</source>
        <translation>फ्रेशनेस(ms)</translation>
    </message>
    <message>
        <location filename="../mvbviews/freshness_page.cpp" line="32"/>
        <source>Maximum 
 Freshness(ms)</source>
        <translation>अधिकतम 
 फ्रेशनेस(ms)</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="31"/>
        <source>Port number:</source>
        <translation>पोर्ट संख्या:</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="32"/>
        <source>Status:</source>
        <translation>स्थिति:</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="33"/>
        <source>Port type:</source>
        <translation>पोर्ट प्रकार:</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="34"/>
        <source>Freshness:</source>
        <translation>फ्रेशनेस:</translation>
    </message>
    <message>
        <source> ALG NODE</source>
        <translation> ALG नोड</translation>
    </message>
    <message>
        <source> AUXILIARY CURRENT</source>
        <translation> सहायक करंट</translation>
    </message>
    <message>
        <source> AUXILIARY VOLTAGE</source>
        <translation> सहायक वोल्टेज</translation>
    </message>
    <message>
        <source> BC1 PRESSURE</source>
        <translation> BC1 दबाव</translation>
    </message>
    <message>
        <source> BC2 PRESSURE</source>
        <translation> BC2 दबाव</translation>
    </message>
    <message>
        <source> BP PRESSURE </source>
        <translation> BP दबाव </translation>
    </message>
    <message>
        <source> BUR 1,2,3 STATUS</source>
        <translation> BUR 1,2,3 स्थिति</translation>
    </message>
    <message>
        <source> CATENARY VOLTAGE</source>
        <translation> कैटेनरी वोल्टेज</translation>
    </message>
    <message>
        <source> COMPRESSOR 1,2</source>
        <translation> कंप्रेसर 1,2</translation>
    </message>
    <message>
        <source> DC LINK CURRENT</source>
        <translation> DC लिंक करंट</translation>
    </message>
    <message>
        <source> DC LINK VOLTAGE</source>
        <translation> DC लिंक वोल्टेज</translation>
    </message>
    <message>
        <source> EARTH FAULT POWER CIRCUIT</source>
        <translation> अर्थ फ़ॉल्ट पावर सर्किट</translation>
    </message>
    <message>
        <source> ENERGY CONSUMED CUMULATIVE</source>
        <translation> कुल खपत ऊर्जा</translation>
    </message>
    <message>
        <source> ENERGY REGENERATED CUMULATIVE</source>
        <translation> कुल पुनर्जनित ऊर्जा</translation>
    </message>
    <message>
        <source> FILTER</source>
        <translation> फ़िल्टर</translation>
    </message>
    <message>
        <source> FLG NODE</source>
        <translation> FLG नोड</translation>
    </message>
    <message>
        <source> GROUPING CONTACTORS</source>
        <translation> ग्रुपिंग कॉन्टैक्टर</translation>
    </message>
    <message>
        <source> HOTEL LOAD</source>
        <translation> होटल लोड</translation>
    </message>
    <message>
        <source> INPUT CONTACTOR</source>
        <translation> इनपुट कॉन्टैक्टर</translation>
    </message>
    <message>
        <source> INPUT POWER</source>
        <translation> इनपुट पावर</translation>
    </message>
    <message>
        <source> INPUT POWER 1,2 kW</source>
        <translation> इनपुट पावर 1,2 kW</translation>
    </message>
    <message>
        <source> INPUT POWER kW</source>
        <translation> इनपुट पावर kW</translation>
    </message>
    <message>
        <source> LINE FREQUENCY</source>
        <translation> लाइन आवृत्ति</translation>
    </message>
    <message>
        <source> MASTER CONTROLLER</source>
        <translation> मास्टर कंट्रोलर</translation>
    </message>
    <message>
        <source> MR BLOWER 1,2</source>
        <translation> MR ब्लोअर 1,2</translation>
    </message>
    <message>
        <source> MR PRESSURE &gt; 6.4</source>
        <translation> MR दबाव &gt; 6.4</translation>
    </message>
    <message>
        <source> OCB 1,2</source>
        <translation> OCB 1,2</translation>
    </message>
    <message>
        <source> OIL PRESSURE</source>
        <translation> तेल दबाव</translation>
    </message>
    <message>
        <source> OIL TEMPERATURE</source>
        <translation> तेल तापमान</translation>
    </message>
    <message>
        <source> OUTPUT FREQUENCY</source>
        <translation> आउटपुट आवृत्ति</translation>
    </message>
    <message>
        <source> OUTPUT VOLTAGE</source>
        <translation> आउटपुट वोल्टेज</translation>
    </message>
    <message>
        <source> PANTO UP</source>
        <translation> पैंटो ऊपर</translation>
    </message>
    <message>
        <source> PNEUMATIC BRAKE DEMAND</source>
        <translation> न्यूमैटिक ब्रेक माँग</translation>
    </message>
    <message>
        <source> PRE-CHARGE CONTACTOR</source>
        <translation> प्री-चार्ज कॉन्टैक्टर</translation>
    </message>
    <message>
        <source> PRIMARY CURRENT</source>
        <translation> प्राइमरी करंट</translation>
    </message>
    <message>
        <source> PRIMARY OVER CURRENT</source>
        <translation> प्राइमरी ओवर करंट</translation>
    </message>
    <message>
        <source> REGENERATED ENERGY kWh</source>
        <translation> पुनर्जनित ऊर्जा kWh</translation>
    </message>
    <message>
        <source> REGENERATED POWER kW</source>
        <translation> पुनर्जनित पावर kW</translation>
    </message>
    <message>
        <source> REGENERATION RATIO CUMULATIVE</source>
        <translation> कुल पुनर्जनन अनुपात</translation>
    </message>
    <message>
        <source> SLG NODE</source>
        <translation> SLG नोड</translation>
    </message>
    <message>
        <source> SPEED</source>
        <translation> गति</translation>
    </message>
    <message>
        <source> SR INPUT POWER kW</source>
        <translation> SR इनपुट पावर kW</translation>
    </message>
    <message>
        <source> SR OIL 1, 2 bar</source>
        <translation> SR तेल 1, 2 bar</translation>
    </message>
    <message>
        <source> SR OIL 1,2 </source>
        <translation> SR तेल 1,2 </translation>
    </message>
    <message>
        <source> SR OIL PUMP 1,2</source>
        <translation> SR तेल पंप 1,2</translation>
    </message>
    <message>
        <source> TE/BE ACTUAL kN</source>
        <translation> TE/BE वास्तविक kN</translation>
    </message>
    <message>
        <source> TE/BE DEMAND kN</source>
        <translation> TE/BE माँग kN</translation>
    </message>
    <message>
        <source> TFP OIL 1,2 </source>
        <translation> TFP तेल 1,2 </translation>
    </message>
    <message>
        <source> TFP OIL 1,2 bar</source>
        <translation> TFP तेल 1,2 bar</translation>
    </message>
    <message>
        <source> TFP OIL PUMP 1,2</source>
        <translation> TFP तेल पंप 1,2</translation>
    </message>
    <message>
        <source> TM BLOWER 1,2</source>
        <translation> TM ब्लोअर 1,2</translation>
    </message>
    <message>
        <source> TM SPEED km/h</source>
        <translation> TM गति km/h</translation>
    </message>
    <message>
        <source> TM TEMPERATURE DEG C</source>
        <translation> TM तापमान DEG C</translation>
    </message>
    <message>
        <source> TM1 1,2 </source>
        <translation> TM1 1,2 </translation>
    </message>
    <message>
        <source> TM2 1,2 </source>
        <translation> TM2 1,2 </translation>
    </message>
    <message>
        <source> TM3 1,2 </source>
        <translation> TM3 1,2 </translation>
    </message>
    <message>
        <source> VCB STATUS</source>
        <translation> VCB स्थिति</translation>
    </message>
    <message>
        <source> VENTILATION LEVEL</source>
        <translation> वेंटिलेशन स्तर</translation>
    </message>
    <message>
        <source> WHEEL SLIP</source>
        <translation> व्हील स्लिप</translation>
    </message>
    <message>
        <source>ALG1</source>
        <translation>ALG1</translation>
    </message>
    <message>
        <source>ALG2</source>
        <translation>ALG2</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER</source>
        <translation>सहायक कन्वर्टर</translation>
    </message>
    <message>
        <source>AUXILIARY SYSTEM</source>
        <translation>सहायक प्रणाली</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>Actual Speed</source>
        <translation>वास्तविक गति</translation>
    </message>
    <message>
        <source>BRIO1</source>
        <translation>BRIO1</translation>
    </message>
    <message>
        <source>BRIO2</source>
        <translation>BRIO2</translation>
    </message>
    <message>
        <source>BUR1</source>
        <translation>BUR1</translation>
    </message>
    <message>
        <source>BUR2</source>
        <translation>BUR2</translation>
    </message>
    <message>
        <source>BUR3</source>
        <translation>BUR3</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>खपत</translation>
    </message>
    <message>
        <source>Energy Counter</source>
        <translation>ऊर्जा काउंटर</translation>
    </message>
    <message>
        <source>Loco Number</source>
        <translation>लोको नंबर</translation>
    </message>
    <message>
        <source>Motor 1</source>
        <translation>मोटर 1</translation>
    </message>
    <message>
        <source>Motor 2</source>
        <translation>मोटर 2</translation>
    </message>
    <message>
        <source>Motor 3</source>
        <translation>मोटर 3</translation>
    </message>
    <message>
        <source>Motor 4</source>
        <translation>मोटर 4</translation>
    </message>
    <message>
        <source>Motor 5</source>
        <translation>मोटर 5</translation>
    </message>
    <message>
        <source>Motor 6</source>
        <translation>मोटर 6</translation>
    </message>
    <message>
        <source>RIOM1</source>
        <translation>RIOM1</translation>
    </message>
    <message>
        <source>RIOM2</source>
        <translation>RIOM2</translation>
    </message>
    <message>
        <source>Regenerated</source>
        <translation>पुनर्जनित</translation>
    </message>
    <message>
        <source>Set Speed</source>
        <translation>निर्धारित गति</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <source>TE/BE Demand</source>
        <translation>TE/BE माँग</translation>
    </message>
    <message>
        <source>TRACTION CONVERTER</source>
        <translation>ट्रैक्शन कन्वर्टर</translation>
    </message>
    <message>
        <source>VACT</source>
        <translation>VACT</translation>
    </message>
    <message>
        <location filename="../shell/tick.cpp" line="79"/>
        <source>DEMO</source>
        <translation>डेमो</translation>
    </message>
</context>
<context>
    <name>QGauge</name>
    <message>
        <location filename="../shell/qgauge.cpp" line="7"/>
        <source>SPEED</source>
        <translation>गति</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Traction</source>
        <translation>ट्रैक्शन</translation>
    </message>
    <message>
        <source>Braking</source>
        <translation>ब्रेकिंग</translation>
    </message>
    <message>
        <source>Throttle Zero</source>
        <translation>थ्रॉटल शून्य</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>लगा हुआ</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>मुक्त</translation>
    </message>
    <message>
        <source>Unknown Fault</source>
        <translation>अज्ञात फॉल्ट</translation>
    </message>
    <message>
        <source>Screen Code:
</source>
        <translation>स्क्रीन कोड:
</translation>
    </message>
    <message>
        <source>1. Bring Throttle to &apos;0&apos; position.
2. Coast to clear the block section.
3. Bringing the loco to dead stop.
4. Switch OFF and ON the Electronics and check if LSDJ is glowing. (Procedure for switching ON/OFF: see Advice page 2)
5. If so, raise panto and close VCB and resume Traction.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ।
2. कोस्टिंग करके ब्लॉक सेक्शन क्लियर करें।
3. लोको को पूरी तरह रोकें।
4. इलेक्ट्रॉनिक्स OFF और ON करें और देखें कि LSDJ जल रहा है या नहीं। (ON/OFF करने की विधि: सलाह पृष्ठ 2 देखें)
5. यदि जल रहा है, तो पैंटो ऊपर करें, VCB बंद करें और ट्रैक्शन फिर शुरू करें।
</translation>
    </message>
    <message>
        <source>Procedure for switching OFF/ON of Electronics.
1) Bring throttle to &apos;0&apos;. Stop the train. Open VCB. Lower the Panto.
2) Move the BL key from &apos;D&apos; to &apos;OFF&apos; and wait for 2 seconds for automatic application of parking brakes.
3) Then move the BL key from &apos;OFF&apos; to &apos;C&apos; and again to &apos;OFF&apos;.
4) Wait for 5-10 seconds for electronics to switch OFF completely.
5) Check the DDU, it should become blank. Now electronics has been switched OFF completely.
6) Switch ON once again by moving BL key from &apos;OFF&apos; to &apos;D&apos;.
</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करने की विधि।
1) थ्रॉटल &apos;0&apos; पर लाएँ। ट्रेन रोकें। VCB खोलें। पैंटो नीचे करें।
2) BL चाबी को &apos;D&apos; से &apos;OFF&apos; पर घुमाएँ और पार्किंग ब्रेक अपने-आप लगने के लिए 2 सेकंड प्रतीक्षा करें।
3) फिर BL चाबी को &apos;OFF&apos; से &apos;C&apos; पर और फिर से &apos;OFF&apos; पर घुमाएँ।
4) इलेक्ट्रॉनिक्स पूरी तरह OFF होने के लिए 5-10 सेकंड प्रतीक्षा करें।
5) DDU देखें, वह खाली हो जाना चाहिए। अब इलेक्ट्रॉनिक्स पूरी तरह OFF हो गए हैं।
6) BL चाबी को &apos;OFF&apos; से &apos;D&apos; पर घुमाकर फिर से ON करें।
</translation>
    </message>
    <message>
        <source>Procedure for Resetting of &apos;ZEL&apos; make MCB
1) Some times resetting screw below the respective phase turns to horizontal position form initial vertical position during tripping.
2) Ensure screw below all the three phases in vertical position before resetting MCB. If any screw is in horizontal position then turn it clock wise to vertical position with screw driver.
3) MCB handle should be reset by lifting it upside. While lifting the MCB handle, it should be ensured that handle of all the three phases should be lifted at a time.
</source>
        <translation>&apos;ZEL&apos; मेक MCB रीसेट करने की विधि
1) ट्रिप होने पर कभी-कभी संबंधित फेज़ के नीचे का रीसेट स्क्रू अपनी शुरुआती खड़ी स्थिति से आड़ी स्थिति में घूम जाता है।
2) MCB रीसेट करने से पहले सुनिश्चित करें कि तीनों फेज़ के नीचे के स्क्रू खड़ी स्थिति में हों। यदि कोई स्क्रू आड़ी स्थिति में है, तो स्क्रू ड्राइवर से उसे घड़ी की दिशा में घुमाकर खड़ी स्थिति में लाएँ।
3) MCB हैंडल को ऊपर उठाकर रीसेट करें। हैंडल उठाते समय सुनिश्चित करें कि तीनों फेज़ के हैंडल एक साथ उठें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position.
2. Try to clear the block section by coasting.
3. Check manually if Transformer oil pumps are working by touching the pumps outlets and inlet pipes in the under frame. Check if MCB 62.1/1 and HB1 62.1/2 in HB2 Cubicle. If found tripped open VCB and reset MCB once. (Procedure for resetting MCB: see Advice Page 2) If MPH not working then
a) Switch OFF and ON Electronics.
b) Keep loco in idle mode for 10 minutes.

4. Check the oil level in both the expansion tanks of transformer in Machine room located near Oil Cooling Unit. It should be in between the Max Min Mark.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ।
2. कोस्टिंग करके ब्लॉक सेक्शन क्लियर करने का प्रयास करें।
3. अंडर फ्रेम में पंपों के आउटलेट और इनलेट पाइप छूकर हाथ से जाँचें कि ट्रांसफॉर्मर ऑयल पंप चल रहे हैं या नहीं। HB1 क्यूबिकल में MCB 62.1/1 और HB2 क्यूबिकल में 62.1/2 जाँचें। ट्रिप मिले तो VCB खोलकर MCB एक बार रीसेट करें। (MCB रीसेट करने की विधि: सलाह पृष्ठ 2 देखें) यदि MPH काम नहीं कर रहा, तो
a) इलेक्ट्रॉनिक्स OFF और ON करें।
b) लोको को 10 मिनट आइडल मोड में रखें।

4. मशीन रूम में ऑयल कूलिंग यूनिट के पास स्थित ट्रांसफॉर्मर के दोनों एक्सपेंशन टैंकों में तेल का स्तर जाँचें। यह Max और Min निशान के बीच होना चाहिए।
</translation>
    </message>
    <message>
        <source>5. Driver should check the working of Oil cooler blower unit located in machine room; If it is not working then ensure that MCB 59.1/1 (in HB-1 Cubicle)  59.1/2 (in HB-2 Cubicle) should not be in tripped condition. If found tripped, then open VCB  reset MCB only once. If OCBs are not working, then
a) Switch OFF and ON Electronics.
b) Keep loco in idle mode for 10 minutes.

If driver noticed that OCB impeller and its casing got physically damaged, then driver should immediately isolate
a) Concerned OCB by opening MCB 59.1/1 OR 59.1/2
b) Concerned traction converter pump by opening oil pumps MCB 63.1/1 OR 63.1/2 and
c) Concerned transformer oil pumps by opening MCB 62.1/1 OR 62.1/2.</source>
        <translation>5. चालक मशीन रूम में स्थित ऑयल कूलर ब्लोअर यूनिट का काम जाँचे; यदि यह काम नहीं कर रहा, तो सुनिश्चित करें कि MCB 59.1/1 (HB-1 क्यूबिकल में) और 59.1/2 (HB-2 क्यूबिकल में) ट्रिप स्थिति में न हों। ट्रिप मिले तो VCB खोलें और MCB केवल एक बार रीसेट करें। यदि OCB काम नहीं कर रहे, तो
a) इलेक्ट्रॉनिक्स OFF और ON करें।
b) लोको को 10 मिनट आइडल मोड में रखें।

यदि चालक देखे कि OCB का इम्पेलर और उसका आवरण टूट-फूट गया है, तो चालक तुरंत आइसोलेट करे
a) संबंधित OCB को, MCB 59.1/1 या 59.1/2 खोलकर
b) संबंधित ट्रैक्शन कन्वर्टर पंप को, ऑयल पंप MCB 63.1/1 या 63.1/2 खोलकर, और
c) संबंधित ट्रांसफॉर्मर ऑयल पंपों को, MCB 62.1/1 या 62.1/2 खोलकर।</translation>
    </message>
    <message>
        <source>Driver should operate above MCB after opening VCB and switching OFF control electronics.
Then driver should isolate concerned Bogie-by-Bogie isolating switch (154) located in SB-1 cubicle.
Switch ON control electronics raise panto  close VCB. Work the train with one bogie in service after making conversation with TLC.
6. Try to resume traction.
7. If the same message repeats, bring throttle to 0. Switch OFF the Electronics and Switch it ON once again. Raise panto and close VCB and resume traction.
8. If not successful within 20 minutes, ask for relief loco.
</source>
        <translation>चालक VCB खोलकर और कंट्रोल इलेक्ट्रॉनिक्स OFF करके ही ऊपर बताए MCB चलाए।
फिर चालक SB-1 क्यूबिकल में स्थित संबंधित बोगी आइसोलेटिंग स्विच (154) से बोगी आइसोलेट करे।
कंट्रोल इलेक्ट्रॉनिक्स ON करें, पैंटो ऊपर करें और VCB बंद करें। TLC से बात करके एक बोगी के साथ ट्रेन चलाएँ।
6. ट्रैक्शन फिर शुरू करने का प्रयास करें।
7. यदि वही संदेश फिर आए, तो थ्रॉटल 0 पर लाएँ। इलेक्ट्रॉनिक्स OFF करें और फिर से ON करें। पैंटो ऊपर करें, VCB बंद करें और ट्रैक्शन फिर शुरू करें।
8. यदि 20 मिनट में सफलता न मिले, तो रिलीफ लोको मांगें।
</translation>
    </message>
    <message>
        <source>1. Coast to clear block section.
2. Check manually that oil pumps are working or not by touching the pumps outlets and inlet pipes in the under frame. Check MCB 62.1/1 in HB1  62.1/2 in HB2 panels. If found tripped, open VCB and reset MCB once.
</source>
        <translation>1. कोस्टिंग करके ब्लॉक सेक्शन क्लियर करें।
2. अंडर फ्रेम में पंपों के आउटलेट और इनलेट पाइप छूकर हाथ से जाँचें कि ऑयल पंप चल रहे हैं या नहीं। HB1 पैनल में MCB 62.1/1 और HB2 पैनल में 62.1/2 जाँचें। ट्रिप मिले तो VCB खोलकर MCB एक बार रीसेट करें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position.
2. Coast to clear the block section.
3. Stop the train and switch OFF and ON the Electronics. (Procedure: see Advice page 2)
4. Raise panto, close VCB and resume traction.
5. If the message repeats, inform TLC and ask for relief loco.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ।
2. कोस्टिंग करके ब्लॉक सेक्शन क्लियर करें।
3. ट्रेन रोकें और इलेक्ट्रॉनिक्स OFF और ON करें। (विधि: सलाह पृष्ठ 2 देखें)
4. पैंटो ऊपर करें, VCB बंद करें और ट्रैक्शन फिर शुरू करें।
5. यदि संदेश फिर आए, तो TLC को सूचित करें और रिलीफ लोको मांगें।
</translation>
    </message>
    <message>
        <source>1. Continue the journey; TE/BE may be reduced.
2. Watch the message area of the DDU.
3. Inform the maintenance staff at the end of the trip.
</source>
        <translation>1. यात्रा जारी रखें; TE/BE कम हो सकता है।
2. DDU के संदेश क्षेत्र पर नज़र रखें।
3. यात्रा के अंत में अनुरक्षण कर्मचारियों को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position and open VCB.
2. Check the MCBs of the concerned cubicle. Reset a tripped MCB only once. (Procedure for resetting MCB: see Advice page 2)
3. Close VCB and resume traction.
4. If the MCB trips again, keep it open and inform the maintenance staff.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ और VCB खोलें।
2. संबंधित क्यूबिकल के MCB जाँचें। ट्रिप हुआ MCB केवल एक बार रीसेट करें। (MCB रीसेट करने की विधि: सलाह पृष्ठ 2 देखें)
3. VCB बंद करें और ट्रैक्शन फिर शुरू करें।
4. यदि MCB फिर ट्रिप हो, तो उसे खुला रखें और अनुरक्षण कर्मचारियों को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position.
2. Check the brake handles, the brake panel cocks and the brake pipe pressure.
3. Release the brakes and try to resume traction.
4. If not successful, inform TLC and the maintenance staff.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ।
2. ब्रेक हैंडल, ब्रेक पैनल के कॉक और ब्रेक पाइप प्रेशर जाँचें।
3. ब्रेक छोड़ें और ट्रैक्शन फिर शुरू करने का प्रयास करें।
4. सफलता न मिले तो TLC और अनुरक्षण कर्मचारियों को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position and stop the train.
2. Open VCB and lower the panto.
3. Inform TLC before moving again.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ और ट्रेन रोकें।
2. VCB खोलें और पैंटो नीचे करें।
3. फिर से चलने से पहले TLC को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Stop the train, open VCB and lower the panto.
2. Check the machine room for fire or smoke.
3. Use the fire extinguishers if needed.
4. Inform TLC.
</source>
        <translation>1. ट्रेन रोकें, VCB खोलें और पैंटो नीचे करें।
2. मशीन रूम में आग या धुआँ जाँचें।
3. आवश्यक हो तो अग्निशामक यंत्रों का उपयोग करें।
4. TLC को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position.
2. Work the train with the equipment that remains in service; TE/BE is reduced.
3. Inform TLC and the maintenance staff.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ।
2. सेवा में बचे उपकरणों के साथ ट्रेन चलाएँ; TE/BE कम है।
3. TLC और अनुरक्षण कर्मचारियों को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Bring throttle to &apos;0&apos; position and stop the train.
2. Switch OFF and ON the Electronics. (Procedure: see Advice page 2)
3. If the message repeats, drive from the other cab or ask for relief loco.
</source>
        <translation>1. थ्रॉटल को &apos;0&apos; स्थिति पर लाएँ और ट्रेन रोकें।
2. इलेक्ट्रॉनिक्स OFF और ON करें। (विधि: सलाह पृष्ठ 2 देखें)
3. यदि संदेश फिर आए, तो दूसरी कैब से चलाएँ या रिलीफ लोको मांगें।
</translation>
    </message>
    <message>
        <source>1. Check the coupling of the train bus cables between the locos.
2. Switch OFF and ON the Electronics of both locos. (Procedure: see Advice page 2)
3. If the message repeats, work the locos separately and inform TLC.
</source>
        <translation>1. लोको के बीच ट्रेन बस केबलों की कपलिंग जाँचें।
2. दोनों लोको के इलेक्ट्रॉनिक्स OFF और ON करें। (विधि: सलाह पृष्ठ 2 देखें)
3. यदि संदेश फिर आए, तो लोको अलग-अलग चलाएँ और TLC को सूचित करें।
</translation>
    </message>
    <message>
        <source>1. Check the battery voltage on the DDU.
2. Check the battery charger MCB and reset it once if tripped. (Procedure for resetting MCB: see Advice page 2)
3. Do not keep the panto lowered for long; the battery is not charged.
4. Inform the maintenance staff.
</source>
        <translation>1. DDU पर बैटरी वोल्टेज देखें।
2. बैटरी चार्जर MCB जाँचें और ट्रिप हो तो एक बार रीसेट करें। (MCB रीसेट करने की विधि: सलाह पृष्ठ 2 देखें)
3. पैंटो को देर तक नीचे न रखें; बैटरी चार्ज नहीं होती।
4. अनुरक्षण कर्मचारियों को सूचित करें।
</translation>
    </message>
    <message>
        <source>SS01:Main power</source>
        <translation>SS01:मेन पावर</translation>
    </message>
    <message>
        <source>SS02:Traction bogie</source>
        <translation>SS02:ट्रैक्शन बोगी</translation>
    </message>
    <message>
        <source>SS03:Traction bogie</source>
        <translation>SS03:ट्रैक्शन बोगी</translation>
    </message>
    <message>
        <source>SS04:Harmonic filter</source>
        <translation>SS04:हार्मोनिक फ़िल्टर</translation>
    </message>
    <message>
        <source>SS05:Hotel load</source>
        <translation>SS05:होटल लोड</translation>
    </message>
    <message>
        <source>SS06:Aux. converter</source>
        <translation>SS06:सहायक कन्वर्टर</translation>
    </message>
    <message>
        <source>SS07:Aux. converter</source>
        <translation>SS07:सहायक कन्वर्टर</translation>
    </message>
    <message>
        <source>SS08:Aux. converter</source>
        <translation>SS08:सहायक कन्वर्टर</translation>
    </message>
    <message>
        <source>SS09:Battery system</source>
        <translation>SS09:बैटरी सिस्टम</translation>
    </message>
    <message>
        <source>SS10:Brake system</source>
        <translation>SS10:ब्रेक सिस्टम</translation>
    </message>
    <message>
        <source>SS11:Auxiliaries HB1</source>
        <translation>SS11:सहायक उपकरण HB1</translation>
    </message>
    <message>
        <source>SS12:Auxiliaries HB2</source>
        <translation>SS12:सहायक उपकरण HB2</translation>
    </message>
    <message>
        <source>SS13:Cab 1</source>
        <translation>SS13:कैब 1</translation>
    </message>
    <message>
        <source>SS14:Cab 2</source>
        <translation>SS14:कैब 2</translation>
    </message>
    <message>
        <source>SS15:Fire detection</source>
        <translation>SS15:फायर डिटेक्शन</translation>
    </message>
    <message>
        <source>SS16:Speedometer</source>
        <translation>SS16:स्पीडोमीटर</translation>
    </message>
    <message>
        <source>SS17:Processor FLG1</source>
        <translation>SS17:प्रोसेसर FLG1</translation>
    </message>
    <message>
        <source>SS18:Processor FLG2</source>
        <translation>SS18:प्रोसेसर FLG2</translation>
    </message>
    <message>
        <source>SS19:Trainbus</source>
        <translation>SS19:ट्रेन बस</translation>
    </message>
    <message>
        <source>Information 001</source>
        <translation>सूचना 001</translation>
    </message>
    <message>
        <source>SELF HOLD MODE ACTIVE</source>
        <translation>सेल्फ होल्ड मोड सक्रिय</translation>
    </message>
    <message>
        <source>After 10 min MCE will switch off</source>
        <translation>10 मिनट बाद MCE बंद हो जाएगा</translation>
    </message>
    <message>
        <source>Information 002</source>
        <translation>सूचना 002</translation>
    </message>
    <message>
        <source>MORE THAN ONE CAB ACTIVE</source>
        <translation>एक से अधिक कैब सक्रिय</translation>
    </message>
    <message>
        <source>Deactivate non driving cab</source>
        <translation>नॉन-ड्राइविंग कैब निष्क्रिय करें</translation>
    </message>
    <message>
        <source>Otherwise after 10 min MCE switches off</source>
        <translation>अन्यथा 10 मिनट बाद MCE बंद हो जाएगा</translation>
    </message>
    <message>
        <source>Information 003</source>
        <translation>सूचना 003</translation>
    </message>
    <message>
        <source>TRACTION MAY NOT BE AVAILABLE ON</source>
        <translation>ट्रैक्शन उपलब्ध नहीं हो सकता</translation>
    </message>
    <message>
        <source>THIS LOCO OR ON THE SLAVE LOCO</source>
        <translation>इस लोको या स्लेव लोको पर</translation>
    </message>
    <message>
        <source>Bring throttle to 0 pos. then set again</source>
        <translation>थ्रॉटल 0 पर लाएँ, फिर दोबारा सेट करें</translation>
    </message>
    <message>
        <source>Information 004</source>
        <translation>सूचना 004</translation>
    </message>
    <message>
        <source>TRAIN CONFIGURATION RUNNING</source>
        <translation>ट्रेन कॉन्फ़िगरेशन चल रहा है</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>कृपया प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Information 005</source>
        <translation>सूचना 005</translation>
    </message>
    <message>
        <source>FULL TE/BE RESTORED</source>
        <translation>पूरा TE/BE बहाल</translation>
    </message>
    <message>
        <source>Information 006</source>
        <translation>सूचना 006</translation>
    </message>
    <message>
        <source>PANTO RAISING</source>
        <translation>पैंटो ऊपर उठ रहा है</translation>
    </message>
    <message>
        <source>Energy saving mode activated</source>
        <translation>ऊर्जा बचत मोड सक्रिय</translation>
    </message>
    <message>
        <source>Simulation mode       Status: </source>
        <translation>सिमुलेशन मोड       स्थिति: </translation>
    </message>
    <message>
        <source>MAIN POWER ISOLATED; VCB inhibited</source>
        <translation>मेन पावर आइसोलेट; VCB अवरुद्ध</translation>
    </message>
    <message>
        <source>Loco is dead</source>
        <translation>लोको डेड है</translation>
    </message>
    <message>
        <source>SS02:Traction bogie 1</source>
        <translation>SS02:ट्रैक्शन बोगी 1</translation>
    </message>
    <message>
        <source>BOGIE 1 ISOLATED</source>
        <translation>बोगी 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Traction with bogie 2 only</source>
        <translation>केवल बोगी 2 से ट्रैक्शन</translation>
    </message>
    <message>
        <source>SS03:Traction bogie 2</source>
        <translation>SS03:ट्रैक्शन बोगी 2</translation>
    </message>
    <message>
        <source>BOGIE 2 ISOLATED</source>
        <translation>बोगी 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Traction with bogie 1 only</source>
        <translation>केवल बोगी 1 से ट्रैक्शन</translation>
    </message>
    <message>
        <source>HARMONIC FILTER ISOLATED</source>
        <translation>हार्मोनिक फ़िल्टर आइसोलेट</translation>
    </message>
    <message>
        <source>TE/BE reduced</source>
        <translation>TE/BE कम</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>उपयोग में नहीं</translation>
    </message>
    <message>
        <source>SS06:Aux. converter 1</source>
        <translation>SS06:सहायक कन्वर्टर 1</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER 1 ISOLATED</source>
        <translation>सहायक कन्वर्टर 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Aux. converters 2 and 3 in service</source>
        <translation>सहायक कन्वर्टर 2 और 3 सेवा में</translation>
    </message>
    <message>
        <source>SS07:Aux. converter 2</source>
        <translation>SS07:सहायक कन्वर्टर 2</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER 2 ISOLATED</source>
        <translation>सहायक कन्वर्टर 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Aux. converters 1 and 3 in service</source>
        <translation>सहायक कन्वर्टर 1 और 3 सेवा में</translation>
    </message>
    <message>
        <source>SS08:Aux. converter 3</source>
        <translation>SS08:सहायक कन्वर्टर 3</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER 3 ISOLATED</source>
        <translation>सहायक कन्वर्टर 3 आइसोलेट</translation>
    </message>
    <message>
        <source>Aux. converters 1 and 2 in service</source>
        <translation>सहायक कन्वर्टर 1 और 2 सेवा में</translation>
    </message>
    <message>
        <source>CAB 1 ISOLATED</source>
        <translation>कैब 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Drive from cab 2</source>
        <translation>कैब 2 से चलाएँ</translation>
    </message>
    <message>
        <source>CAB 2 ISOLATED</source>
        <translation>कैब 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Drive from cab 1</source>
        <translation>कैब 1 से चलाएँ</translation>
    </message>
    <message>
        <source>FLG1 ISOLATED</source>
        <translation>FLG1 आइसोलेट</translation>
    </message>
    <message>
        <source>Loco runs on processor FLG2</source>
        <translation>लोको प्रोसेसर FLG2 पर चल रहा है</translation>
    </message>
    <message>
        <source>FLG2 ISOLATED</source>
        <translation>FLG2 आइसोलेट</translation>
    </message>
    <message>
        <source>Loco runs on processor FLG1</source>
        <translation>लोको प्रोसेसर FLG1 पर चल रहा है</translation>
    </message>
    <message>
        <source>TRAINBUS ISOLATED</source>
        <translation>ट्रेन बस आइसोलेट</translation>
    </message>
    <message>
        <source>No multiple unit operation</source>
        <translation>मल्टीपल यूनिट संचालन नहीं</translation>
    </message>
    <message>
        <source>SS01:Main Power</source>
        <translation>SS01:मेन पावर</translation>
    </message>
    <message>
        <source>VCB STUCK IN ON POSITION</source>
        <translation>VCB ON स्थिति में अटका</translation>
    </message>
    <message>
        <source>VCB cannot be opened</source>
        <translation>VCB खोला नहीं जा सकता</translation>
    </message>
    <message>
        <source>Lower the panto F0101P1</source>
        <translation>पैंटो नीचे करें F0101P1</translation>
    </message>
    <message>
        <source>VCB STUCK IN OFF POSITION</source>
        <translation>VCB OFF स्थिति में अटका</translation>
    </message>
    <message>
        <source>VCB cannot be closed</source>
        <translation>VCB बंद नहीं हो सकता</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0102P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0102P1</translation>
    </message>
    <message>
        <source>LOW PRESSURE PANTO/FAULTY PANTO</source>
        <translation>पैंटो प्रेशर कम/पैंटो खराब</translation>
    </message>
    <message>
        <source>Panto lowered, VCB open</source>
        <translation>पैंटो नीचे, VCB खुला</translation>
    </message>
    <message>
        <source>Raise the other panto F0103P1</source>
        <translation>दूसरा पैंटो ऊपर करें F0103P1</translation>
    </message>
    <message>
        <source>CATENARY VOLTAGE OUT OF LIMITS</source>
        <translation>कैटेनरी वोल्टेज सीमा से बाहर</translation>
    </message>
    <message>
        <source>VCB trip</source>
        <translation>VCB ट्रिप</translation>
    </message>
    <message>
        <source>Close the VCB again F0104P1</source>
        <translation>VCB फिर से बंद करें F0104P1</translation>
    </message>
    <message>
        <source>TRANSFORMER OIL TEMP. OR PRESSURE NOT OK</source>
        <translation>ट्रांसफॉर्मर ऑयल तापमान या प्रेशर ठीक नहीं</translation>
    </message>
    <message>
        <source>TE/BE reduction or VCB trip</source>
        <translation>TE/BE में कमी या VCB ट्रिप</translation>
    </message>
    <message>
        <source>Try to close the VCB if open F0105P1</source>
        <translation>VCB खुला हो तो बंद करने का प्रयास करें F0105P1</translation>
    </message>
    <message>
        <source>FILTER ON/OFF CONTACTOR STUCK ON</source>
        <translation>फ़िल्टर ON/OFF कॉन्टैक्टर ON में अटका</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0106P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0106P1</translation>
    </message>
    <message>
        <source>PRECHARGE OR MAIN CONTACTOR STUCK ON</source>
        <translation>प्रीचार्ज या मेन कॉन्टैक्टर ON में अटका</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0107P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0107P1</translation>
    </message>
    <message>
        <source>PRIMARY OVERCURRENT</source>
        <translation>प्राइमरी ओवरकरंट</translation>
    </message>
    <message>
        <source>Close the VCB again F0108P1</source>
        <translation>VCB फिर से बंद करें F0108P1</translation>
    </message>
    <message>
        <source>AUXILIARY WINDING OVERCURRENT</source>
        <translation>सहायक वाइंडिंग ओवरकरंट</translation>
    </message>
    <message>
        <source>Close the VCB again F0109P1</source>
        <translation>VCB फिर से बंद करें F0109P1</translation>
    </message>
    <message>
        <source>FATAL ERROR IN MAIN CIRCUIT</source>
        <translation>मेन सर्किट में गंभीर त्रुटि</translation>
    </message>
    <message>
        <source>VCB trip, loco is dead</source>
        <translation>VCB ट्रिप, लोको डेड</translation>
    </message>
    <message>
        <source>Ask for relief loco F0110P1</source>
        <translation>रिलीफ लोको मांगें F0110P1</translation>
    </message>
    <message>
        <source>SS02:Traction Bogie 1</source>
        <translation>SS02:ट्रैक्शन बोगी 1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN CONVERTER 1</source>
        <translation>कन्वर्टर 1 में बाधा</translation>
    </message>
    <message>
        <source>Bogie 1 out of service</source>
        <translation>बोगी 1 सेवा से बाहर</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0201P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0201P1</translation>
    </message>
    <message>
        <source>CONVERTER CONTACTOR STUCK OFF</source>
        <translation>कन्वर्टर कॉन्टैक्टर OFF में अटका</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0202P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0202P1</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>उपयोग में नहीं</translation>
    </message>
    <message>
        <source>F0203P1</source>
        <translation>F0203P1</translation>
    </message>
    <message>
        <source>F0204P1</source>
        <translation>F0204P1</translation>
    </message>
    <message>
        <source>CONVERTER 1 COOLANT TEMPERATURE TOO HIGH</source>
        <translation>कन्वर्टर 1 कूलेंट तापमान बहुत अधिक</translation>
    </message>
    <message>
        <source>Check the oil cooler blower F0205P1</source>
        <translation>ऑयल कूलर ब्लोअर जाँचें F0205P1</translation>
    </message>
    <message>
        <source>CONVERTER 1 COOLANT PRESSURE NOT OK</source>
        <translation>कन्वर्टर 1 कूलेंट प्रेशर ठीक नहीं</translation>
    </message>
    <message>
        <source>Check the converter oil pump F0206P1</source>
        <translation>कन्वर्टर ऑयल पंप जाँचें F0206P1</translation>
    </message>
    <message>
        <source>TRACTION MOTOR TEMPERATURE TOO HIGH</source>
        <translation>ट्रैक्शन मोटर तापमान बहुत अधिक</translation>
    </message>
    <message>
        <source>TE/BE reduction</source>
        <translation>TE/BE में कमी</translation>
    </message>
    <message>
        <source>Check the TM blower F0207P1</source>
        <translation>TM ब्लोअर जाँचें F0207P1</translation>
    </message>
    <message>
        <source>F0208P1</source>
        <translation>F0208P1</translation>
    </message>
    <message>
        <source>SS03:Traction Bogie 2</source>
        <translation>SS03:ट्रैक्शन बोगी 2</translation>
    </message>
    <message>
        <source>DISTURBANCE IN CONVERTER 2</source>
        <translation>कन्वर्टर 2 में बाधा</translation>
    </message>
    <message>
        <source>Bogie 2 out of service</source>
        <translation>बोगी 2 सेवा से बाहर</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0301P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0301P1</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0302P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0302P1</translation>
    </message>
    <message>
        <source>F0304P1</source>
        <translation>F0304P1</translation>
    </message>
    <message>
        <source>CONVERTER 2 COOLANT TEMPERATURE TOO HIGH</source>
        <translation>कन्वर्टर 2 कूलेंट तापमान बहुत अधिक</translation>
    </message>
    <message>
        <source>Check the oil cooler blower F0305P1</source>
        <translation>ऑयल कूलर ब्लोअर जाँचें F0305P1</translation>
    </message>
    <message>
        <source>CONVERTER 2 COOLANT PRESSURE NOT OK</source>
        <translation>कन्वर्टर 2 कूलेंट प्रेशर ठीक नहीं</translation>
    </message>
    <message>
        <source>Check the converter oil pump F0306P1</source>
        <translation>कन्वर्टर ऑयल पंप जाँचें F0306P1</translation>
    </message>
    <message>
        <source>F0307P1</source>
        <translation>F0307P1</translation>
    </message>
    <message>
        <source>F0308P1</source>
        <translation>F0308P1</translation>
    </message>
    <message>
        <source>SS04:Harmonic Filter</source>
        <translation>SS04:हार्मोनिक फ़िल्टर</translation>
    </message>
    <message>
        <source>HARMONIC FILTER CURRENT TOO HIGH</source>
        <translation>हार्मोनिक फ़िल्टर करंट बहुत अधिक</translation>
    </message>
    <message>
        <source>Filter out of service</source>
        <translation>फ़िल्टर सेवा से बाहर</translation>
    </message>
    <message>
        <source>TE/BE reduced F0401P1</source>
        <translation>TE/BE कम F0401P1</translation>
    </message>
    <message>
        <source>HARM. FILTER CONTACTOR(S) STUCK OFF/ON</source>
        <translation>हार्मोनिक फ़िल्टर कॉन्टैक्टर OFF/ON में अटके</translation>
    </message>
    <message>
        <source>Close the VCB again F0402P1</source>
        <translation>VCB फिर से बंद करें F0402P1</translation>
    </message>
    <message>
        <source>FILTER DISCHARGE RESISTOR TOO HOT</source>
        <translation>फ़िल्टर डिस्चार्ज रेज़िस्टर बहुत गर्म</translation>
    </message>
    <message>
        <source>TE/BE reduced F0404P1</source>
        <translation>TE/BE कम F0404P1</translation>
    </message>
    <message>
        <source>EARTH FAULT IN HOTEL LOAD CIRCUIT</source>
        <translation>होटल लोड सर्किट में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Hotel load switched off</source>
        <translation>होटल लोड बंद</translation>
    </message>
    <message>
        <source>Inform TLC F0503P1</source>
        <translation>TLC को सूचित करें F0503P1</translation>
    </message>
    <message>
        <source>OVERCURRENT IN HOTEL LOAD CIRCUIT</source>
        <translation>होटल लोड सर्किट में ओवरकरंट</translation>
    </message>
    <message>
        <source>Inform TLC F0504P1</source>
        <translation>TLC को सूचित करें F0504P1</translation>
    </message>
    <message>
        <source>SS06:Aux.converter 1</source>
        <translation>SS06:सहायक कन्वर्टर 1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR AUX1</source>
        <translation>प्रोसेसर AUX1 में बाधा</translation>
    </message>
    <message>
        <source>Aux. converter 1 out of service</source>
        <translation>सहायक कन्वर्टर 1 सेवा से बाहर</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0601P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0601P1</translation>
    </message>
    <message>
        <source>FAULT IN AUXILIARY CONVERTER 1</source>
        <translation>सहायक कन्वर्टर 1 में फॉल्ट</translation>
    </message>
    <message>
        <source>Aux. converters 2, 3 take over F0602P1</source>
        <translation>सहायक कन्वर्टर 2, 3 कार्यभार लेंगे F0602P1</translation>
    </message>
    <message>
        <source>CONTACTOR FAULT IN AUX1 or HB1</source>
        <translation>AUX1 या HB1 में कॉन्टैक्टर फॉल्ट</translation>
    </message>
    <message>
        <source>Check the MCBs in HB1 F0603P1</source>
        <translation>HB1 के MCB जाँचें F0603P1</translation>
    </message>
    <message>
        <source>F0604P1</source>
        <translation>F0604P1</translation>
    </message>
    <message>
        <source>SS07:Aux.converter 2</source>
        <translation>SS07:सहायक कन्वर्टर 2</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR AUX2</source>
        <translation>प्रोसेसर AUX2 में बाधा</translation>
    </message>
    <message>
        <source>Aux. converter 2 out of service</source>
        <translation>सहायक कन्वर्टर 2 सेवा से बाहर</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0701P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0701P1</translation>
    </message>
    <message>
        <source>FAULT IN AUXILIARY CONVERTER 2</source>
        <translation>सहायक कन्वर्टर 2 में फॉल्ट</translation>
    </message>
    <message>
        <source>Aux. converters 1, 3 take over F0702P1</source>
        <translation>सहायक कन्वर्टर 1, 3 कार्यभार लेंगे F0702P1</translation>
    </message>
    <message>
        <source>CONTACTOR FAULT IN AUX.CONV. BOX2 or HB2</source>
        <translation>सहायक कन्वर्टर बॉक्स 2 या HB2 में कॉन्टैक्टर फॉल्ट</translation>
    </message>
    <message>
        <source>Check the MCBs in HB2 F0703P1</source>
        <translation>HB2 के MCB जाँचें F0703P1</translation>
    </message>
    <message>
        <source>F0704P1</source>
        <translation>F0704P1</translation>
    </message>
    <message>
        <source>SS08:Aux.converter 3</source>
        <translation>SS08:सहायक कन्वर्टर 3</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR AUX3</source>
        <translation>प्रोसेसर AUX3 में बाधा</translation>
    </message>
    <message>
        <source>Aux. converter 3 out of service</source>
        <translation>सहायक कन्वर्टर 3 सेवा से बाहर</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0801P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0801P1</translation>
    </message>
    <message>
        <source>FAULT IN AUXILIARY CONVERTER 3</source>
        <translation>सहायक कन्वर्टर 3 में फॉल्ट</translation>
    </message>
    <message>
        <source>Aux. converters 1, 2 take over F0802P1</source>
        <translation>सहायक कन्वर्टर 1, 2 कार्यभार लेंगे F0802P1</translation>
    </message>
    <message>
        <source>CONTACTOR FAULT IN AUX.CONVERTER BOX 3</source>
        <translation>सहायक कन्वर्टर बॉक्स 3 में कॉन्टैक्टर फॉल्ट</translation>
    </message>
    <message>
        <source>Check the MCBs in HB2 F0803P1</source>
        <translation>HB2 के MCB जाँचें F0803P1</translation>
    </message>
    <message>
        <source>SS09:Battery System</source>
        <translation>SS09:बैटरी सिस्टम</translation>
    </message>
    <message>
        <source>BATTERY VOLTAGE TOO LOW</source>
        <translation>बैटरी वोल्टेज बहुत कम</translation>
    </message>
    <message>
        <source>Electronics may switch off</source>
        <translation>इलेक्ट्रॉनिक्स बंद हो सकते हैं</translation>
    </message>
    <message>
        <source>Check the battery charger F0901P1</source>
        <translation>बैटरी चार्जर जाँचें F0901P1</translation>
    </message>
    <message>
        <source>LOW BATTERY VOLTAGE</source>
        <translation>बैटरी वोल्टेज कम</translation>
    </message>
    <message>
        <source>Battery is not charged</source>
        <translation>बैटरी चार्ज नहीं हो रही</translation>
    </message>
    <message>
        <source>Check the battery charger F0902P1</source>
        <translation>बैटरी चार्जर जाँचें F0902P1</translation>
    </message>
    <message>
        <source>PAN LOWERED LONGER THAN 10 MINUTES</source>
        <translation>पैंटो 10 मिनट से अधिक समय से नीचे</translation>
    </message>
    <message>
        <source>Battery is discharging</source>
        <translation>बैटरी डिस्चार्ज हो रही है</translation>
    </message>
    <message>
        <source>Raise the panto F0903P1</source>
        <translation>पैंटो ऊपर करें F0903P1</translation>
    </message>
    <message>
        <source>SS10:Brake System</source>
        <translation>SS10:ब्रेक सिस्टम</translation>
    </message>
    <message>
        <source>FAULT IN BRAKE ELECTRONICS</source>
        <translation>ब्रेक इलेक्ट्रॉनिक्स में फॉल्ट</translation>
    </message>
    <message>
        <source>Emergency brake applied</source>
        <translation>आपात ब्रेक लगा</translation>
    </message>
    <message>
        <source>Stop and inform TLC F1001P1</source>
        <translation>रुकें और TLC को सूचित करें F1001P1</translation>
    </message>
    <message>
        <source>LOW PRESSURE MAIN RESERVOIR</source>
        <translation>मेन रिज़र्वायर प्रेशर कम</translation>
    </message>
    <message>
        <source>Traction not possible</source>
        <translation>ट्रैक्शन संभव नहीं</translation>
    </message>
    <message>
        <source>Check the compressors F1002P1</source>
        <translation>कंप्रेसर जाँचें F1002P1</translation>
    </message>
    <message>
        <source>VIGILANCE EMERGENCY BRAKE APPLICATION</source>
        <translation>विजिलेंस से आपात ब्रेक लगा</translation>
    </message>
    <message>
        <source>Train stops</source>
        <translation>ट्रेन रुकेगी</translation>
    </message>
    <message>
        <source>Acknowledge vigilance F1003P1</source>
        <translation>विजिलेंस स्वीकार करें F1003P1</translation>
    </message>
    <message>
        <source>WRONG CONFIGURATION BRAKE SYSTEM</source>
        <translation>ब्रेक सिस्टम का गलत कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Check the brake panel cocks F1004P1</source>
        <translation>ब्रेक पैनल के कॉक जाँचें F1004P1</translation>
    </message>
    <message>
        <source>TRACTION WITH AUTO BRAKES NOT ALLOWED</source>
        <translation>ऑटो ब्रेक के साथ ट्रैक्शन की अनुमति नहीं</translation>
    </message>
    <message>
        <source>Traction cut off</source>
        <translation>ट्रैक्शन कट</translation>
    </message>
    <message>
        <source>Release the auto brakes F1005P1</source>
        <translation>ऑटो ब्रेक छोड़ें F1005P1</translation>
    </message>
    <message>
        <source>TRACTION WITH PARKING BRAKES NOT ALLOWED</source>
        <translation>पार्किंग ब्रेक के साथ ट्रैक्शन की अनुमति नहीं</translation>
    </message>
    <message>
        <source>Release the parking brakes F1006P1</source>
        <translation>पार्किंग ब्रेक छोड़ें F1006P1</translation>
    </message>
    <message>
        <source>REGENERATIVE BRAKE FAILURE</source>
        <translation>रीजेनरेटिव ब्रेक विफल</translation>
    </message>
    <message>
        <source>No electric brake</source>
        <translation>इलेक्ट्रिक ब्रेक नहीं</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F1007P1</source>
        <translation>न्यूमैटिक ब्रेक का उपयोग करें F1007P1</translation>
    </message>
    <message>
        <source>EMERGENCY STOP; SHUTDOWN ON THE LOCO</source>
        <translation>आपात स्टॉप; लोको शटडाउन</translation>
    </message>
    <message>
        <source>VCB open, emergency brake</source>
        <translation>VCB खुला, आपात ब्रेक</translation>
    </message>
    <message>
        <source>Stop and inform TLC F1008P1</source>
        <translation>रुकें और TLC को सूचित करें F1008P1</translation>
    </message>
    <message>
        <source>TRACTION NOT ALLOWED WITH APPLIED BRAKES</source>
        <translation>ब्रेक लगे होने पर ट्रैक्शन की अनुमति नहीं</translation>
    </message>
    <message>
        <source>Release the brakes F1009P1</source>
        <translation>ब्रेक छोड़ें F1009P1</translation>
    </message>
    <message>
        <source>EMG EXHAUST COCK CLOSED, NO TRACTION</source>
        <translation>EMG एग्ज़ॉस्ट कॉक बंद, ट्रैक्शन नहीं</translation>
    </message>
    <message>
        <source>Open the EMG exhaust cock F1010P1</source>
        <translation>EMG एग्ज़ॉस्ट कॉक खोलें F1010P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. HBB!</source>
        <translation>प्रोसेसर HBB1 में बाधा</translation>
    </message>
    <message>
        <source>Cab 1 functions disturbed</source>
        <translation>कैब 1 के कार्य बाधित</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1301P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1301P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. STB1</source>
        <translation>प्रोसेसर STB1 में बाधा</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1302P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1302P1</translation>
    </message>
    <message>
        <source>REVERSER DEFECTIVE</source>
        <translation>रिवर्सर खराब</translation>
    </message>
    <message>
        <source>No traction from cab 1</source>
        <translation>कैब 1 से ट्रैक्शन नहीं</translation>
    </message>
    <message>
        <source>Drive from cab 2 F1303P1</source>
        <translation>कैब 2 से चलाएँ F1303P1</translation>
    </message>
    <message>
        <source>STB1 RIOM EXTENSION FAULT</source>
        <translation>STB1 RIOM एक्सटेंशन फॉल्ट</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1304P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1304P1</translation>
    </message>
    <message>
        <source>HBB! RIOM EXTENSION FAULT</source>
        <translation>HBB1 RIOM एक्सटेंशन फॉल्ट</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1305P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1305P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. HBB2</source>
        <translation>प्रोसेसर HBB2 में बाधा</translation>
    </message>
    <message>
        <source>Cab 2 functions disturbed</source>
        <translation>कैब 2 के कार्य बाधित</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1401P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1401P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. STB2</source>
        <translation>प्रोसेसर STB2 में बाधा</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1402P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1402P1</translation>
    </message>
    <message>
        <source>No traction from cab 2</source>
        <translation>कैब 2 से ट्रैक्शन नहीं</translation>
    </message>
    <message>
        <source>Drive from cab 1 F1403P1</source>
        <translation>कैब 1 से चलाएँ F1403P1</translation>
    </message>
    <message>
        <source>STB2 RIOM EXTENSION FAULT</source>
        <translation>STB2 RIOM एक्सटेंशन फॉल्ट</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1404P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1404P1</translation>
    </message>
    <message>
        <source>HBB2 RIOM EXTENSION FAULT</source>
        <translation>HBB2 RIOM एक्सटेंशन फॉल्ट</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1405P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1405P1</translation>
    </message>
    <message>
        <source>SS15:Fire Detection</source>
        <translation>SS15:फायर डिटेक्शन</translation>
    </message>
    <message>
        <source>FIRE IN MACHINE ROOM</source>
        <translation>मशीन रूम में आग</translation>
    </message>
    <message>
        <source>Stop the train at once</source>
        <translation>ट्रेन तुरंत रोकें</translation>
    </message>
    <message>
        <source>Check the machine room F1501P1</source>
        <translation>मशीन रूम जाँचें F1501P1</translation>
    </message>
    <message>
        <source>SS16 : Speedometer</source>
        <translation>SS16 : स्पीडोमीटर</translation>
    </message>
    <message>
        <source>SPEED LIMIT EXCEEDED</source>
        <translation>गति सीमा पार</translation>
    </message>
    <message>
        <source>Reduce the speed F1601P1</source>
        <translation>गति कम करें F1601P1</translation>
    </message>
    <message>
        <source>SS17 : Processor FLG1</source>
        <translation>SS17 : प्रोसेसर FLG1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR FLG1</source>
        <translation>प्रोसेसर FLG1 में बाधा</translation>
    </message>
    <message>
        <source>Loco runs on FLG2</source>
        <translation>लोको FLG2 पर चल रहा है</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1701P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1701P1</translation>
    </message>
    <message>
        <source>SOFTWARE MISMATCH</source>
        <translation>सॉफ़्टवेयर मेल नहीं खाता</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1702P1</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1702P1</translation>
    </message>
    <message>
        <source>FAULT IN ANGLE TRANSMITTER OF THROTTLE</source>
        <translation>थ्रॉटल के एंगल ट्रांसमीटर में फॉल्ट</translation>
    </message>
    <message>
        <source>No traction from this cab</source>
        <translation>इस कैब से ट्रैक्शन नहीं</translation>
    </message>
    <message>
        <source>Drive from the other cab F1703P1</source>
        <translation>दूसरी कैब से चलाएँ F1703P1</translation>
    </message>
    <message>
        <source>SIMULATION SWITCH POSITION NOT MATCHING</source>
        <translation>सिमुलेशन स्विच की स्थिति मेल नहीं खाती</translation>
    </message>
    <message>
        <source>Check the simulation switch F1704P1</source>
        <translation>सिमुलेशन स्विच जाँचें F1704P1</translation>
    </message>
    <message>
        <source>Mal operation of Master control</source>
        <translation>मास्टर कंट्रोल का गलत संचालन</translation>
    </message>
    <message>
        <source>Bring throttle to 0 F1705P1</source>
        <translation>थ्रॉटल 0 पर लाएँ F1705P1</translation>
    </message>
    <message>
        <source>SS18 : Processor FLG2</source>
        <translation>SS18 : प्रोसेसर FLG2</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR FLG2</source>
        <translation>प्रोसेसर FLG2 में बाधा</translation>
    </message>
    <message>
        <source>Loco runs on FLG1</source>
        <translation>लोको FLG1 पर चल रहा है</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1801P1</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F1801P1</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1802P1</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1802P1</translation>
    </message>
    <message>
        <source>Drive from the other cab F1803P1</source>
        <translation>दूसरी कैब से चलाएँ F1803P1</translation>
    </message>
    <message>
        <source>Check the simulation switch F1804P1</source>
        <translation>सिमुलेशन स्विच जाँचें F1804P1</translation>
    </message>
    <message>
        <source>Bring throttle to 0 F1805P1</source>
        <translation>थ्रॉटल 0 पर लाएँ F1805P1</translation>
    </message>
    <message>
        <source>SS19 : Train Bus</source>
        <translation>SS19 : ट्रेन बस</translation>
    </message>
    <message>
        <source>COMMUNICATION DISTURBANCE</source>
        <translation>संचार में बाधा</translation>
    </message>
    <message>
        <source>Check the train bus cables F1901P1</source>
        <translation>ट्रेन बस केबल जाँचें F1901P1</translation>
    </message>
    <message>
        <source>OVERTEMPERATURE CONTROL ELECTRONICS</source>
        <translation>कंट्रोल इलेक्ट्रॉनिक्स का तापमान अधिक</translation>
    </message>
    <message>
        <source>TE/BE will be reduced</source>
        <translation>TE/BE कम होगा</translation>
    </message>
    <message>
        <source>Check the cubicle blowers F0101P2</source>
        <translation>क्यूबिकल ब्लोअर जाँचें F0101P2</translation>
    </message>
    <message>
        <source>TRANSFORMER OIL PRESSURE NOT OK</source>
        <translation>ट्रांसफॉर्मर ऑयल प्रेशर ठीक नहीं</translation>
    </message>
    <message>
        <source>Any oil pump circuit not working</source>
        <translation>कोई ऑयल पंप सर्किट काम नहीं कर रहा</translation>
    </message>
    <message>
        <source>TE/BE will be reduced F0102P2</source>
        <translation>TE/BE कम होगा F0102P2</translation>
    </message>
    <message>
        <source>EARTH FAULT AUX.WINDING CIRCUIT</source>
        <translation>सहायक वाइंडिंग सर्किट में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Aux. supply may be disturbed</source>
        <translation>सहायक सप्लाई बाधित हो सकती है</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0103P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0103P2</translation>
    </message>
    <message>
        <source>LOW FREQUENCY CATENARY VOLTAGE</source>
        <translation>कैटेनरी वोल्टेज की आवृत्ति कम</translation>
    </message>
    <message>
        <source>Continue with caution F0104P2</source>
        <translation>सावधानी से आगे बढ़ें F0104P2</translation>
    </message>
    <message>
        <source>HIGH FREQUENCY CATENARY VOLTAGE</source>
        <translation>कैटेनरी वोल्टेज की आवृत्ति अधिक</translation>
    </message>
    <message>
        <source>Continue with caution F0105P2</source>
        <translation>सावधानी से आगे बढ़ें F0105P2</translation>
    </message>
    <message>
        <source>AUX.CAPBURTOR MACH.RM. BLOW.MOT. NOT OFF</source>
        <translation>मशीन रूम ब्लोअर मोटर बंद नहीं</translation>
    </message>
    <message>
        <source>Blower keeps running</source>
        <translation>ब्लोअर चलता रहता है</translation>
    </message>
    <message>
        <source>Check the MCB of the blower F0106P2</source>
        <translation>ब्लोअर का MCB जाँचें F0106P2</translation>
    </message>
    <message>
        <source>DEMANDED SPEED CAN NOT BE ACHIEVED</source>
        <translation>मांगी गई गति प्राप्त नहीं हो सकती</translation>
    </message>
    <message>
        <source>Speed set not reached</source>
        <translation>सेट गति प्राप्त नहीं हुई</translation>
    </message>
    <message>
        <source>Continue with caution F0107P2</source>
        <translation>सावधानी से आगे बढ़ें F0107P2</translation>
    </message>
    <message>
        <source>EARTH FAULT IN CONVERTER 1</source>
        <translation>कन्वर्टर 1 में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Bogie 1 may be isolated</source>
        <translation>बोगी 1 आइसोलेट हो सकती है</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0201P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0201P2</translation>
    </message>
    <message>
        <source>TRACTION MOTOR OVERSPEED</source>
        <translation>ट्रैक्शन मोटर ओवरस्पीड</translation>
    </message>
    <message>
        <source>TE of bogie 1 reduced</source>
        <translation>बोगी 1 का TE कम</translation>
    </message>
    <message>
        <source>Reduce the throttle F0202P2</source>
        <translation>थ्रॉटल कम करें F0202P2</translation>
    </message>
    <message>
        <source>SCR RESISTANCE TOO HOT IN CONVERTER 1</source>
        <translation>कन्वर्टर 1 में SCR रेज़िस्टेंस बहुत गर्म</translation>
    </message>
    <message>
        <source>BE of bogie 1 reduced</source>
        <translation>बोगी 1 का BE कम</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0203P2</source>
        <translation>न्यूमैटिक ब्रेक का उपयोग करें F0203P2</translation>
    </message>
    <message>
        <source>FAULTY MOTOR TEMPERATURE SENSORS</source>
        <translation>मोटर तापमान सेंसर खराब</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0204P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0204P2</translation>
    </message>
    <message>
        <source>EQUIPMENT TEMPERATURE HIGH</source>
        <translation>उपकरण का तापमान अधिक</translation>
    </message>
    <message>
        <source>Check the blowers F0205P2</source>
        <translation>ब्लोअर जाँचें F0205P2</translation>
    </message>
    <message>
        <source>SCR-BOGIE1 ISOLATED</source>
        <translation>बोगी 1 SCR आइसोलेट</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0206P2</source>
        <translation>न्यूमैटिक ब्रेक का उपयोग करें F0206P2</translation>
    </message>
    <message>
        <source>WHEEL SKIDDING AT BOGIE 1</source>
        <translation>बोगी 1 पर व्हील स्किडिंग</translation>
    </message>
    <message>
        <source>Apply sand, reduce the BE F0207P2</source>
        <translation>रेत डालें, BE कम करें F0207P2</translation>
    </message>
    <message>
        <source>CT FAILURE IN MC BOGIE1</source>
        <translation>बोगी 1 MC में CT खराब</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0208P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0208P2</translation>
    </message>
    <message>
        <source>EARTH FAULT IN CONVERTER 2</source>
        <translation>कन्वर्टर 2 में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Bogie 2 may be isolated</source>
        <translation>बोगी 2 आइसोलेट हो सकती है</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0301P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0301P2</translation>
    </message>
    <message>
        <source>TE of bogie 2 reduced</source>
        <translation>बोगी 2 का TE कम</translation>
    </message>
    <message>
        <source>Reduce the throttle F0302P2</source>
        <translation>थ्रॉटल कम करें F0302P2</translation>
    </message>
    <message>
        <source>SCR RESISTANCE TOO HOT IN CONVERTER 2</source>
        <translation>कन्वर्टर 2 में SCR रेज़िस्टेंस बहुत गर्म</translation>
    </message>
    <message>
        <source>BE of bogie 2 reduced</source>
        <translation>बोगी 2 का BE कम</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0303P2</source>
        <translation>न्यूमैटिक ब्रेक का उपयोग करें F0303P2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0304P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0304P2</translation>
    </message>
    <message>
        <source>Check the blowers F0305P2</source>
        <translation>ब्लोअर जाँचें F0305P2</translation>
    </message>
    <message>
        <source>SCR-BOGIE2 ISOLATED</source>
        <translation>बोगी 2 SCR आइसोलेट</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0306P2</source>
        <translation>न्यूमैटिक ब्रेक का उपयोग करें F0306P2</translation>
    </message>
    <message>
        <source>WHEEL SKIDDING AT BOGIE 2</source>
        <translation>बोगी 2 पर व्हील स्किडिंग</translation>
    </message>
    <message>
        <source>Apply sand, reduce the BE F0307P2</source>
        <translation>रेत डालें, BE कम करें F0307P2</translation>
    </message>
    <message>
        <source>CT FAILURE IN MC BOGIE2</source>
        <translation>बोगी 2 MC में CT खराब</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0308P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0308P2</translation>
    </message>
    <message>
        <source>FILTER CONTACTOR 8.1 STUCK ON</source>
        <translation>फ़िल्टर कॉन्टैक्टर 8.1 ON में अटका</translation>
    </message>
    <message>
        <source>Filter stays connected</source>
        <translation>फ़िल्टर जुड़ा रहता है</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0401P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0401P2</translation>
    </message>
    <message>
        <source>EARTH FAULT HARMONIC FILTER CIRCUIT</source>
        <translation>हार्मोनिक फ़िल्टर सर्किट में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Filter may be isolated</source>
        <translation>फ़िल्टर आइसोलेट हो सकता है</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0402P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0402P2</translation>
    </message>
    <message>
        <source>MOTOR1-BOGIE1 ISOLATED</source>
        <translation>बोगी 1 मोटर 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0211P2</source>
        <translation>5 मोटरों से चलाएँ F0211P2</translation>
    </message>
    <message>
        <source>MOTOR2-BOGIE1 ISOLATED</source>
        <translation>बोगी 1 मोटर 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0212P2</source>
        <translation>5 मोटरों से चलाएँ F0212P2</translation>
    </message>
    <message>
        <source>MOTOR3-BOGIE1 ISOLATED</source>
        <translation>बोगी 1 मोटर 3 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0213P2</source>
        <translation>5 मोटरों से चलाएँ F0213P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER1-BOGIE1 ISOLATED</source>
        <translation>बोगी 1 लाइन कन्वर्टर 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with caution F0214P2</source>
        <translation>सावधानी से आगे बढ़ें F0214P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER-2 BOGIE1 ISOLATED</source>
        <translation>बोगी 1 लाइन कन्वर्टर 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with caution F0215P2</source>
        <translation>सावधानी से आगे बढ़ें F0215P2</translation>
    </message>
    <message>
        <source>DIST. IN CONTROL ELECTRONICS BOGIE1</source>
        <translation>बोगी 1 कंट्रोल इलेक्ट्रॉनिक्स में बाधा</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0408P2</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0408P2</translation>
    </message>
    <message>
        <source>HOTEL LOAD CONTACTOR STUCK OFF</source>
        <translation>होटल लोड कॉन्टैक्टर OFF में अटका</translation>
    </message>
    <message>
        <source>No hotel load supply</source>
        <translation>होटल लोड सप्लाई नहीं</translation>
    </message>
    <message>
        <source>Inform TLC F0501P2</source>
        <translation>TLC को सूचित करें F0501P2</translation>
    </message>
    <message>
        <source>HOTEL LOAD CONTACTOR STUCK ON</source>
        <translation>होटल लोड कॉन्टैक्टर ON में अटका</translation>
    </message>
    <message>
        <source>Hotel load cannot be cut</source>
        <translation>होटल लोड काटा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Inform TLC F0502P2</source>
        <translation>TLC को सूचित करें F0502P2</translation>
    </message>
    <message>
        <source>MOTOR1-BOGIE2 ISOLATED</source>
        <translation>बोगी 2 मोटर 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0311P2</source>
        <translation>5 मोटरों से चलाएँ F0311P2</translation>
    </message>
    <message>
        <source>MOTOR2-BOGIE2 ISOLATED</source>
        <translation>बोगी 2 मोटर 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0312P2</source>
        <translation>5 मोटरों से चलाएँ F0312P2</translation>
    </message>
    <message>
        <source>MOTOR3-BOGIE2 ISOLATED</source>
        <translation>बोगी 2 मोटर 3 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0313P2</source>
        <translation>5 मोटरों से चलाएँ F0313P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER1-BOGIE2 ISOLATED</source>
        <translation>बोगी 2 लाइन कन्वर्टर 1 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with caution F0314P2</source>
        <translation>सावधानी से आगे बढ़ें F0314P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER-2 BOGIE2 ISOLATED</source>
        <translation>बोगी 2 लाइन कन्वर्टर 2 आइसोलेट</translation>
    </message>
    <message>
        <source>Continue with caution F0315P2</source>
        <translation>सावधानी से आगे बढ़ें F0315P2</translation>
    </message>
    <message>
        <source>DIST. IN CONTROL ELECTRONICS BOGIE2</source>
        <translation>बोगी 2 कंट्रोल इलेक्ट्रॉनिक्स में बाधा</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0508P2</source>
        <translation>इलेक्ट्रॉनिक्स OFF/ON करें F0508P2</translation>
    </message>
    <message>
        <source>WARNING: LOW BATTERY VOLTAGE</source>
        <translation>चेतावनी: बैटरी वोल्टेज कम</translation>
    </message>
    <message>
        <source>Check the battery charger F0901P2</source>
        <translation>बैटरी चार्जर जाँचें F0901P2</translation>
    </message>
    <message>
        <source>BATTERY CHARGER MCB OFF</source>
        <translation>बैटरी चार्जर MCB बंद</translation>
    </message>
    <message>
        <source>Reset the MCB once F0902P2</source>
        <translation>MCB एक बार रीसेट करें F0902P2</translation>
    </message>
    <message>
        <source>LOW BATTERY CHARGER CURRENT</source>
        <translation>बैटरी चार्जर करंट कम</translation>
    </message>
    <message>
        <source>Check the battery charger F0903P2</source>
        <translation>बैटरी चार्जर जाँचें F0903P2</translation>
    </message>
    <message>
        <source>F0904P2</source>
        <translation>F0904P2</translation>
    </message>
    <message>
        <source>EARTH FAULT BATTERY CIRCUIT</source>
        <translation>बैटरी सर्किट में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Battery circuit disturbed</source>
        <translation>बैटरी सर्किट बाधित</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0905P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F0905P2</translation>
    </message>
    <message>
        <source>LOCO IS IN BANKING MODE</source>
        <translation>लोको बैंकिंग मोड में है</translation>
    </message>
    <message>
        <source>Loco works as banker</source>
        <translation>लोको बैंकर के रूप में काम कर रहा है</translation>
    </message>
    <message>
        <source>Check the banking switch F1001P2</source>
        <translation>बैंकिंग स्विच जाँचें F1001P2</translation>
    </message>
    <message>
        <source>ALARM CHAIN PULLING</source>
        <translation>अलार्म चेन खींची गई</translation>
    </message>
    <message>
        <source>Brake pipe pressure drops</source>
        <translation>ब्रेक पाइप प्रेशर गिर रहा है</translation>
    </message>
    <message>
        <source>Stop and check the train F1002P2</source>
        <translation>रुककर ट्रेन जाँचें F1002P2</translation>
    </message>
    <message>
        <source>MCB(S) TRIPPED IN AUX. CUBICLE 1</source>
        <translation>सहायक क्यूबिकल 1 में MCB ट्रिप</translation>
    </message>
    <message>
        <source>Some auxiliaries are off</source>
        <translation>कुछ सहायक उपकरण बंद हैं</translation>
    </message>
    <message>
        <source>Reset the MCB once F1101P2</source>
        <translation>MCB एक बार रीसेट करें F1101P2</translation>
    </message>
    <message>
        <source>EARTH FAULT 415/110V CIRCUIT</source>
        <translation>415/110V सर्किट में अर्थ फॉल्ट</translation>
    </message>
    <message>
        <source>Aux. supply disturbed</source>
        <translation>सहायक सप्लाई बाधित</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1102P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1102P2</translation>
    </message>
    <message>
        <source>MCB OF MAIN COMPRESSOR 1 OPEN</source>
        <translation>मेन कंप्रेसर 1 का MCB खुला</translation>
    </message>
    <message>
        <source>Compressor 1 not working</source>
        <translation>कंप्रेसर 1 काम नहीं कर रहा</translation>
    </message>
    <message>
        <source>Reset the MCB once F1103P2</source>
        <translation>MCB एक बार रीसेट करें F1103P2</translation>
    </message>
    <message>
        <source>OVERLOAD ON OIL COOLER BLOWER 1</source>
        <translation>ऑयल कूलर ब्लोअर 1 पर ओवरलोड</translation>
    </message>
    <message>
        <source>Reset the MCB once F1104P2</source>
        <translation>MCB एक बार रीसेट करें F1104P2</translation>
    </message>
    <message>
        <source>VIGILANCE CONTROL MANUALLY SWITCHED OFF</source>
        <translation>विजिलेंस कंट्रोल हाथ से बंद किया गया</translation>
    </message>
    <message>
        <source>Vigilance control not active</source>
        <translation>विजिलेंस कंट्रोल सक्रिय नहीं</translation>
    </message>
    <message>
        <source>Switch vigilance control ON</source>
        <translation>विजिलेंस कंट्रोल ON करें</translation>
    </message>
    <message>
        <source>Loco in shunting mode</source>
        <translation>लोको शंटिंग मोड में</translation>
    </message>
    <message>
        <source>Speed limited</source>
        <translation>गति सीमित</translation>
    </message>
    <message>
        <source>Shunt with caution F1106P2</source>
        <translation>सावधानी से शंटिंग करें F1106P2</translation>
    </message>
    <message>
        <source>MCB(S) TRIPPED IN AUX. CUBICLE 2</source>
        <translation>सहायक क्यूबिकल 2 में MCB ट्रिप</translation>
    </message>
    <message>
        <source>Reset the MCB once F1201P2</source>
        <translation>MCB एक बार रीसेट करें F1201P2</translation>
    </message>
    <message>
        <source>MCB OF MAIN COMPRESSOR 2 OPEN</source>
        <translation>मेन कंप्रेसर 2 का MCB खुला</translation>
    </message>
    <message>
        <source>Compressor 2 not working</source>
        <translation>कंप्रेसर 2 काम नहीं कर रहा</translation>
    </message>
    <message>
        <source>Reset the MCB once F1202P2</source>
        <translation>MCB एक बार रीसेट करें F1202P2</translation>
    </message>
    <message>
        <source>OVERLOAD ON OIL COOLER BLOWER 2</source>
        <translation>ऑयल कूलर ब्लोअर 2 पर ओवरलोड</translation>
    </message>
    <message>
        <source>Reset the MCB once F1203P2</source>
        <translation>MCB एक बार रीसेट करें F1203P2</translation>
    </message>
    <message>
        <source>Some cab 1 signals missing</source>
        <translation>कैब 1 के कुछ सिग्नल नहीं मिल रहे</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1301P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1301P2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1302P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1302P2</translation>
    </message>
    <message>
        <source>Some cab 2 signals missing</source>
        <translation>कैब 2 के कुछ सिग्नल नहीं मिल रहे</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1401P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1401P2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1402P2</source>
        <translation>अनुरक्षण कर्मचारियों को सूचित करें F1402P2</translation>
    </message>
    <message>
        <source>FAULT IN FIRE DETECTION UNIT</source>
        <translation>फायर डिटेक्शन यूनिट में फॉल्ट</translation>
    </message>
    <message>
        <source>No fire detection</source>
        <translation>आग का पता नहीं लगेगा</translation>
    </message>
    <message>
        <source>Watch the machine room F1501P2</source>
        <translation>मशीन रूम पर नज़र रखें F1501P2</translation>
    </message>
    <message>
        <source>WARNING: SMOKE IN MACHINE ROOM</source>
        <translation>चेतावनी: मशीन रूम में धुआँ</translation>
    </message>
    <message>
        <source>Possible fire</source>
        <translation>आग की आशंका</translation>
    </message>
    <message>
        <source>Check the machine room F1502P2</source>
        <translation>मशीन रूम जाँचें F1502P2</translation>
    </message>
    <message>
        <source>FAULT IN SPEEDOMETER</source>
        <translation>स्पीडोमीटर में फॉल्ट</translation>
    </message>
    <message>
        <source>Speed display not reliable</source>
        <translation>गति प्रदर्शन विश्वसनीय नहीं</translation>
    </message>
    <message>
        <source>Run with caution F1601P2</source>
        <translation>सावधानी से चलाएँ F1601P2</translation>
    </message>
    <message>
        <source>F1701P2</source>
        <translation>F1701P2</translation>
    </message>
    <message>
        <source>F1801P2</source>
        <translation>F1801P2</translation>
    </message>
    <message>
        <source>  1: Vehicle diagnostics</source>
        <translation>  1: वाहन निदान</translation>
    </message>
    <message>
        <source>&gt; 1: Vehicle diagnostics               &lt;</source>
        <translation>&gt; 1: वाहन निदान                        &lt;</translation>
    </message>
    <message>
        <source>  2: Information train bus</source>
        <translation>  2: सूचना ट्रेन बस</translation>
    </message>
    <message>
        <source>&gt; 2: Information train bus             &lt;</source>
        <translation>&gt; 2: सूचना ट्रेन बस                    &lt;</translation>
    </message>
    <message>
        <source>  3: Process information</source>
        <translation>  3: प्रक्रिया जानकारी</translation>
    </message>
    <message>
        <source>&gt; 3: Process information               &lt;</source>
        <translation>&gt; 3: प्रक्रिया जानकारी                 &lt;</translation>
    </message>
    <message>
        <source>  1: Energy consumption</source>
        <translation>  1: ऊर्जा खपत</translation>
    </message>
    <message>
        <source>&gt; 1: Energy consumption                &lt;</source>
        <translation>&gt; 1: ऊर्जा खपत                         &lt;</translation>
    </message>
    <message>
        <source>  2: Commissioning data</source>
        <translation>  2: कमीशनिंग डेटा</translation>
    </message>
    <message>
        <source>&gt; 2: Commissioning data                &lt;</source>
        <translation>&gt; 2: कमीशनिंग डेटा                     &lt;</translation>
    </message>
    <message>
        <source>  3: Motor Temp. / Software / Inching</source>
        <translation>  3: मोटर ताप / सॉफ़्टवेयर / इंचिंग</translation>
    </message>
    <message>
        <source>&gt; 3: Motor Temp. / Software / Inching  &lt;</source>
        <translation>&gt; 3: मोटर ताप / सॉफ़्टवेयर / इंचिंग    &lt;</translation>
    </message>
    <message>
        <source>  1: Diagnostic data sets</source>
        <translation>  1: निदान डेटा सेट</translation>
    </message>
    <message>
        <source>&gt; 1: Diagnostic data sets              &lt;</source>
        <translation>&gt; 1: निदान डेटा सेट                    &lt;</translation>
    </message>
    <message>
        <source>  2: Node information</source>
        <translation>  2: नोड जानकारी</translation>
    </message>
    <message>
        <source>&gt; 2: Node information                  &lt;</source>
        <translation>&gt; 2: नोड जानकारी                       &lt;</translation>
    </message>
    <message>
        <source>  3: Simulation</source>
        <translation>  3: सिमुलेशन</translation>
    </message>
    <message>
        <source>&gt; 3: Simulation                        &lt;</source>
        <translation>&gt; 3: सिमुलेशन                          &lt;</translation>
    </message>
    <message>
        <source>  1: Traction motor temperatures</source>
        <translation>  1: ट्रैक्शन मोटर तापमान</translation>
    </message>
    <message>
        <source>&gt; 1: Traction motor temperatures       &lt;</source>
        <translation>&gt; 1: ट्रैक्शन मोटर तापमान              &lt;</translation>
    </message>
    <message>
        <source>  2: Software versions</source>
        <translation>  2: सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <source>&gt; 2: Software versions                 &lt;</source>
        <translation>&gt; 2: सॉफ़्टवेयर संस्करण                &lt;</translation>
    </message>
    <message>
        <source>  3: Inching mode information</source>
        <translation>  3: इंचिंग मोड जानकारी</translation>
    </message>
    <message>
        <source>&gt; 3: Inching mode information          &lt;</source>
        <translation>&gt; 3: इंचिंग मोड जानकारी                &lt;</translation>
    </message>
    <message>
        <source>  3: Browse mode</source>
        <translation>  3: ब्राउज़ मोड</translation>
    </message>
    <message>
        <source>&gt; 3: Browse mode                       &lt;</source>
        <translation>&gt; 3: ब्राउज़ मोड                       &lt;</translation>
    </message>
    <message>
        <source>SS01: Main power                   </source>
        <translation>SS01: मुख्य पावर                   </translation>
    </message>
    <message>
        <source>SS02: Traction bogie 1             </source>
        <translation>SS02: ट्रैक्शन बोगी 1              </translation>
    </message>
    <message>
        <source>SS03: Traction bogie 2             </source>
        <translation>SS03: ट्रैक्शन बोगी 2              </translation>
    </message>
    <message>
        <source>SS04: Harmonic filter              </source>
        <translation>SS04: हार्मोनिक फ़िल्टर            </translation>
    </message>
    <message>
        <source>SS05: Hotel load                   </source>
        <translation>SS05: होटल लोड                     </translation>
    </message>
    <message>
        <source>SS06: Aux. converter 1             </source>
        <translation>SS06: सहायक कनवर्टर 1              </translation>
    </message>
    <message>
        <source>SS07: Aux converter 2              </source>
        <translation>SS07: सहायक कनवर्टर 2              </translation>
    </message>
    <message>
        <source>SS08: Aux converter 3              </source>
        <translation>SS08: सहायक कनवर्टर 3              </translation>
    </message>
    <message>
        <source>SS09: Battery charger              </source>
        <translation>SS09: बैटरी चार्जर                 </translation>
    </message>
    <message>
        <source>SS10: Brake system                 </source>
        <translation>SS10: ब्रेक प्रणाली                </translation>
    </message>
    <message>
        <source>SS11: Auxiliaries HB1              </source>
        <translation>SS11: सहायक उपकरण HB1              </translation>
    </message>
    <message>
        <source>SS12: Auxiliaries HB2              </source>
        <translation>SS12: सहायक उपकरण HB2              </translation>
    </message>
    <message>
        <source>SS13: Cab 1                        </source>
        <translation>SS13: कैब 1                        </translation>
    </message>
    <message>
        <source>SS14: Cab 2                        </source>
        <translation>SS14: कैब 2                        </translation>
    </message>
    <message>
        <source>SS15: Fire detection               </source>
        <translation>SS15: आग पहचान                     </translation>
    </message>
    <message>
        <source>SS16: Speedometer                  </source>
        <translation>SS16: स्पीडोमीटर                   </translation>
    </message>
    <message>
        <source>SS17: Processor FLG1               </source>
        <translation>SS17: प्रोसेसर FLG1                </translation>
    </message>
    <message>
        <source>SS18: Processor FLG2               </source>
        <translation>SS18: प्रोसेसर FLG2                </translation>
    </message>
    <message>
        <source>SS19: Trainbus                     </source>
        <translation>SS19: ट्रेन बस                     </translation>
    </message>
    <message>
        <source>FLG1:  </source>
        <translation>FLG1:  </translation>
    </message>
    <message>
        <source>    FLG2:  </source>
        <translation>    FLG2:  </translation>
    </message>
    <message>
        <source>SLG1:  </source>
        <translation>SLG1:  </translation>
    </message>
    <message>
        <source>    SLG2:  </source>
        <translation>    SLG2:  </translation>
    </message>
    <message>
        <source>ALG1:  </source>
        <translation>ALG1:  </translation>
    </message>
    <message>
        <source>h   ALG2:  </source>
        <translation>h   ALG2:  </translation>
    </message>
    <message>
        <source>FLG1:</source>
        <translation>FLG1:</translation>
    </message>
    <message>
        <source> FLG2:</source>
        <translation> FLG2:</translation>
    </message>
    <message>
        <source> SLG1:</source>
        <translation> SLG1:</translation>
    </message>
    <message>
        <source> SLG2:</source>
        <translation> SLG2:</translation>
    </message>
    <message>
        <source>STB1:</source>
        <translation>STB1:</translation>
    </message>
    <message>
        <source> STB2:</source>
        <translation> STB2:</translation>
    </message>
    <message>
        <source> HBB1:</source>
        <translation> HBB1:</translation>
    </message>
    <message>
        <source> HBB2:</source>
        <translation> HBB2:</translation>
    </message>
    <message>
        <source>UPRIM: </source>
        <translation>UPRIM: </translation>
    </message>
    <message>
        <source>  KV  FLG1: </source>
        <translation>  KV  FLG1: </translation>
    </message>
    <message>
        <source>VACT: </source>
        <translation>VACT: </translation>
    </message>
    <message>
        <source>  kN</source>
        <translation>  kN</translation>
    </message>
    <message>
        <source>Vehicle diagnostics        Loco Status</source>
        <translation>वाहन निदान        लोको स्थिति</translation>
    </message>
    <message>
        <source>&gt; 1: Loco </source>
        <translation>&gt; 1: लोको </translation>
    </message>
    <message>
        <source>  1: Loco </source>
        <translation>  1: लोको </translation>
    </message>
    <message>
        <source>&gt; 2: Loco </source>
        <translation>&gt; 2: लोको </translation>
    </message>
    <message>
        <source>  2: Loco </source>
        <translation>  2: लोको </translation>
    </message>
    <message>
        <source>Train configuration</source>
        <translation>ट्रेन विन्यास</translation>
    </message>
    <message>
        <source>  Loco </source>
        <translation>  लोको </translation>
    </message>
    <message>
        <source>         Loco </source>
        <translation>         लोको </translation>
    </message>
    <message>
        <source>Energy counter loco </source>
        <translation>ऊर्जा काउंटर लोको </translation>
    </message>
    <message>
        <source>Consumed:       </source>
        <translation>खपत:       </translation>
    </message>
    <message>
        <source>Regenerated:     </source>
        <translation>पुनर्जनित:     </translation>
    </message>
    <message>
        <source>Node information</source>
        <translation>नोड जानकारी</translation>
    </message>
    <message>
        <source>   Slv:  </source>
        <translation>   स्लेव:  </translation>
    </message>
    <message>
        <source>Traction Motor Temperatures:</source>
        <translation>ट्रैक्शन मोटर तापमान:</translation>
    </message>
    <message>
        <source>Motor 1: </source>
        <translation>मोटर 1: </translation>
    </message>
    <message>
        <source>Motor 2: </source>
        <translation>मोटर 2: </translation>
    </message>
    <message>
        <source>Motor 3: </source>
        <translation>मोटर 3: </translation>
    </message>
    <message>
        <source>        Motor 4: </source>
        <translation>        मोटर 4: </translation>
    </message>
    <message>
        <source>        Motor 5: </source>
        <translation>        मोटर 5: </translation>
    </message>
    <message>
        <source>        Motor 6: </source>
        <translation>        मोटर 6: </translation>
    </message>
    <message>
        <source>Software Versions:</source>
        <translation>सॉफ़्टवेयर संस्करण:</translation>
    </message>
    <message>
        <source>INCHING MODE active: </source>
        <translation>इंचिंग मोड सक्रिय: </translation>
    </message>
    <message>
        <source>       Actual speed: </source>
        <translation>       वास्तविक गति: </translation>
    </message>
    <message>
        <source>          Set speed: </source>
        <translation>          निर्धारित गति: </translation>
    </message>
    <message>
        <source>Modify set speed with up and down key</source>
        <translation>ऊपर/नीचे कुंजी से निर्धारित गति बदलें</translation>
    </message>
    <message>
        <source>  KPH  SLG1: </source>
        <translation>  किमी/घं  SLG1: </translation>
    </message>
    <message>
        <source>TE/BE DEM: </source>
        <translation>TE/BE माँग: </translation>
    </message>
    <message>
        <source>Main menu:               Loco </source>
        <translation>मुख्य मेनू:               लोको </translation>
    </message>
    <message>
        <source>Process information</source>
        <translation>प्रक्रिया जानकारी</translation>
    </message>
    <message>
        <source>Commissioning data</source>
        <translation>कमीशनिंग डेटा</translation>
    </message>
    <message>
        <source>Temperatures/SW/Inching  Loco </source>
        <translation>तापमान/सॉफ़्टवेयर/इंचिंग  लोको </translation>
    </message>
    <message>
        <source>                   Subsystem status</source>
        <translation>                   उप-प्रणाली स्थिति</translation>
    </message>
    <message>
        <source>&lt;enter&gt;: next,        &lt;home&gt;: main menu</source>
        <translation>&lt;enter&gt;: अगला,        &lt;home&gt;: मुख्य मेनू</translation>
    </message>
</context>
</TS>
