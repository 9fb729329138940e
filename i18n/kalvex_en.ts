<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AcWinding</name>
    <message>
        <source>Число слоев обмотки</source>
        <translation>Winding layers</translation>
    </message>
    <message>
        <source>Коэффициент Fr на частоте F</source>
        <translation>AC resistance factor Fr at F</translation>
    </message>
    <message>
        <source>Потери в обмотке с учетом частоты</source>
        <translation>Winding loss with AC resistance</translation>
    </message>
    <message>
        <source>Полные потери с учетом частоты</source>
        <translation>Total loss with AC resistance</translation>
    </message>
    <message>
        <source>Ожидаемый перегрев с учетом частоты</source>
        <translation>Temperature rise with AC resistance</translation>
    </message>
    <message>
        <source>С сопротивлением обмотки на частоте: Fr %1 (слоев: %2), Pwind %3 %4 против %5 %4, Ptot %6 %4 против %7 %4, dT %8 %9 против %10 %9</source>
        <translation>With the winding&apos;s AC resistance: Fr %1 (layers: %2), Pwind %3 %4 against %5 %4, Ptot %6 %4 against %7 %4, dT %8 %9 against %10 %9</translation>
    </message>
    <message>
        <source>Провод, мм</source>
        <translation>Wire, mm</translation>
    </message>
    <message>
        <source>Жил</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>Слоев</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>не помещается</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>Провод тоньше в несколько жил: число жил по правилу желаемого диаметра, слои, которые они занимают, и потери с сопротивлением обмотки на частоте; наименьшие потери выделены.</source>
        <translation>Thinner wire in several strands: the strands by the preferred-diameter rule, the layers they take and the loss with the winding&apos;s AC resistance; the lowest loss is marked.</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Взять диаметр выбранной строки желаемым диаметром провода главного окна и рассчитать</source>
        <translation>Take the diameter of the chosen row as the main window&apos;s preferred wire diameter and calculate</translation>
    </message>
    <message>
        <source>Медь, %1</source>
        <translation>Copper, %1</translation>
    </message>
</context>
<context>
    <name>Adviser</name>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Колец</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>Провод, мм</source>
        <translation>Wire, mm</translation>
    </message>
    <message>
        <source>Размер пакета, мм</source>
        <translation>Stack size, mm</translation>
    </message>
    <message>
        <source>На фронте Парето: среди показанных нет варианта, у которого и потери, и объем меньше</source>
        <translation>On the Pareto front: no candidate shown has both less loss and less volume</translation>
    </message>
    <message>
        <source>Коэффициент заполнения окна больше 0,4</source>
        <translation>Window fill factor above 0.4</translation>
    </message>
    <message>
        <source>В каком-либо режиме поле выходит за кривую материала</source>
        <translation>At some operating point the field leaves the material&apos;s curve</translation>
    </message>
    <message>
        <source>Подбор сердечника</source>
        <translation>Core selection</translation>
    </message>
    <message>
        <source>Расчет…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>Enter, двойной щелчок по строке или «Применить» переносит сердечник, материал и число колец в главное окно.</source>
        <translation>Enter, a double-click on a row or &quot;Apply&quot; takes the core, the material and the stack into the main window.</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>главного окна</source>
        <translation>of the main window</translation>
    </message>
    <message>
        <source>ККМ (окно «Дроссель ККМ»)</source>
        <translation>PFC (window &quot;PFC choke&quot;)</translation>
    </message>
    <message>
        <source>Для дросселя ККМ варианты ранжируются по полным потерям при том напряжении сети, при котором они больше</source>
        <translation>For the PFC choke the candidates are ranked by total loss at the line voltage where it is higher</translation>
    </message>
    <message>
        <source>&amp;Дроссель:</source>
        <translation>C&amp;hoke:</translation>
    </message>
    <message>
        <source>по Ptot расчета</source>
        <translation>by Ptot of the design</translation>
    </message>
    <message>
        <source>по Ptot худшего режима</source>
        <translation>by Ptot of the worst operating point</translation>
    </message>
    <message>
        <source>по dT самого горячего режима</source>
        <translation>by dT of the hottest operating point</translation>
    </message>
    <message>
        <source>Режимы работы и допуск проницаемости - как в окне «Графики»</source>
        <translation>Operating range and permeability tolerance as in the window &quot;Curves&quot;</translation>
    </message>
    <message>
        <source>Пор&amp;ядок:</source>
        <translation>&amp;Order:</translation>
    </message>
    <message>
        <source>любой</source>
        <translation>any</translation>
    </message>
    <message>
        <source>П&amp;ерегрев не больше:</source>
        <translation>Temperature &amp;rise at most:</translation>
    </message>
    <message>
        <source>&amp;Скрыть Kfill &gt; 0,4</source>
        <translation>&amp;Hide Kfill &gt; 0.4</translation>
    </message>
    <message>
        <source>&amp;Колец не больше:</source>
        <translation>&amp;Stack at most:</translation>
    </message>
    <message>
        <source>999.999 мкГн</source>
        <translation>999.999 µH</translation>
    </message>
    <message>
        <source>Показано %1 из %2 вариантов (рассчитано %3; остальные прерваны: поле, окно или данные)</source>
        <translation>Showing %1 of %2 candidates (%3 calculated; the rest stopped: field, window or inputs)</translation>
    </message>
    <message>
        <source>. Дроссель ККМ: полные потери, перегрев и потери в сердечнике и обмотке - при определяющем напряжении сети, L_crest - индуктивность при амплитуде тока минимальной сети</source>
        <translation>. PFC choke: total loss, temperature rise, core and winding loss at the governing line voltage; L_crest is the inductance at the peak current of the minimum line</translation>
    </message>
    <message>
        <source>Enter, двойной щелчок по строке или «Применить» переносит сердечник, материал и число колец в окно «Дроссель ККМ».</source>
        <translation>Enter, a double-click on a row or &quot;Apply&quot; takes the core, the material and the stack into the window &quot;PFC choke&quot;.</translation>
    </message>
    <message>
        <source>&amp;Материалы:</source>
        <translation>&amp;Materials:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Россия</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>МП</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>семейст&amp;во:</source>
        <translation>&amp;family:</translation>
    </message>
    <message>
        <source>по Ptot с учетом частоты</source>
        <translation>by Ptot with the AC winding</translation>
    </message>
    <message>
        <source>Порядок по режимам не применен: %1</source>
        <translation>Ranking by operating range not applied: %1</translation>
    </message>
    <message>
        <source>Наружный диаметр дросселя с обмоткой, как его оценивает расчет</source>
        <translation>Outside diameter of the wound choke, as the calculation estimates it</translation>
    </message>
    <message>
        <source>Высота дросселя с обмоткой, с пакетом колец, как ее оценивает расчет</source>
        <translation>Height of the wound choke, the whole stack included, as the calculation estimates it</translation>
    </message>
    <message>
        <source>диаметр</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>в&amp;ысота:</source>
        <translation>h&amp;eight:</translation>
    </message>
    <message>
        <source>&amp;Габарит не больше:</source>
        <translation>Si&amp;ze at most:</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Расчет не выполнен.
Нажмите «Рассчитать!».</source>
        <translation>No calculation was done.
Press &quot;Calculate!&quot;.</translation>
    </message>
    <message>
        <source>Результаты на экране получены не из этих исходных данных.
Нажмите «Рассчитать!».</source>
        <translation>The results on the screen are not from these inputs.
Press &quot;Calculate!&quot;.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Не удалось записать файл базы данных сердечников «%1»: %2.
База данных не изменена.</source>
        <translation>Could not write the core catalogue file &quot;%1&quot;: %2.
The catalogue is unchanged.</translation>
    </message>
    <message>
        <source>Файл базы данных сердечников «%1» не удалось прочитать при запуске программы, поэтому программа его не изменяет: добавление и удаление сердечников невозможны.</source>
        <translation>The core catalogue file &quot;%1&quot; could not be read when the program started, so the program does not change it: cores cannot be added or deleted.</translation>
    </message>
    <message>
        <source>Сердечник «%1» не добавлен: в его имени или размерах стоит нулевой символ, на котором файл базы данных обрывается.
База данных не изменена.</source>
        <translation>Core &quot;%1&quot; was not added: its name or dimensions hold a null character, at which the catalogue file would end.
The catalogue is unchanged.</translation>
    </message>
    <message>
        <source>Сердечник «%1» не добавлен: в его имени или размерах есть символы, которых нет в кодировке файла базы данных (Windows-1251): %2.
Замените их и добавьте сердечник снова.</source>
        <translation>Core &quot;%1&quot; was not added: its name or dimensions hold characters that the catalogue file&apos;s encoding (Windows-1251) lacks: %2.
Replace them and add the core again.</translation>
    </message>
    <message>
        <source>Файл базы данных сердечников «%1» не удалось прочитать: %2.
Список сердечников пуст; добавление и удаление сердечников отключены, чтобы файл не был испорчен.</source>
        <translation>The core catalogue file &quot;%1&quot; could not be read: %2.
The core list is empty; adding and deleting cores are disabled so that the file is not damaged.</translation>
    </message>
    <message>
        <source>В папке с программой отсутствует файл базы данных сердечников!</source>
        <translation>The core catalogue file is missing from the program&apos;s folder!</translation>
    </message>
    <message>
        <source>Сердечник «%1» не добавлен: в его имени стоит символ «]», которым в файле базы данных кончается название сердечника.
Замените его и добавьте сердечник снова.</source>
        <translation>Core &quot;%1&quot; was not added: its name holds the character &quot;]&quot;, which ends a core&apos;s name in the catalogue file.
Replace it and add the core again.</translation>
    </message>
    <message>
        <source>Сердечник «%1» не добавлен: в его размерах стоит символ «%2», которым в файле базы данных начинается или кончается название сердечника.
Замените его и добавьте сердечник снова.</source>
        <translation>Core &quot;%1&quot; was not added: its dimensions hold the character &quot;%2&quot;, which begins or ends a core&apos;s name in the catalogue file.
Replace it and add the core again.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>в базе сердечников «%1» нет ни одного сердечника: подбирать не из чего</source>
        <translation>the core catalogue &quot;%1&quot; holds no core: there is nothing to choose from</translation>
    </message>
    <message>
        <source>
Справка: kalvex-cli --help</source>
        <translation>
Help: kalvex-cli --help</translation>
    </message>
    <message>
        <source>нет файла базы данных сердечников «%1»</source>
        <translation>no core catalogue file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ни один сердечник базы «%1» не начинается с «%2», а в базе не больше шести сердечников: сердечник не выбран, расчет не выполнен</source>
        <translation>no core of the catalogue &quot;%1&quot; begins with &quot;%2&quot;, and the catalogue holds no more than six cores: no core selected, no calculation done</translation>
    </message>
    <message>
        <source>расчет прерван: %1</source>
        <translation>calculation stopped: %1</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Колец</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>Провод, мм</source>
        <translation>Wire, mm</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>* - на фронте Парето: нет варианта с меньшими и потерями, и объемом
</source>
        <translation>* - on the Pareto front: no candidate has both less loss and less volume
</translation>
    </message>
    <message>
        <source>Ptot макс и dT макс - наибольшие по режимам работы; «!» - в каком-либо режиме поле выходит за кривую материала
</source>
        <translation>Ptot max and dT max - the largest over the operating range; &quot;!&quot; - at some operating point the field leaves the material&apos;s curve
</translation>
    </message>
    <message>
        <source>модель SPICE не записана: расчет не выполнен</source>
        <translation>SPICE model not written: no calculation was done</translation>
    </message>
    <message>
        <source>после --spice нужно имя файла модели</source>
        <translation>--spice needs the model file name</translation>
    </message>
    <message>
        <source>после --dialect нужно ngspice или ltspice, получено «%1»</source>
        <translation>--dialect needs ngspice or ltspice, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--spice пишет модель одного дросселя и не сочетается с --rank</source>
        <translation>--spice writes the model of one choke and does not go with --rank</translation>
    </message>
    <message>
        <source>--dialect задается только вместе с --spice</source>
        <translation>--dialect is given only with --spice</translation>
    </message>
    <message>
        <source>Ptot на частоте, Вт</source>
        <translation>Ptot AC, W</translation>
    </message>
    <message>
        <source>Ptot на частоте - полные потери с сопротивлением обмотки пульсациям тока на частоте преобразования и ее гармониках (Dowell)
</source>
        <translation>Ptot AC - the total loss with the winding&apos;s resistance to the ripple at the switching frequency and its harmonics (Dowell)
</translation>
    </message>
    <message>
        <source>ни один из %1 вариантов (сердечник × материал × число колец) не рассчитан: %2</source>
        <translation>none of the %1 candidates (core × material × stack) could be calculated: %2</translation>
    </message>
    <message>
        <source>ни один из %1 вариантов (сердечник × материал × число колец) не рассчитан: для этих данных нет подходящего сердечника в базе</source>
        <translation>none of the %1 candidates (core × material × stack) could be calculated: the catalogue holds no suitable core for these inputs</translation>
    </message>
    <message>
        <source>ни один рассчитанный вариант не помещается в заданный габарит (--max-od, --max-height)</source>
        <translation>no calculated candidate fits within the given size (--max-od, --max-height)</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>  --pfc              повышающий дроссель корректора коэффициента мощности (ККМ) за полупериод
                     сети при минимальном и максимальном напряжении сети; PFC_FILE - файл
                     дросселя ККМ (*.pfc); ключи --set: core, mater, Vac_min, Vac_max (В),
                     Fline (Гц), Vout (В), Pout (Вт), eff (%), F (кГц), ripple (% от амплитуды
                     тока при минимальном напряжении), j (А/мм²), dprov (мм), stek (1..3),
                     use_D (1 - желаемый диаметр провода); по умолчанию 85-265 В, 50 Гц,
                     400 В, 300 Вт, 95 %, 100 кГц, 30 %, 7 А/мм², кольцо «D 27,69», материал
                     «60u Kool Mu Magnetics», 3 кольца. Вывод: строки «KEY = TEXT»; с --json
                     {&quot;outcome&quot;, &quot;stop&quot;, &quot;inputs&quot;, &quot;results&quot;: {&quot;Lreq&quot;, &quot;N&quot;, &quot;L0&quot;,
                     &quot;L_crest&quot;, &quot;dw&quot;, &quot;strands&quot;, &quot;Kfill&quot;, &quot;lw&quot;, &quot;Rw&quot;, &quot;low&quot;: {&quot;Ipk&quot;,
                     &quot;Irms&quot;, &quot;dI_max&quot;, &quot;I_peak&quot;, &quot;Bmax&quot;, &quot;Pcore&quot;, &quot;Pwind&quot;, &quot;Ptot&quot;, &quot;dT&quot;},
                     &quot;high&quot;: {...}, &quot;governing&quot;: &quot;low&quot; | &quot;high&quot;}, &quot;line_cycle&quot;: {&quot;low&quot;:
                     [[theta_deg, i_A, L_uH, dI_A, loss_mW_cm3], ...], &quot;high&quot;: [...]},
                     &quot;messages&quot;} (мкГн, А, мм, м, Ом, Тл, Вт, °C); с --rank - подбор сердечника
                     для дросселя ККМ по полным потерям на определяющем напряжении сети
</source>
        <translation>  --pfc              the boost choke of a power factor corrector (PFC) over the line
                     half-cycle at the minimum and maximum line voltage; PFC_FILE - a PFC
                     choke file (*.pfc); --set keys: core, mater, Vac_min, Vac_max (V),
                     Fline (Hz), Vout (V), Pout (W), eff (%), F (kHz), ripple (% of the peak
                     current at the minimum line), j (A/mm²), dprov (mm), stek (1..3),
                     use_D (1 - the preferred wire diameter); defaults 85-265 V, 50 Hz,
                     400 V, 300 W, 95 %, 100 kHz, 30 %, 7 A/mm², core &quot;D 27,69&quot;, material
                     &quot;60u Kool Mu Magnetics&quot;, 3 cores. Output: lines &quot;KEY = TEXT&quot;; with --json
                     {&quot;outcome&quot;, &quot;stop&quot;, &quot;inputs&quot;, &quot;results&quot;: {&quot;Lreq&quot;, &quot;N&quot;, &quot;L0&quot;,
                     &quot;L_crest&quot;, &quot;dw&quot;, &quot;strands&quot;, &quot;Kfill&quot;, &quot;lw&quot;, &quot;Rw&quot;, &quot;low&quot;: {&quot;Ipk&quot;,
                     &quot;Irms&quot;, &quot;dI_max&quot;, &quot;I_peak&quot;, &quot;Bmax&quot;, &quot;Pcore&quot;, &quot;Pwind&quot;, &quot;Ptot&quot;, &quot;dT&quot;},
                     &quot;high&quot;: {...}, &quot;governing&quot;: &quot;low&quot; | &quot;high&quot;}, &quot;line_cycle&quot;: {&quot;low&quot;:
                     [[theta_deg, i_A, L_uH, dI_A, loss_mW_cm3], ...], &quot;high&quot;: [...]},
                     &quot;messages&quot;} (µH, A, mm, m, Ω, T, W, °C); with --rank - core selection
                     for the PFC choke by total loss at the governing line voltage
</translation>
    </message>
    <message>
        <source>  -h, --help         эта справка
  -v, --version      версия программы

Вывод (UTF-8):
  текст: строки «KEY = TEXT» для 14 исходных данных после расчета (с его исправлениями,
         например запятые заменены точками), для 7 данных сердечника OD, ID, H, Ae, An, le, Ve,
         для всех результатов и единиц LnomUnit, L0Unit, RwUnit; затем каждое сообщение
         строкой «message: TEXT», переводы строк в нем записаны как \n.
  --rank --json: {&quot;candidates&quot;: [{&quot;core&quot;, &quot;mater&quot;, &quot;stek&quot;, &quot;outcome&quot;, &quot;stop&quot;,
         &quot;fill_warning&quot;, &quot;pareto&quot;, &quot;results&quot;: {...}, &quot;core_figures&quot;: {&quot;An&quot;, &quot;Ve&quot;, &quot;OD&quot;,
         &quot;ID&quot;, &quot;H&quot;}}, ...]}: все варианты, сначала рассчитанные; stop - &quot;field&quot;, &quot;window&quot;,
         &quot;input&quot;, &quot;range&quot; или &quot;material&quot;.
         С --range у рассчитанных также &quot;range&quot;: {&quot;Ptot_worst&quot;, &quot;dT_hottest&quot;,
         &quot;corner_stopped&quot;}; в --csv и --tsv столбцы Ptot_worst_W, dT_hottest_C, corner_stopped.
  --json: {&quot;outcome&quot;: &quot;completed&quot; | &quot;stopped&quot; | &quot;no-core&quot;, &quot;design&quot;: {...},
         &quot;core&quot;: {...}, &quot;results&quot;: {...}, &quot;messages&quot;: [...]}; флаги в design - числа.
         После выполненного расчета также &quot;worst_case&quot;: {&quot;tolerance&quot;: 8, &quot;low&quot;: {...},
         &quot;high&quot;: {...}, &quot;guaranteed&quot;: true | false, &quot;turns_for_guarantee&quot;: N}: та же
         обмотка при проницаемости, умноженной на (1 - t) и (1 + t); low и high - тексты Lnom,
         L0, dI, Ipk, Bmax, Pcore, Pwind, Ptot, dT или {&quot;stop&quot;: &quot;field&quot;}, если поле при
         пиковом токе выходит за кривую материала; turns_for_guarantee - число витков для
         гарантированной индуктивности при (1 - t) (или {&quot;stop&quot;: ...}, если их нет), только
         если guaranteed = false.
         С --curves: &quot;curves&quot;: {&quot;inductance&quot; (А, мкГн), &quot;permeability&quot; (А/м, % от
         начальной), &quot;flux_density&quot; (А/м, Тл)}, каждая {&quot;points&quot;: [[x, y], ...],
         &quot;markers&quot;: [{&quot;name&quot;, &quot;x&quot;, &quot;y&quot;}, ...]}, и &quot;winding&quot;: {&quot;layers&quot;:
         [{&quot;passes&quot;, &quot;capacity&quot;}, ...]} от края окна к центру.
         Также &quot;Pcore_duty&quot;: потери в сердечнике (Вт) при треугольной индукции, нарастающей
         долю D периода (iGSE), рядом с Pcore по формуле материала (синусоидальная индукция).
         С --range: &quot;range&quot;: {&quot;inputs&quot;: {&quot;Uimp_min&quot;, &quot;Uimp_max&quot;, &quot;I_min&quot;, &quot;I_max&quot;,
         &quot;Ta&quot;, &quot;T_wire&quot;, &quot;tolerance&quot;}, &quot;nominal&quot;: {...}, &quot;corners&quot;: [{&quot;Uimp&quot;, &quot;I&quot;,
         &quot;mu_scale&quot;, &quot;stop&quot;?, &quot;duty&quot;, &quot;L_uH&quot;, &quot;L_required_uH&quot;, &quot;dI&quot;, &quot;Ipk&quot;, &quot;Bmax&quot;,
         &quot;H_peak_pct&quot;, &quot;Pcore&quot;, &quot;Pcore_duty&quot;, &quot;Pwind&quot;, &quot;Ptot&quot;, &quot;dT&quot;, &quot;T_winding&quot;}, ...],
         &quot;governing&quot;: {&quot;field&quot;, &quot;ripple&quot;, &quot;inductance&quot;, &quot;temperature&quot;}, &quot;overheated&quot;:
         true | false, &quot;warning&quot;?}: 12 режимов в порядке Uimp (Uimp_min, Uimp_max) × I (I_min,
         I_max) × µ (1 - t, 1, 1 + t), числа в Вт, А, мкГн, Тл и °C; governing - номера
         режимов с 0 (наибольшее поле при пиковом токе, пульсация, нагрев и наименьшая
         индуктивность относительно требуемой); warning - если обмотка горячее T_wire.

Код завершения:
  0  расчет выполнен (в том числе с предупреждениями); с --rank: рассчитан хотя бы один вариант
  1  расчет прерван или сердечник не выбран; с --rank: не рассчитан ни один вариант
  2  ошибка в командной строке, файл не удалось прочитать или модель SPICE не удалось записать
</source>
        <translation>  -h, --help         this help
  -v, --version      the program&apos;s version

Output (UTF-8):
  text: lines &quot;KEY = TEXT&quot; for the 14 inputs after the calculation (with its corrections,
         such as commas replaced by points), for the 7 core figures OD, ID, H, Ae, An, le, Ve,
         for every result and the units LnomUnit, L0Unit, RwUnit; then each message
         as a line &quot;message: TEXT&quot;, its line breaks written as \n.
  --rank --json: {&quot;candidates&quot;: [{&quot;core&quot;, &quot;mater&quot;, &quot;stek&quot;, &quot;outcome&quot;, &quot;stop&quot;,
         &quot;fill_warning&quot;, &quot;pareto&quot;, &quot;results&quot;: {...}, &quot;core_figures&quot;: {&quot;An&quot;, &quot;Ve&quot;, &quot;OD&quot;,
         &quot;ID&quot;, &quot;H&quot;}}, ...]}: every candidate, the calculated ones first; stop - &quot;field&quot;, &quot;window&quot;,
         &quot;input&quot;, &quot;range&quot; or &quot;material&quot;.
         With --range the calculated ones also have &quot;range&quot;: {&quot;Ptot_worst&quot;, &quot;dT_hottest&quot;,
         &quot;corner_stopped&quot;}; in --csv and --tsv the columns Ptot_worst_W, dT_hottest_C, corner_stopped.
  --json: {&quot;outcome&quot;: &quot;completed&quot; | &quot;stopped&quot; | &quot;no-core&quot;, &quot;design&quot;: {...},
         &quot;core&quot;: {...}, &quot;results&quot;: {...}, &quot;messages&quot;: [...]}; the flags in design are numbers.
         After a completed calculation also &quot;worst_case&quot;: {&quot;tolerance&quot;: 8, &quot;low&quot;: {...},
         &quot;high&quot;: {...}, &quot;guaranteed&quot;: true | false, &quot;turns_for_guarantee&quot;: N}: the same
         winding with the permeability times (1 - t) and (1 + t); low and high - the texts of Lnom,
         L0, dI, Ipk, Bmax, Pcore, Pwind, Ptot, dT, or {&quot;stop&quot;: &quot;field&quot;} when the field at
         peak current leaves the material&apos;s curve; turns_for_guarantee - the turns that
         guarantee the inductance at (1 - t) (or {&quot;stop&quot;: ...} when there are none), only
         when guaranteed = false.
         With --curves: &quot;curves&quot;: {&quot;inductance&quot; (A, µH), &quot;permeability&quot; (A/m, % of
         initial), &quot;flux_density&quot; (A/m, T)}, each {&quot;points&quot;: [[x, y], ...],
         &quot;markers&quot;: [{&quot;name&quot;, &quot;x&quot;, &quot;y&quot;}, ...]}, and &quot;winding&quot;: {&quot;layers&quot;:
         [{&quot;passes&quot;, &quot;capacity&quot;}, ...]} from the window&apos;s edge to its centre.
         Also &quot;Pcore_duty&quot;: the core loss (W) under triangular flux rising over the
         fraction D of the period (iGSE), beside Pcore by the material&apos;s formula (sine flux).
         With --range: &quot;range&quot;: {&quot;inputs&quot;: {&quot;Uimp_min&quot;, &quot;Uimp_max&quot;, &quot;I_min&quot;, &quot;I_max&quot;,
         &quot;Ta&quot;, &quot;T_wire&quot;, &quot;tolerance&quot;}, &quot;nominal&quot;: {...}, &quot;corners&quot;: [{&quot;Uimp&quot;, &quot;I&quot;,
         &quot;mu_scale&quot;, &quot;stop&quot;?, &quot;duty&quot;, &quot;L_uH&quot;, &quot;L_required_uH&quot;, &quot;dI&quot;, &quot;Ipk&quot;, &quot;Bmax&quot;,
         &quot;H_peak_pct&quot;, &quot;Pcore&quot;, &quot;Pcore_duty&quot;, &quot;Pwind&quot;, &quot;Ptot&quot;, &quot;dT&quot;, &quot;T_winding&quot;}, ...],
         &quot;governing&quot;: {&quot;field&quot;, &quot;ripple&quot;, &quot;inductance&quot;, &quot;temperature&quot;}, &quot;overheated&quot;:
         true | false, &quot;warning&quot;?}: 12 corners in the order Uimp (Uimp_min, Uimp_max) × I (I_min,
         I_max) × µ (1 - t, 1, 1 + t), numbers in W, A, µH, T and °C; governing - corner
         numbers from 0 (highest field at peak current, ripple, heating and lowest
         inductance against the required one); warning - when the winding runs hotter than T_wire.

Exit status:
  0  calculation done (warnings included); with --rank: at least one candidate calculated
  1  calculation stopped or no core selected; with --rank: no candidate calculated
  2  command line error, a file could not be read or the SPICE model could not be written
</translation>
    </message>
    <message>
        <source>  --csv              вывести таблицу CSV (RFC 4180): строка заголовка, затем строка на
                     каждое исходное данное и результат, как их копирует окно программы для
                     электронной таблицы (столбцы quantity, value, unit: название, значение,
                     единица), а с --rank - на каждый рассчитанный вариант; поля через
                     запятую, поле с запятой, кавычкой или переводом строки - в кавычках
                     (кавычки внутри удвоены), строки кончаются CR LF; сообщения расчета -
                     в поток ошибок
  --tsv              та же таблица с табуляцией между полями, без кавычек (табуляция или
                     перевод строки внутри текста заменяется пробелом), строки кончаются LF
  --spice FILE       после выполненного расчета записать в FILE модель дросселя для SPICE:
                     подсхему с двумя выводами, нелинейную индуктивность L(I) последовательно
                     с сопротивлением обмотки; если расчет прерван, файл не записывается
  --dialect NAME     ngspice (по умолчанию) или ltspice (индуктивность в форме Flux=)
</source>
        <translation>  --csv              write a CSV table (RFC 4180): a header row, then a row for each
                     input and result as the program&apos;s window copies them for a spreadsheet
                     (columns quantity, value, unit: caption, value, unit), or with --rank
                     for each calculated candidate; fields separated by commas, a field
                     holding a comma, a quote or a line break in quotes (inner quotes
                     doubled), rows ended by CR LF; the calculation&apos;s messages go to the
                     error stream
  --tsv              the same table with tabs between the fields and no quotes (a tab or
                     line break inside a text becomes a blank), rows ended by LF
  --spice FILE       after a completed calculation write to FILE a SPICE model of the choke:
                     a two-pin subcircuit, the nonlinear inductance L(I) in series with
                     the winding resistance; no file is written when the calculation stops
  --dialect NAME     ngspice (the default) or ltspice (inductance in the form Flux=)
</translation>
    </message>
    <message>
        <source>  --compare          сравнить проекты: каждый файл проекта рассчитать, как после «Загрузить», и
                     вывести таблицу исходных данных и результатов, по столбцу на проект;
                     «*» - значение отличается от первого проекта. С --csv - CSV по RFC 4180
                     с заголовком key,caption,unit,&lt;проекты&gt;,differs (differs = 1, если
                     хотя бы одно значение строки отличается от первого); с --json -
                     {&quot;designs&quot;: [{&quot;name&quot;, &quot;outcome&quot;, &quot;messages&quot;}], &quot;rows&quot;: [{&quot;key&quot;,
                     &quot;caption&quot;, &quot;unit&quot;, &quot;values&quot;, &quot;differs&quot;}]}; код 1, если какой-либо
                     проект не рассчитан
</source>
        <translation>  --compare          compare designs: calculate each design file as &quot;Load&quot; does and print
                     the table of inputs and results, one column per design; &quot;*&quot; marks a
                     value that differs from the first design&apos;s. With --csv: CSV after RFC 4180
                     with the heading key,caption,unit,&lt;designs&gt;,differs (differs = 1 when
                     any value of the row differs from the first); with --json:
                     {&quot;designs&quot;: [{&quot;name&quot;, &quot;outcome&quot;, &quot;messages&quot;}], &quot;rows&quot;: [{&quot;key&quot;,
                     &quot;caption&quot;, &quot;unit&quot;, &quot;values&quot;, &quot;differs&quot;}]}; exit status 1 when any
                     design is not calculated
</translation>
    </message>
    <message>
        <source>  --rank --materials tables|fits|all  (и с --pfc --rank) какие материалы подбирать: 14 табличных,
                     аппроксимации производителей или все (по умолчанию all)
  --materials [--json]  вывести библиотеку материалов по порядку списка: name, maker, family,
                     mu_i, model (table - таблица, fit - аппроксимация производителя), Bsat_T
                     (Тл, если известна) и source (источник аппроксимации, у таблиц пусто);
                     с --json {&quot;materials&quot;: [{...}, ...]}
</source>
        <translation>  --rank --materials tables|fits|all  (also with --pfc --rank) which materials to rank: the 14
                     tables, the makers&apos; curve fits or all of them (all by default)
  --materials [--json]  list the material library in the order of the list: name, maker, family,
                     mu_i, model (table, or fit: the maker&apos;s curve fit), Bsat_T (T, where known)
                     and source (where a fit comes from, empty for the tables);
                     with --json {&quot;materials&quot;: [{...}, ...]}
</translation>
    </message>
    <message>
        <source>Использование: kalvex-cli [--catalogue FILE] [--set KEY=VALUE]...
                          [--json [--curves] [--tolerance PERCENT] [--range] | --csv | --tsv]
                          [--spice FILE [--dialect ngspice|ltspice]] [DESIGN_FILE]
               kalvex-cli --rank [--range[=Ptot|dT] [--tolerance PERCENT]] [--json | --csv | --tsv]
                          [--catalogue FILE] [--set KEY=VALUE]... [DESIGN_FILE]
               kalvex-cli --pfc [--json] [--catalogue FILE] [--set KEY=VALUE]...
                          [--spice FILE [--dialect ngspice|ltspice]] [PFC_FILE]
               kalvex-cli --pfc --rank [--json | --csv | --tsv] [--catalogue FILE]
                          [--set KEY=VALUE]... [PFC_FILE]
               kalvex-cli --compare [--json | --csv] [--catalogue FILE] DESIGN_FILE DESIGN_FILE...

Расчет дросселя на кольце из распыленного материала без окна программы, так же, как
кнопка «Рассчитать!»: для сценариев и машин без дисплея.

Порядок работы:
  1. Исходные данные по умолчанию (кольцо «D 27,69», материал «125u Kool Mu Magnetics»,
     L 20 мкГн, 24 В и 12 В, токи 10 А и 1 А, 100 кГц, 7 А/мм², провод 1 мм, 1 кольцо).
  2. DESIGN_FILE, если указан: файл проекта (*.sav или Kalvex.ini) в кодировке Windows-1251.
  3. Каждый --set KEY=VALUE по порядку, после файла проекта.
  4. База сердечников (по умолчанию BaseRingCores.txt в текущей папке); выбирается первый
     сердечник списка, название которого начинается с core (регистр букв не важен), иначе
     седьмой сердечник списка; если в списке шесть сердечников или меньше, сердечник не выбран.
  5. Размеры сердечника берутся из базы (запятые заменяются точками), выполняется один расчет.

Параметры:
  --catalogue FILE   файл базы сердечников вместо ./BaseRingCores.txt
  --lang ru|en       язык сообщений, справки, заголовков и единиц вместо языка системы;
                     ключи и числа JSON и CSV от языка не зависят
  --set KEY=VALUE    задать исходное данное; ключи как в файле проекта:
                     core (название сердечника), mater (материал), L (мкГн), Uimp (В),
                     Udc (В), Inom (А), Imin (А), F (кГц), j (А/мм²), dprov (мм),
                     stek (число колец 1..3), флаги целыми числами: use_D (1 - желаемый
                     диаметр провода), us_Imin (1 - индуктивность по минимальному току),
                     another (0 - выходной дроссель, 1 - дроссель другого применения)
  --json             вывести один объект JSON вместо строк текста
  --curves           (с --json) добавить кривые L(I), µ(H), B(H) с отметками и слои обмотки
  --tolerance PERCENT  (с --json) допуск проницаемости сердечника для наихудшего случая,
                     от 0 до 30 %, по умолчанию 8
  --range            (с --json) добавить режимы работы: та же обмотка при амплитуде импульса
                     от Uimp_min до Uimp_max, токе нагрузки от I_min до I_max и проницаемости,
                     умноженной на (1 - t), 1 и (1 + t), в воздухе при температуре Ta; задаются
                     --set Uimp_min=В, Uimp_max=В, I_min=А, I_max=А (по умолчанию Uimp и Inom
                     расчета), Ta=°C (температура среды от -40 до 85, по умолчанию 25),
                     T_wire=°C (допустимая температура провода от 100 до 250, по умолчанию 155)
  --rank             подбор сердечника: рассчитать каждый сердечник базы с каждым материалом
                     и пакетом из 1, 2 и 3 колец при тех же электрических данных (core, mater
                     и stek не важны) и вывести рассчитанные варианты по возрастанию полных
                     потерь, затем объема; «*» - фронт Парето (нет варианта с меньшими и
                     потерями, и объемом)
  --rank --range[=Ptot|dT]  упорядочить по режимам работы (см. --range; ключи Uimp_min, Uimp_max,
                     I_min, I_max, Ta, T_wire и --tolerance): по полным потерям худшего режима
                     (Ptot, по умолчанию) или по перегреву самого горячего режима (dT); варианты,
                     у которых поле в каком-либо режиме выходит за кривую материала, - после
                     остальных; фронт Парето - по-прежнему по полным потерям расчета и объему
</source>
        <translation>Usage: kalvex-cli [--catalogue FILE] [--set KEY=VALUE]...
                  [--json [--curves] [--tolerance PERCENT] [--range] | --csv | --tsv]
                  [--spice FILE [--dialect ngspice|ltspice]] [DESIGN_FILE]
       kalvex-cli --rank [--range[=Ptot|dT] [--tolerance PERCENT]] [--json | --csv | --tsv]
                  [--catalogue FILE] [--set KEY=VALUE]... [DESIGN_FILE]
       kalvex-cli --pfc [--json] [--catalogue FILE] [--set KEY=VALUE]...
                  [--spice FILE [--dialect ngspice|ltspice]] [PFC_FILE]
       kalvex-cli --pfc --rank [--json | --csv | --tsv] [--catalogue FILE]
                  [--set KEY=VALUE]... [PFC_FILE]
       kalvex-cli --compare [--json | --csv] [--catalogue FILE] DESIGN_FILE DESIGN_FILE...

Designs a choke on a powder toroid without the program&apos;s window, as the button
&quot;Calculate!&quot; does: for scripts and machines without a display.

Steps:
  1. The default inputs (core &quot;D 27,69&quot;, material &quot;125u Kool Mu Magnetics&quot;,
     L 20 µH, 24 V and 12 V, currents 10 A and 1 A, 100 kHz, 7 A/mm², wire 1 mm, 1 core).
  2. DESIGN_FILE, when given: a design file (*.sav or Kalvex.ini) in Windows-1251.
  3. Each --set KEY=VALUE in order, after the design file.
  4. The core catalogue (BaseRingCores.txt in the current folder by default); the first core
     of the list whose name begins with core is taken (case does not matter), otherwise the
     seventh core of the list; with six cores or fewer in the list, no core is selected.
  5. The core&apos;s dimensions come from the catalogue (commas become points); one calculation runs.

Options:
  --catalogue FILE   core catalogue file instead of ./BaseRingCores.txt
  --lang ru|en       language of messages, help, headings and units instead of the system&apos;s;
                     JSON and CSV keys and numbers do not depend on it
  --set KEY=VALUE    set an input; keys as in the design file:
                     core (core name), mater (material), L (µH), Uimp (V),
                     Udc (V), Inom (A), Imin (A), F (kHz), j (A/mm²), dprov (mm),
                     stek (cores in the stack 1..3), flags as integers: use_D (1 - the preferred
                     wire diameter), us_Imin (1 - inductance from the minimum current),
                     another (0 - output choke, 1 - choke of another application)
  --json             write one JSON object instead of text lines
  --curves           (with --json) add the curves L(I), µ(H), B(H) with markers and the winding layers
  --tolerance PERCENT  (with --json) core permeability tolerance for the worst case,
                     0 to 30 %, 8 by default
  --range            (with --json) add the operating range: the same winding at pulse amplitudes
                     from Uimp_min to Uimp_max, load currents from I_min to I_max and permeability
                     times (1 - t), 1 and (1 + t), in air at the temperature Ta; given as
                     --set Uimp_min=V, Uimp_max=V, I_min=A, I_max=A (the design&apos;s Uimp and Inom
                     by default), Ta=°C (ambient temperature -40 to 85, 25 by default),
                     T_wire=°C (rated wire temperature 100 to 250, 155 by default)
  --rank             core selection: calculate every core of the catalogue with every material
                     and a stack of 1, 2 and 3 cores at the same electrical inputs (core, mater
                     and stek do not matter) and list the calculated candidates by rising total
                     loss, then volume; &quot;*&quot; - the Pareto front (no candidate with both lower
                     loss and smaller volume)
  --rank --range[=Ptot|dT]  order by the operating range (see --range; keys Uimp_min, Uimp_max,
                     I_min, I_max, Ta, T_wire and --tolerance): by the total loss of the worst
                     corner (Ptot, the default) or by the temperature rise of the hottest corner
                     (dT); candidates whose field leaves the material&apos;s curve at any corner come
                     after the others; the Pareto front still by the design&apos;s total loss and volume
</translation>
    </message>
    <message>
        <source>  --rank --max-od MM --max-height MM  (и с --pfc --rank) оставить только варианты, которые с
                     обмоткой помещаются в этот наружный диаметр и эту высоту (с пакетом колец),
                     как их оценивает расчет; равный размер помещается
</source>
        <translation>  --rank --max-od MM --max-height MM  (also with --pfc --rank) keep only the candidates that,
                     wound, fit within this outside diameter and this height (the stack included),
                     as the calculation estimates them; an equal size fits
</translation>
    </message>
    <message>
        <source>  --strands          (с --json) добавить таблицу жил: провод расчета и каждый тоньше с числом
                     жил по правилу желаемого диаметра, &quot;strands&quot;: {&quot;rows&quot;: [{&quot;d&quot;, &quot;strands&quot;,
                     &quot;Scu&quot; (медь жил, мм2), &quot;Kfill&quot; (заполнение окна), &quot;fits&quot;, &quot;layers&quot;, &quot;Fr1&quot;,
                     &quot;Pwind_ac&quot;, &quot;Ptot_ac&quot;, &quot;dT_ac&quot;}, ...], &quot;lowest&quot;}
  --rank --order ac  упорядочить варианты по полным потерям с сопротивлением обмотки на частоте
                     (&quot;ac_winding&quot;: {&quot;Ptot_ac&quot;} у рассчитанных, в --csv столбец Ptot_ac_W);
                     --order Ptot - по полным потерям расчета (по умолчанию)
  После выполненного расчета --json дает также &quot;ac_winding&quot;: {&quot;layers&quot;, &quot;Fr1&quot;, &quot;Pwind_ac&quot;,
                     &quot;Ptot_ac&quot;, &quot;dT_ac&quot;} (Вт, К): обмотка с сопротивлением на частоте F и ее
                     гармониках до 100-й (Dowell, треугольная пульсация); так же в каждом
                     рассчитанном режиме --range и в results.low и results.high с --pfc --json
</source>
        <translation>  --strands          (with --json) add the strands table: the design&apos;s wire and each thinner one in
                     the strands of the preferred-diameter rule, &quot;strands&quot;: {&quot;rows&quot;: [{&quot;d&quot;, &quot;strands&quot;,
                     &quot;Scu&quot; (the strands&apos; copper, mm2), &quot;Kfill&quot; (window fill), &quot;fits&quot;, &quot;layers&quot;, &quot;Fr1&quot;,
                     &quot;Pwind_ac&quot;, &quot;Ptot_ac&quot;, &quot;dT_ac&quot;}, ...], &quot;lowest&quot;}
  --rank --order ac  rank the candidates by the total loss with the winding&apos;s AC resistance
                     (&quot;ac_winding&quot;: {&quot;Ptot_ac&quot;} for those calculated, the column Ptot_ac_W in --csv);
                     --order Ptot ranks by the calculation&apos;s total loss (the default)
  After a completed calculation --json also gives &quot;ac_winding&quot;: {&quot;layers&quot;, &quot;Fr1&quot;, &quot;Pwind_ac&quot;,
                     &quot;Ptot_ac&quot;, &quot;dT_ac&quot;} (W, K): the winding with its resistance at F and its
                     harmonics up to the 100th (Dowell, triangular ripple); so does each
                     calculated operating point of --range, and results.low and results.high of --pfc --json
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>--set ожидает KEY=VALUE, получено «%1»</source>
        <translation>--set expects KEY=VALUE, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»; допустимы: %2</source>
        <translation>unknown key &quot;%1&quot;; valid keys: %2</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»; допустимы: %2, а с --range также %3</source>
        <translation>unknown key &quot;%1&quot;; valid keys: %2, and with --range also %3</translation>
    </message>
    <message>
        <source>значение ключа %1 должно быть числом, получено «%2»</source>
        <translation>the value of key %1 must be a number, got &quot;%2&quot;</translation>
    </message>
    <message>
        <source>значение ключа %1 должно быть 0 или 1, получено «%2»</source>
        <translation>the value of key %1 must be 0 or 1, got &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--curves не действует с --pfc</source>
        <translation>--curves does not apply with --pfc</translation>
    </message>
    <message>
        <source>--range не действует с --pfc</source>
        <translation>--range does not apply with --pfc</translation>
    </message>
    <message>
        <source>--tolerance не действует с --pfc</source>
        <translation>--tolerance does not apply with --pfc</translation>
    </message>
    <message>
        <source>после --tolerance нужно число процентов от 0 до %1, получено «%2»</source>
        <translation>--tolerance needs a percentage from 0 to %1, got &quot;%2&quot;</translation>
    </message>
    <message>
        <source>ключ %1 действует только вместе с --range</source>
        <translation>key %1 applies only with --range</translation>
    </message>
    <message>
        <source>--range действует только вместе с --json или --rank</source>
        <translation>--range applies only with --json or --rank</translation>
    </message>
    <message>
        <source>--range=Ptot и --range=dT действуют только с --rank</source>
        <translation>--range=Ptot and --range=dT apply only with --rank</translation>
    </message>
    <message>
        <source>%1 не действует с --rank</source>
        <translation>%1 does not apply with --rank</translation>
    </message>
    <message>
        <source>%1 действует только вместе с --json</source>
        <translation>%1 applies only with --json</translation>
    </message>
    <message>
        <source>после --lang нужно ru или en</source>
        <translation>--lang needs ru or en</translation>
    </message>
    <message>
        <source>после --catalogue нужно имя файла</source>
        <translation>--catalogue needs a file name</translation>
    </message>
    <message>
        <source>после --set нужно KEY=VALUE</source>
        <translation>--set needs KEY=VALUE</translation>
    </message>
    <message>
        <source>после --range= нужно Ptot или dT, получено «%1»</source>
        <translation>--range= needs Ptot or dT, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>можно указать только один файл проекта, лишний: «%1»</source>
        <translation>only one design file may be given; extra: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>значение ключа stek должно быть целым числом от 1 до %1, получено «%2»</source>
        <translation>the value of key stek must be an integer from 1 to %1, got &quot;%2&quot;</translation>
    </message>
    <message>
        <source>с --pfc вывод %1 бывает только вместе с --rank</source>
        <translation>with --pfc, %1 output needs --rank</translation>
    </message>
    <message>
        <source>%1 и %2 вместе не бывают: выберите один вывод</source>
        <translation>%1 and %2 cannot be combined: choose one output</translation>
    </message>
    <message>
        <source>--materials tables|fits|all действует только вместе с --rank</source>
        <translation>--materials tables|fits|all works only with --rank</translation>
    </message>
    <message>
        <source>список материалов --materials выводится только сам по себе (можно с --json)</source>
        <translation>the material list --materials is given only on its own (--json may go with it)</translation>
    </message>
    <message>
        <source>после --materials= нужно tables, fits или all, получено «%1»</source>
        <translation>--materials= needs tables, fits or all, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--strands действует только вместе с --json для одного расчета</source>
        <translation>--strands applies only with --json for one calculation</translation>
    </message>
    <message>
        <source>--order действует только вместе с --rank</source>
        <translation>--order applies only with --rank</translation>
    </message>
    <message>
        <source>--order и --range вместе не бывают: выберите один порядок</source>
        <translation>--order and --range do not go together: choose one order</translation>
    </message>
    <message>
        <source>после --order нужно Ptot или ac</source>
        <translation>--order needs Ptot or ac</translation>
    </message>
    <message>
        <source>%1 не действует с --compare</source>
        <translation>%1 does not work with --compare</translation>
    </message>
    <message>
        <source>--compare сравнивает файлы проектов: укажите не меньше двух</source>
        <translation>--compare compares design files: give at least two</translation>
    </message>
    <message>
        <source>после %1 нужен размер в мм больше 0, получено «%2»</source>
        <translation>%1 needs a size in mm above 0, got &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--max-od и --max-height действуют только вместе с --rank</source>
        <translation>--max-od and --max-height work only with --rank</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program version and exit.</translation>
    </message>
    <message>
        <source>Kalvex: расчет дросселей на кольцевых сердечниках из порошковых материалов.
Программа хранит базу сердечников, справку, настройки и проекты в текущей папке;
из меню рабочего стола ее запускает kalvex-launcher в папке пользователя.</source>
        <translation>Kalvex: design of chokes wound on toroidal powder cores.
The program keeps its core catalogue, help, settings and designs in the current folder;
from the desktop menu, kalvex-launcher starts it in the user&apos;s folder.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>выполнен</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>прерван</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Итог расчета</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>сердечник не выбран</source>
        <translation>no core selected</translation>
    </message>
    <message>
        <source>* отличается от первого проекта
</source>
        <translation>* differs from the first design
</translation>
    </message>
    <message>
        <source>«%1»: расчет не выполнен: %2</source>
        <translation>&quot;%1&quot;: not calculated: %2</translation>
    </message>
    <message>
        <source>Нет рассчитанных проектов</source>
        <translation>No calculated designs</translation>
    </message>
    <message>
        <source>Потери</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Закрепить текущий</source>
        <translation>Pin current</translation>
    </message>
    <message>
        <source>Добавить столбец с проектом главного окна (Ctrl+D)</source>
        <translation>Add a column with the main window&apos;s design (Ctrl+D)</translation>
    </message>
    <message>
        <source>Из файла…</source>
        <translation>From file…</translation>
    </message>
    <message>
        <source>Добавить столбец с проектом из файла *.sav</source>
        <translation>Add a column with the design of a *.sav file</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Убрать выделенный столбец</source>
        <translation>Remove the selected column</translation>
    </message>
    <message>
        <source>В главное окно</source>
        <translation>To main window</translation>
    </message>
    <message>
        <source>Исходные данные выделенного столбца в главное окно и расчет</source>
        <translation>Take the selected column&apos;s inputs into the main window and calculate</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Таблица в буфер обмена для электронной таблицы</source>
        <translation>The table to the clipboard, for a spreadsheet</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Таблица в файл CSV</source>
        <translation>The table to a CSV file</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>В сравнении уже %1 проектов: уберите один, чтобы добавить другой.</source>
        <translation>The comparison already holds %1 designs: remove one to add another.</translation>
    </message>
    <message>
        <source>сравнение.csv</source>
        <translation>comparison.csv</translation>
    </message>
    <message>
        <source>Таблица не сохранена в файл «%1»:
%2.</source>
        <translation>The table was not saved to the file &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>Нет проектов: «Закрепить текущий» добавляет проект главного окна.</source>
        <translation>No designs: &quot;Pin current&quot; adds the main window&apos;s design.</translation>
    </message>
    <message>
        <source>Проектов: %1 из %2. Отличия от первого столбца выделены.</source>
        <translation>Designs: %1 of %2. Differences from the first column are highlighted.</translation>
    </message>
    <message>
        <source>Отличается от первого столбца</source>
        <translation>Differs from the first column</translation>
    </message>
    <message>
        <source>Температура сердечника при 25 °C вокруг</source>
        <translation>Core temperature in 25 °C air</translation>
    </message>
    <message>
        <source>Проницаемость нагретого сердечника в долях от справочной</source>
        <translation>Permeability of the hot core as a share of the data sheet&apos;s</translation>
    </message>
    <message>
        <source>Индуктивность нагретого сердечника при номинальном токе</source>
        <translation>Inductance of the hot core at rated current</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Индуктивность  дросселя</source>
        <translation>Inductance at rated current</translation>
    </message>
    <message>
        <source>Номинальный выходной ток</source>
        <translation>Rated output current</translation>
    </message>
    <message>
        <source>Минимальный выходной ток</source>
        <translation>Minimum output current</translation>
    </message>
    <message>
        <source>Число колец в пакете</source>
        <translation>Cores in the stack</translation>
    </message>
    <message>
        <source>Наружный диаметр, мм</source>
        <translation>Outer dia., mm</translation>
    </message>
    <message>
        <source>Внутрнний диамтр, мм</source>
        <translation>Inner dia., mm</translation>
    </message>
    <message>
        <source>Высота кольца, мм</source>
        <translation>Height, mm</translation>
    </message>
    <message>
        <source>le, мм</source>
        <translation>le, mm</translation>
    </message>
    <message>
        <source>Ae, мм2</source>
        <translation>Ae, mm²</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Плотность тока</source>
        <translation>Current density</translation>
    </message>
    <message>
        <source>Диаметр провода</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Выходной дроссель</source>
        <translation>Output choke</translation>
    </message>
    <message>
        <source>Другого применения</source>
        <translation>Other application</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Использовать минимальный выходной ток</source>
        <translation>Design for the minimum output current</translation>
    </message>
    <message>
        <source>Напряжение на дросселе, ключ включен</source>
        <translation>Voltage across the choke, switch on</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Напряжение на дросселе, ключ выключен</source>
        <translation>Voltage across the choke, switch off</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>А/мм2</source>
        <translation>A/mm²</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Использовать желаемый диаметр провода</source>
        <translation>Use the preferred wire diameter</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Индуктивность дросселя</source>
        <translation>Inductance at rated current</translation>
    </message>
    <message>
        <source>Индуктивность дросселя без тока</source>
        <translation>Inductance at zero current</translation>
    </message>
    <message>
        <source>Число витков дросселя</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Диаметр провода дросселя</source>
        <extracomment>No unit label stands beside this value in the window: the caption carries the unit (&quot;Wire diameter, mm&quot;).</extracomment>
        <translation>Wire diameter, mm</translation>
    </message>
    <message>
        <source>Число жил в обмотке</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>Коэффициент заполнения окна</source>
        <translation>Window fill factor</translation>
    </message>
    <message>
        <source>Плотность тока, максимальная, А/мм2</source>
        <translation>Peak current density, A/mm²</translation>
    </message>
    <message>
        <source>Примерная длина провода</source>
        <translation>Approximate wire length</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Примерное сопротивление провода</source>
        <translation>Approximate winding resistance</translation>
    </message>
    <message>
        <source>Индуктивность сердечника, нГн/виток^2</source>
        <translation>Inductance factor AL, nH/turn²</translation>
    </message>
    <message>
        <source>Эффективная магнитная проницаемость</source>
        <translation>Effective permeability</translation>
    </message>
    <message>
        <source>Максимальная индукция</source>
        <translation>Peak flux density</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Мощность потерь в магнитопроводе</source>
        <translation>Core loss</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Мощность потерь в обмотке</source>
        <translation>Winding loss</translation>
    </message>
    <message>
        <source>Полная мощность потерь</source>
        <translation>Total loss</translation>
    </message>
    <message>
        <source>Ожидаемая температура перегрева</source>
        <translation>Expected temperature rise</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Амплитуда тока дросселя</source>
        <translation>Peak choke current</translation>
    </message>
    <message>
        <source>Размах пульсации тока в дросселе</source>
        <translation>Peak-to-peak ripple current</translation>
    </message>
    <message>
        <source>Магнитопровод</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Материал кольца</source>
        <translation>Core material</translation>
    </message>
    <message>
        <source>Внешние размеры кольца:</source>
        <translation>Core dimensions:</translation>
    </message>
    <message>
        <source>Данные магнитопровода:</source>
        <translation>Core parameters:</translation>
    </message>
    <message>
        <source>Длина средней линии</source>
        <translation>Magnetic path length</translation>
    </message>
    <message>
        <source>Площадь сечения магнитопровода</source>
        <translation>Cross-section area</translation>
    </message>
    <message>
        <source>Площадь окна магнитопровода</source>
        <translation>Window area</translation>
    </message>
    <message>
        <source>An, мм2</source>
        <translation>An, mm²</translation>
    </message>
    <message>
        <source>Объем</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Ve, см3</source>
        <translation>Ve, cm³</translation>
    </message>
    <message>
        <source>Добавление в базу</source>
        <translation>New core</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Рассчитать!</source>
        <translation>Calculate!</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Добавить в базу</source>
        <translation>Add to catalogue</translation>
    </message>
    <message>
        <source>Удалить из базы</source>
        <translation>Delete from catalogue</translation>
    </message>
    <message>
        <source>Kalvex - Расчет дросселя на кольцах с распределенным немагнитным зазором (Версия 2100)</source>
        <translation>Kalvex - Design of chokes on toroidal cores with distributed air gap (Version 2100)</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kalvex - Расчет дросселя на кольцах с распределенным немагнитным зазором</source>
        <translation>Kalvex - Design of chokes on toroidal cores with distributed air gap</translation>
    </message>
    <message>
        <source>Версия 2.1.0.0</source>
        <translation>Version 2.1.0.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Открыть файл:</source>
        <translation>Open file:</translation>
    </message>
    <message>
        <source>Статический</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Имя файла для сохранения:</source>
        <translation>File name to save as:</translation>
    </message>
    <message>
        <source>О програме</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Открыть файл...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Внутренний диаметр, мм</source>
        <translation>Inner dia., mm</translation>
    </message>
    <message>
        <source>Ae, мм²</source>
        <translation>Ae, mm²</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>%1, разделитель «%2», десятичная запятая</source>
        <translation>%1, separator “%2”, decimal comma</translation>
    </message>
    <message>
        <source>%1, разделитель «%2», десятичная точка</source>
        <translation>%1, separator “%2”, decimal point</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Кольцо %1 × %2, материал %3; витков %4, провод %5 мм × %6</source>
        <translation>Core %1 × %2, material %3; %4 turns, wire %5 mm × %6</translation>
    </message>
    <message>
        <source>Кривые и обмотка</source>
        <translation>Curves and winding</translation>
    </message>
    <message>
        <source>Допуск и режимы</source>
        <translation>Tolerance and operating range</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Наведите мышь на график, чтобы прочесть значения; правый щелчок по рисунку сохраняет его в файл PNG или SVG.</source>
        <translation>Rest the mouse on a plot to read its values; a right-click on a picture saves it to a PNG or SVG file.</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Нет рассчитанного дросселя.</source>
        <translation>No calculated choke.</translation>
    </message>
    <message>
        <source>Расчет прерван</source>
        <translation>Calculation stopped</translation>
    </message>
    <message>
        <source>Нет результатов расчета</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Допуск и режимы не сохранены в файл «%1»: %2.</source>
        <translation>The tolerance and operating range were not saved to the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Рисунок не сохранен в файл «%1»:
%2.</source>
        <translation>The picture was not saved to the file &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>Обмотка на частоте</source>
        <translation>AC winding</translation>
    </message>
    <message>
        <source>обмотка</source>
        <extracomment>A word of a file name: the picture of the winding.</extracomment>
        <translation>winding</translation>
    </message>
    <message>
        <source>%1 в %2…</source>
        <translation>%1 as %2…</translation>
    </message>
    <message>
        <source>Сохранить в %1…</source>
        <translation>Save as %1…</translation>
    </message>
</context>
<context>
    <name>DesignTable</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Выходной дроссель</source>
        <translation>Output choke</translation>
    </message>
    <message>
        <source>Другого применения</source>
        <translation>Other application</translation>
    </message>
    <message>
        <source>Применение дросселя</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Номинальный выходной ток</source>
        <translation>Rated output current</translation>
    </message>
    <message>
        <source>Минимальный выходной ток</source>
        <translation>Minimum output current</translation>
    </message>
    <message>
        <source>Использовать минимальный выходной ток</source>
        <translation>Design for the minimum output current</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Плотность тока</source>
        <translation>Current density</translation>
    </message>
    <message>
        <source>Диаметр провода</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>Использовать желаемый диаметр провода</source>
        <translation>Use the preferred wire diameter</translation>
    </message>
    <message>
        <source>Магнитопровод</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Материал кольца</source>
        <translation>Core material</translation>
    </message>
    <message>
        <source>Число колец в пакете</source>
        <translation>Cores in the stack</translation>
    </message>
    <message>
        <source>Наружный диаметр</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>Высота кольца</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Длина средней линии</source>
        <translation>Magnetic path length</translation>
    </message>
    <message>
        <source>Площадь сечения магнитопровода</source>
        <translation>Cross-section area</translation>
    </message>
    <message>
        <source>Площадь окна магнитопровода</source>
        <translation>Window area</translation>
    </message>
    <message>
        <source>Объем</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Индуктивность дросселя</source>
        <translation>Inductance at rated current</translation>
    </message>
    <message>
        <source>Внутренний диаметр</source>
        <translation>Inner diameter</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Отчет составляется по рассчитанному дросселю.
</source>
        <translation>A report needs a calculated choke.
</translation>
    </message>
    <message>
        <source>Отчет не сохранен в файл «%1»:
%2.</source>
        <translation>The report was not saved to the file &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>Модель SPICE не построена.
</source>
        <translation>No SPICE model was made.
</translation>
    </message>
    <message>
        <source>Модель SPICE не составлена: %1</source>
        <translation>No SPICE model was made: %1</translation>
    </message>
    <message>
        <source>Модель SPICE не сохранена в файл «%1»:
%2.</source>
        <translation>The SPICE model was not saved to the file &quot;%1&quot;:
%2.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Индуктивность дросселя</source>
        <translation>Inductance at rated current</translation>
    </message>
    <message>
        <source>Индуктивность при Iном</source>
        <translation>Inductance at Inom</translation>
    </message>
    <message>
        <source>Индуктивность дросселя без тока</source>
        <translation>Inductance at zero current</translation>
    </message>
    <message>
        <source>Индуктивность без тока</source>
        <translation>Inductance at zero current</translation>
    </message>
    <message>
        <source>Число витков дросселя</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Число витков</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Диаметр провода дросселя</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>Диаметр провода</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>Число жил в обмотке</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>Число жил</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>Коэффициент заполнения окна</source>
        <translation>Window fill factor</translation>
    </message>
    <message>
        <source>Заполнение окна</source>
        <translation>Window fill</translation>
    </message>
    <message>
        <source>Плотность тока, максимальная</source>
        <translation>Peak current density</translation>
    </message>
    <message>
        <source>Наибольшая плотность тока</source>
        <translation>Peak current density</translation>
    </message>
    <message>
        <source>Примерная длина провода</source>
        <translation>Approximate wire length</translation>
    </message>
    <message>
        <source>Длина провода</source>
        <translation>Wire length</translation>
    </message>
    <message>
        <source>Примерное сопротивление провода</source>
        <translation>Approximate winding resistance</translation>
    </message>
    <message>
        <source>Сопротивление обмотки</source>
        <translation>Winding resistance</translation>
    </message>
    <message>
        <source>Индуктивность сердечника</source>
        <translation>Inductance factor AL</translation>
    </message>
    <message>
        <source>Индуктивность на виток²</source>
        <translation>Inductance per turn²</translation>
    </message>
    <message>
        <source>Эффективная магнитная проницаемость</source>
        <translation>Effective permeability</translation>
    </message>
    <message>
        <source>Эффективная проницаемость</source>
        <translation>Effective permeability</translation>
    </message>
    <message>
        <source>Максимальная индукция</source>
        <translation>Peak flux density</translation>
    </message>
    <message>
        <source>Мощность потерь в магнитопроводе</source>
        <translation>Core loss</translation>
    </message>
    <message>
        <source>Потери в сердечнике</source>
        <translation>Core loss</translation>
    </message>
    <message>
        <source>Мощность потерь в обмотке</source>
        <translation>Winding loss</translation>
    </message>
    <message>
        <source>Потери в обмотке</source>
        <translation>Winding loss</translation>
    </message>
    <message>
        <source>Полная мощность потерь</source>
        <translation>Total loss</translation>
    </message>
    <message>
        <source>Полные потери</source>
        <translation>Total loss</translation>
    </message>
    <message>
        <source>Ожидаемая температура перегрева</source>
        <translation>Expected temperature rise</translation>
    </message>
    <message>
        <source>Перегрев</source>
        <translation>Temperature rise</translation>
    </message>
    <message>
        <source>Амплитуда тока дросселя</source>
        <translation>Peak choke current</translation>
    </message>
    <message>
        <source>Амплитуда тока</source>
        <translation>Peak current</translation>
    </message>
    <message>
        <source>Размах пульсации тока в дросселе</source>
        <translation>Peak-to-peak ripple current</translation>
    </message>
    <message>
        <source>Размах пульсации тока</source>
        <translation>Peak-to-peak ripple</translation>
    </message>
    <message>
        <source>%1 макс, %2</source>
        <translation>%1 max, %2</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>%1мкГн %2В %3В %4А</source>
        <extracomment>The end of a proposed design file name: the inductance, the two voltages and the rated current as typed, each with its unit. In Latin letters only (&quot;uH&quot;, not &quot;µH&quot;): a file name.</extracomment>
        <translation>%1uH %2V %3V %4A</translation>
    </message>
    <message>
        <source>%1 ККМ %2 %3Вт %4-%5В %6В</source>
        <extracomment>A proposed PFC design file name: core, material, output power, line voltage range and output voltage. In Latin letters only: a file name.</extracomment>
        <translation>%1 PFC %2 %3W %4-%5V %6V</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2.</source>
        <translation>Could not read the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>диск или папка доступны только для чтения</source>
        <translation>the disk or folder is read-only</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>превышен допустимый размер файла</source>
        <translation>file size limit exceeded</translation>
    </message>
    <message>
        <source>папка не найдена</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>в пути к файлу вместо папки стоит файл</source>
        <translation>a file stands in the path where a folder should be</translation>
    </message>
    <message>
        <source>под этим именем находится папка</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>the file is busy in another program</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>папка защищена от записи</source>
        <translation>the folder is write-protected</translation>
    </message>
    <message>
        <source>его сейчас изменяет другая копия программы; повторите попытку</source>
        <translation>another copy of the program is changing it; try again</translation>
    </message>
    <message>
        <source>нет прав на создание файла блокировки рядом с ним</source>
        <translation>no permission to create a lock file beside it</translation>
    </message>
    <message>
        <source>не удалось создать файл блокировки рядом с ним</source>
        <translation>could not create a lock file beside it</translation>
    </message>
    <message>
        <source>его не удалось прочитать заново (%1)</source>
        <translation>it could not be read again (%1)</translation>
    </message>
    <message>
        <source>файл больше %1 КБ</source>
        <translation>the file is larger than %1 KB</translation>
    </message>
    <message>
        <source>в нем есть нулевые байты</source>
        <translation>it holds zero bytes</translation>
    </message>
    <message>
        <source>в нем есть управляющие символы, это не текст</source>
        <translation>it holds control characters: it is not text</translation>
    </message>
    <message>
        <source>в нем нет раздела [%1] ни с одним известным ключом</source>
        <translation>it has no section [%1] with any known key</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: это не файл проекта (%2).</source>
        <translation>The file &quot;%1&quot; was not loaded: it is not a design file (%2).</translation>
    </message>
</context>
<context>
    <name>LauncherFailure</name>
    <message>
        <source>Не удалось запустить Kalvex.

</source>
        <translation>Kalvex could not start.

</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Снимите флажок «Добавление в базу», чтобы перенести подобранный сердечник в главное окно.</source>
        <translation>Clear the box &quot;New core&quot; to take the chosen core into the main window.</translation>
    </message>
    <message>
        <source>Сердечника «%1» больше нет в базе: подбор будет выполнен заново.</source>
        <translation>Core &quot;%1&quot; is no longer in the catalogue: the search will run again.</translation>
    </message>
    <message>
        <source>Плотность тока зависит от условий охлаждения и от размеров сердечника.
При естественном охлаждении следует выбирать 4 - 6 А/мм2.
При вентиляции плотность тока можно выбрать больше, до 8 - 10 А/мм2.
Большие значения плотности тока соответствуют маленьким сердечникам.</source>
        <translation>The current density depends on the cooling and on the core size.
With natural convection choose 4 - 6 A/mm².
With forced air it can be higher, up to 8 - 10 A/mm².
The higher values suit small cores.</translation>
    </message>
    <message>
        <source>При добавлении сердечника в базу в поле редактирования вводится назавание нового сердечника.</source>
        <translation>When adding a core to the catalogue, type the new core&apos;s name in this field.</translation>
    </message>
    <message>
        <source>При необходимости можно здесь указать количество колец в пакете.
Из разумных соображени это количество ограничено числом 3.</source>
        <translation>If needed, enter the number of cores stacked here.
For practical reasons it is limited to 3.</translation>
    </message>
    <message>
        <source>Ввод размеров и данных производится из документации производителя.</source>
        <translation>Enter the dimensions and parameters from the manufacturer&apos;s data sheet.</translation>
    </message>
    <message>
        <source>Для использования желаемого диаметра провода поставьте здесь галочку. Предлагаю сначала дать программе рассчитать диаметры проводов и число жил в обмотках, чтобы оптимально задать диаметры.</source>
        <translation>Tick this box to use the preferred wire diameter. Let the program work out the wire diameter and the number of strands first, then set the diameter from there.</translation>
    </message>
    <message>
        <source>Подбор сердечника</source>
        <translation>Core selection</translation>
    </message>
    <message>
        <source>Все сердечники базы со всеми материалами и пакетами</source>
        <translation>Every core of the catalogue with every material and stack</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>L(I), µ(H), B(H), обмотка и разброс проницаемости</source>
        <translation>L(I), µ(H), B(H), winding and permeability tolerance</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Страница A4 в PDF: данные, результаты, графики, обмотка</source>
        <translation>One A4 page in PDF: inputs, results, curves, winding</translation>
    </message>
    <message>
        <source>для ngspice…</source>
        <translation>for ngspice…</translation>
    </message>
    <message>
        <source>Подсхема дросселя: L(I) и сопротивление обмотки</source>
        <translation>Choke subcircuit: L(I) and winding resistance</translation>
    </message>
    <message>
        <source>для LTspice…</source>
        <translation>for LTspice…</translation>
    </message>
    <message>
        <source>Подсхема дросселя с Flux=: L(I) и сопротивление обмотки</source>
        <translation>Choke subcircuit with Flux=: L(I) and winding resistance</translation>
    </message>
    <message>
        <source>Копировать результаты</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Данные и результаты в буфер обмена: название, значение, единица</source>
        <translation>Inputs and results to the clipboard: name, value, unit</translation>
    </message>
    <message>
        <source>Дроссель ККМ</source>
        <translation>PFC choke</translation>
    </message>
    <message>
        <source>Повышающий дроссель корректора коэффициента мощности за полупериод сети</source>
        <translation>Boost choke of a power factor corrector over the line half-cycle</translation>
    </message>
    <message>
        <source>Модель SPICE…</source>
        <translation>SPICE model…</translation>
    </message>
    <message>
        <source>Не удалось загрузить перевод: язык не изменен.</source>
        <translation>Could not load the translation: the language is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1» (%2), поэтому при следующем запуске язык будет выбран по системе.</source>
        <translation>Could not write the file &quot;%1&quot; (%2), so at the next start the language will follow the system.</translation>
    </message>
    <message>
        <source>Дроссель ККМ (*.pfc)</source>
        <translation>PFC choke (*.pfc)</translation>
    </message>
    <message>
        <source>Сохранить рисунок %1</source>
        <translation>Save %1 picture</translation>
    </message>
    <message>
        <source>Рисунок %1 (*.%2)</source>
        <translation>%1 picture (*.%2)</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Отчет PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранить модель SPICE</source>
        <translation>Save SPICE model</translation>
    </message>
    <message>
        <source>Модель SPICE (*.cir *.lib *.sub)</source>
        <translation>SPICE model (*.cir *.lib *.sub)</translation>
    </message>
    <message>
        <source>Сохранить дроссель ККМ</source>
        <translation>Save PFC choke</translation>
    </message>
    <message>
        <source>Загрузить дроссель ККМ</source>
        <translation>Load PFC choke</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>В папке с программой отсутствует файл &quot;ReadMe.txt&quot;.
Помощь не загружена</source>
        <translation>The file &quot;ReadMe-en.txt&quot; is missing from the program&apos;s folder.
Help is not loaded</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек «Kalvex.ini»%1, поэтому при следующем запуске будут показаны прежние данные.</source>
        <translation>Could not write the settings file &quot;Kalvex.ini&quot;%1, so the next start will show the earlier inputs.</translation>
    </message>
    <message>
        <source> Вы забыли перед добавлением ввести название сердечника</source>
        <translation> Enter the core&apos;s name before adding it</translation>
    </message>
    <message>
        <source> Вы забыли перед добавлением ввести все размеры и данные</source>
        <translation> Enter all dimensions and parameters before adding the core</translation>
    </message>
    <message>
        <source>Вы уверены в удалении этого сердечника из базы?</source>
        <translation>Delete this core from the catalogue?</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Закрепить проект в окне сравнения: до шести проектов рядом</source>
        <translation>Pin the design in the comparison window: up to six designs side by side</translation>
    </message>
    <message>
        <source>Сохранить таблицу сравнения</source>
        <translation>Save the comparison table</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Данные предыдущего расчета, рассчитанные заново</source>
        <translation>The inputs of the calculation before, calculated again</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Данные следующего расчета, рассчитанные заново</source>
        <translation>The inputs of the calculation after, calculated again</translation>
    </message>
    <message>
        <source>Недавние</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source>Список недавних файлов не записан в файл «%1»: %2</source>
        <translation>The list of recent designs was not written to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файла «%1» больше нет в папке программы: он убран из списка недавних.</source>
        <translation>&quot;%1&quot; is no longer in the program&apos;s folder: it was removed from the recent designs.</translation>
    </message>
    <message>
        <source>Файл «%1» не прочитан.</source>
        <translation>&quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>Расчет ведется с индуктивностью %1 мкГн, найденной по минимальному току %2 А; значение в этом поле не используется.</source>
        <translation>The calculation uses %1 µH, found from the minimum current of %2 A; the value in this box is not used.</translation>
    </message>
    <message>
        <source>L по Imin: %1 мкГн</source>
        <translation>L from Imin: %1 µH</translation>
    </message>
    <message>
        <source>Материалы</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Все материалы рядом: таблица, графики, ваши материалы</source>
        <translation>Every material side by side: table, plots, your own materials</translation>
    </message>
    <message>
        <source>Таблица CSV: %1 (*.csv)</source>
        <translation>CSV table: %1 (*.csv)</translation>
    </message>
</context>
<context>
    <name>Materials</name>
    <message>
        <source>аппроксимация производителя</source>
        <translation>maker&apos;s fit</translation>
    </message>
    <message>
        <source>свой</source>
        <translation>your own</translation>
    </message>
    <message>
        <source>таблица</source>
        <translation>table</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Производитель</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Семейство</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>µ при 50 Э, %</source>
        <translation>µ at 50 Oe, %</translation>
    </message>
    <message>
        <source>µ при 100 Э, %</source>
        <translation>µ at 100 Oe, %</translation>
    </message>
    <message>
        <source>Pv при 100 мТл, мВт/см³</source>
        <translation>Pv at 100 mT, mW/cm³</translation>
    </message>
    <message>
        <source>Bsat, Тл</source>
        <translation>Bsat, T</translation>
    </message>
    <message>
        <source>Tc, °C</source>
        <translation>Tc, °C</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Материалы</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Любая часть названия, регистр не важен</source>
        <translation>Any part of the name, in any case</translation>
    </message>
    <message>
        <source>Прои&amp;зводитель:</source>
        <translation>Ma&amp;ker:</translation>
    </message>
    <message>
        <source>Се&amp;мейство:</source>
        <translation>&amp;Family:</translation>
    </message>
    <message>
        <source>µi о&amp;т</source>
        <translation>µi &amp;from</translation>
    </message>
    <message>
        <source>д&amp;о</source>
        <translation>t&amp;o</translation>
    </message>
    <message>
        <source>&amp;Название:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Добавить…</source>
        <translation>A&amp;dd…</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>График в PNG…</source>
        <translation>Plot to PNG…</translation>
    </message>
    <message>
        <source>График в SVG…</source>
        <translation>Plot to SVG…</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>свои</source>
        <translation>your own</translation>
    </message>
    <message>
        <source>Удалить ваш материал «%1»?</source>
        <translation>Delete your material &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Рисунок не сохранен в файл «%1»:
%2.</source>
        <translation>The picture was not saved to the file &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>Новый материал</source>
        <translation>New material</translation>
    </message>
    <message>
        <source>&amp;Добавить</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Из документации</source>
        <translation>From the data sheet</translation>
    </message>
    <message>
        <source>Новое название, не более 64 знаков, без скобок; не название из библиотеки</source>
        <translation>A new name of at most 64 characters, without brackets; not a name of the library</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Начальная проницаемость, больше нуля</source>
        <translation>Initial permeability, above zero</translation>
    </message>
    <message>
        <source>a &gt; 0; 0.01 сохраняет 100 % при нулевом поле</source>
        <translation>a &gt; 0; 0.01 keeps 100 % at zero field</translation>
    </message>
    <message>
        <source>b ≥ 0</source>
        <translation>b ≥ 0</translation>
    </message>
    <message>
        <source>c &gt; 0, показатель степени поля в эрстедах</source>
        <translation>c &gt; 0, the power of the field in oersted</translation>
    </message>
    <message>
        <source>Коэффициент формулы потерь, больше нуля</source>
        <translation>A coefficient of the core loss formula, above zero</translation>
    </message>
    <message>
        <source>Только для четырёх членов: вихревые токи, больше нуля</source>
        <translation>Four terms only: the eddy-current term, above zero</translation>
    </message>
    <message>
        <source>Откуда взяты числа: одна строка</source>
        <translation>Where the numbers come from: one line</translation>
    </message>
    <message>
        <source>Pv = a·B^b·f^c, мВт/см³: B в Тл, f в кГц</source>
        <translation>Pv = a·B^b·f^c, mW/cm³: B in T, f in kHz</translation>
    </message>
    <message>
        <source>Pv = f / (a/B³ + b/B^2.3 + c/B^1.65) + d·B²·f², мВт/см³: B в Гс, f в Гц</source>
        <translation>Pv = f / (a/B³ + b/B^2.3 + c/B^1.65) + d·B²·f², mW/cm³: B in G, f in Hz</translation>
    </message>
    <message>
        <source>По измерениям кольца</source>
        <translation>From a measured ring</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Колец в пакете</source>
        <translation>Cores in the stack</translation>
    </message>
    <message>
        <source>Витков N</source>
        <translation>Turns N</translation>
    </message>
    <message>
        <source>I, А</source>
        <translation>I, A</translation>
    </message>
    <message>
        <source>L изм., мкГн</source>
        <translation>L measured, µH</translation>
    </message>
    <message>
        <source>L расч., мкГн</source>
        <translation>L fitted, µH</translation>
    </message>
    <message>
        <source>Ошибка, %</source>
        <translation>Error, %</translation>
    </message>
    <message>
        <source>Не меньше четырёх точек: первая при нулевом токе, затем растущие токи</source>
        <translation>At least four points: the first at zero current, then rising currents</translation>
    </message>
    <message>
        <source>&amp;Вычислить mui и bias</source>
        <translation>&amp;Work out mui and bias</translation>
    </message>
    <message>
        <source>Строка %1 таблицы измерений: нужны два числа.</source>
        <translation>Row %1 of the measurements: two numbers are needed.</translation>
    </message>
    <message>
        <source>%1: нужно число.</source>
        <translation>%1: a number is needed.</translation>
    </message>
    <message>
        <source>Фильтр скрывал добавленный материал «%1» и потому сброшен.</source>
        <translation>The filter hid the material &quot;%1&quot; just added, so it has been cleared.</translation>
    </message>
    <message>
        <source>Индукция насыщения, больше нуля; пусто, если неизвестна</source>
        <translation>Saturation flux density, above zero; leave empty when unknown</translation>
    </message>
    <message>
        <source>неизвестна</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>таблица аппроксимаций производителя (%1)</source>
        <translation>maker&apos;s curve-fit table (%1)</translation>
    </message>
</context>
<context>
    <name>MeasuredRingFit</name>
    <message>
        <source>Для подбора нужно не меньше %1 измерений: первое при нулевом токе и остальные при токе подмагничивания. Введено измерений: %2.</source>
        <translation>The fit needs at least %1 measurements: the first at zero current and the others under DC bias. Measurements entered: %2.</translation>
    </message>
    <message>
        <source>Первое измерение должно быть при нулевом токе: по нему находится начальная проницаемость.</source>
        <translation>The first measurement must be at zero current: it gives the initial permeability.</translation>
    </message>
    <message>
        <source>Индуктивность в строке %1 должна быть положительным числом.</source>
        <translation>The inductance in row %1 must be a positive number.</translation>
    </message>
    <message>
        <source>Ток в строке %1 должен быть больше, чем в строке %2: токи измерений возрастают.</source>
        <translation>The current in row %1 must be greater than in row %2: the measurement currents rise.</translation>
    </message>
    <message>
        <source>Индуктивность в строке %1 больше, чем в строке %2, а с ростом тока она должна падать.</source>
        <translation>The inductance in row %1 is greater than in row %2, while it must fall as the current rises.</translation>
    </message>
    <message>
        <source>В пакете может быть от 1 до %1 колец.</source>
        <translation>A stack holds 1 to %1 cores.</translation>
    </message>
    <message>
        <source>Число витков должно быть целым положительным.</source>
        <translation>The turns must be a positive whole number.</translation>
    </message>
    <message>
        <source>У сердечника «%1» нет сечения Ae или длины средней линии le: по нему нельзя найти проницаемость.</source>
        <translation>The core &quot;%1&quot; has no cross-section Ae or path length le: no permeability can be found from it.</translation>
    </message>
    <message>
        <source>Ниже индуктивности при нулевом токе лежит меньше двух измерений: по ним нельзя провести кривую падения проницаемости. Добавьте измерения при больших токах.</source>
        <translation>Fewer than two measurements lie below the zero-current inductance: no curve of falling permeability can be drawn through them. Add measurements at higher currents.</translation>
    </message>
    <message>
        <source>Измерения не дают падающей с током кривой проницаемости.</source>
        <translation>The measurements give no permeability curve that falls with the current.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Расчеты прерваны.
</source>
        <translation>Calculation stopped.
</translation>
    </message>
    <message>
        <source>В поле «%1» нужно %2.</source>
        <translation>The field &quot;%1&quot; needs %2.</translation>
    </message>
    <message>
        <source>число больше 0</source>
        <translation>a number greater than 0</translation>
    </message>
    <message>
        <source>число не меньше 0</source>
        <translation>a number not below 0</translation>
    </message>
    <message>
        <source>число поменьше: это слишком велико</source>
        <translation>a smaller number: this one is too large</translation>
    </message>
    <message>
        <source>число больше 0: минимальный ток 0 заменяется десятой частью номинального</source>
        <translation>a number greater than 0: a minimum current of 0 is replaced by a tenth of the rated current</translation>
    </message>
    <message>
        <source>число не больше амплитуды импульса</source>
        <translation>a number not greater than the pulse amplitude</translation>
    </message>
    <message>
        <source>целое число от 1 до 3</source>
        <translation>an integer from 1 to 3</translation>
    </message>
    <message>
        <source>Сердечник не выбран.
Выберите сердечник из списка или добавьте его в базу.</source>
        <translation>No core selected.
Choose a core from the list or add it to the catalogue.</translation>
    </message>
    <message>
        <source>число больше внутреннего диаметра</source>
        <translation>a number greater than the inner diameter</translation>
    </message>
    <message>
        <source>При этих напряжениях ток дросселя не пульсирует, и индуктивность по минимальному току не определить.
Измените напряжения или снимите флажок «Использовать минимальный выходной ток».</source>
        <translation>At these voltages the choke current has no ripple, so the inductance cannot be found from the minimum current.
Change the voltages or clear the box &quot;Design for the minimum output current&quot;.</translation>
    </message>
    <message>
        <source>Материал «%1» не найден в библиотеке материалов.
Выберите материал кольца из списка.</source>
        <translation>Material &quot;%1&quot; is not in the material library.
Choose the core material from the list.</translation>
    </message>
    <message>
        <source>Результаты расчета выходят за пределы разумных значений.
Проверьте исходные данные и размеры сердечника.</source>
        <translation>The results lie beyond reasonable values.
Check the inputs and the core dimensions.</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Амплитуда импульса перед дросселем</source>
        <translation>Pulse amplitude before the choke</translation>
    </message>
    <message>
        <source>Постоянное напряжение после дросселя</source>
        <translation>DC voltage after the choke</translation>
    </message>
    <message>
        <source>Напряжение на дросселе, ключ включен</source>
        <translation>Voltage across the choke, switch on</translation>
    </message>
    <message>
        <source>Напряжение на дросселе, ключ выключен</source>
        <translation>Voltage across the choke, switch off</translation>
    </message>
    <message>
        <source>Напряженность магнитного поля получается слишком велика.
Расчеты прерваны.
Выберите сердечник с меньшей проницаемостью
или выберите сердечник большего размера.</source>
        <translation>The magnetic field strength is too high.
Calculation stopped.
Choose a core of lower permeability
or a larger core.</translation>
    </message>
    <message>
        <source>Расчеты прерваны.
Невозможно разместить такое количество провода в окне магнитопровода.
   1. Выберите сердечник большего размера.
   2. Увеличьте число магнитопроводов в пакете.</source>
        <translation>Calculation stopped.
This much wire does not fit into the core window.
   1. Choose a larger core.
   2. Stack more cores.</translation>
    </message>
    <message>
        <source>Коэффициент заполнения окна больше 0,4.
Просчитайте размещаемость обмотки или выберите сердечник большего размера.</source>
        <translation>The window fill factor exceeds 0.4.
Check that the winding fits, or choose a larger core.</translation>
    </message>
    <message>
        <source>Указанный желаемый диаметр первичной обмотки %1 заменен на ближайший стандартный диаметр %2</source>
        <translation>The preferred wire diameter %1 was replaced by the nearest standard diameter %2</translation>
    </message>
    <message>
        <source>Расчеты прерваны.
Сердечник «%1» не найден в базе сердечников.
Выберите сердечник из списка или добавьте его в базу.</source>
        <translation>Calculation stopped.
Core &quot;%1&quot; is not in the core catalogue.
Choose a core from the list or add it to the catalogue.</translation>
    </message>
</context>
<context>
    <name>Pfc</name>
    <message>
        <source>Кольцо %1 × %2, материал %3; витков %4, провод %5 мм × %6. %7.</source>
        <translation>Core %1 × %2, material %3; %4 turns, wire %5 mm × %6. %7.</translation>
    </message>
    <message>
        <source>Дроссель ККМ</source>
        <translation>PFC choke</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Записать исходные данные в файл дросселя ККМ (*.pfc)</source>
        <translation>Write the inputs to a PFC choke file (*.pfc)</translation>
    </message>
    <message>
        <source>Загрузить…</source>
        <translation>Load…</translation>
    </message>
    <message>
        <source>Прочитать исходные данные из файла дросселя ККМ (*.pfc) и рассчитать</source>
        <translation>Read the inputs from a PFC choke file (*.pfc) and calculate</translation>
    </message>
    <message>
        <source>Подбор сердечника</source>
        <translation>Core selection</translation>
    </message>
    <message>
        <source>Все сердечники базы со всеми материалами и пакетами для этих данных</source>
        <translation>Every core of the catalogue with every material and stack for these inputs</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Страница A4 в PDF: данные, результаты при обоих напряжениях сети, графики</source>
        <translation>One A4 page in PDF: inputs, results at both line voltages, plots</translation>
    </message>
    <message>
        <source>Модель SPICE…</source>
        <translation>SPICE model…</translation>
    </message>
    <message>
        <source>Подсхема дросселя: L(I) и сопротивление обмотки</source>
        <translation>Choke subcircuit: L(I) and winding resistance</translation>
    </message>
    <message>
        <source>для ngspice…</source>
        <translation>for ngspice…</translation>
    </message>
    <message>
        <source>для LTspice…</source>
        <translation>for LTspice…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Кольцо из базы сердечников главного окна</source>
        <translation>A core of the main window&apos;s catalogue</translation>
    </message>
    <message>
        <source>Материал кольца из библиотеки материалов</source>
        <translation>The core material from the material library</translation>
    </message>
    <message>
        <source>Число одинаковых колец, сложенных в пакет: от 1 до 3</source>
        <translation>Number of identical cores stacked: 1 to 3</translation>
    </message>
    <message>
        <source>Мотать проводом указанного диаметра (ближайшего стандартного)</source>
        <translation>Wind with wire of the given diameter (the nearest standard size)</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>По напряжению сети</source>
        <translation>By line voltage</translation>
    </message>
    <message>
        <source>мин. сеть</source>
        <translation>min. line</translation>
    </message>
    <message>
        <source>макс. сеть</source>
        <translation>max. line</translation>
    </message>
    <message>
        <source>Введите данные и нажмите «Рассчитать».</source>
        <translation>Enter the inputs and press &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>Расчет прерван.</source>
        <translation>Calculation stopped.</translation>
    </message>
    <message>
        <source>Отчет составляется по рассчитанному дросселю.
</source>
        <translation>A report needs a calculated choke.
</translation>
    </message>
    <message>
        <source>Отчет не сохранен в файл «%1»:
%2.</source>
        <translation>The report was not saved to the file &quot;%1&quot;:
%2.</translation>
    </message>
    <message>
        <source>Модель SPICE не построена.
</source>
        <translation>No SPICE model was made.
</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»%2, поэтому окно «Дроссель ККМ» при следующем запуске покажет прежние данные.</source>
        <translation>Could not write the file &quot;%1&quot;%2, so the window &quot;PFC choke&quot; will show the earlier inputs at the next start.</translation>
    </message>
    <message>
        <source>Напряжение сети, минимальное</source>
        <translation>Line voltage, minimum</translation>
    </message>
    <message>
        <source>Наименьшее действующее напряжение сети: при нем ток и потери в меди наибольшие</source>
        <translation>The lowest RMS line voltage: it gives the highest current and copper loss</translation>
    </message>
    <message>
        <source>Напряжение сети, максимальное</source>
        <translation>Line voltage, maximum</translation>
    </message>
    <message>
        <source>Наибольшее действующее напряжение сети; его амплитуда должна быть ниже выходного напряжения</source>
        <translation>The highest RMS line voltage; its peak must stay below the output voltage</translation>
    </message>
    <message>
        <source>Частота сети</source>
        <translation>Line frequency</translation>
    </message>
    <message>
        <source>50 или 60 Гц: только для оси времени на графиках</source>
        <translation>50 or 60 Hz: for the plots&apos; time axis only</translation>
    </message>
    <message>
        <source>Выходное напряжение</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>Постоянное напряжение на выходе корректора, выше амплитуды максимального напряжения сети</source>
        <translation>DC output voltage of the converter, above the peak of the maximum line voltage</translation>
    </message>
    <message>
        <source>Выходная мощность</source>
        <translation>Output power</translation>
    </message>
    <message>
        <source>Мощность на выходе корректора</source>
        <translation>Output power of the converter</translation>
    </message>
    <message>
        <source>КПД</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Коэффициент полезного действия корректора, не больше 100 %</source>
        <translation>Efficiency of the converter, at most 100 %</translation>
    </message>
    <message>
        <source>Частота преобразования</source>
        <translation>Switching frequency</translation>
    </message>
    <message>
        <source>Частота переключения ключа</source>
        <translation>Switching frequency of the transistor</translation>
    </message>
    <message>
        <source>Размах пульсации тока</source>
        <translation>Peak-to-peak ripple</translation>
    </message>
    <message>
        <source>Размах пульсации тока на вершине синусоиды при минимальном напряжении сети, в процентах от амплитуды тока сети</source>
        <translation>Peak-to-peak ripple at the crest of the sine at the minimum line voltage, in percent of the peak line current</translation>
    </message>
    <message>
        <source>Плотность тока</source>
        <translation>Current density</translation>
    </message>
    <message>
        <source>Допустимая плотность тока в проводе обмотки</source>
        <translation>Allowed current density in the winding wire</translation>
    </message>
    <message>
        <source>Диаметр провода</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>Желаемый диаметр провода; используется, если отмечен флажок ниже</source>
        <translation>Preferred wire diameter; used when the box below is ticked</translation>
    </message>
    <message>
        <source>Число колец в пакете</source>
        <translation>Cores in the stack</translation>
    </message>
    <message>
        <source>Использовать желаемый диаметр провода</source>
        <translation>Use the preferred wire diameter</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Материал кольца</source>
        <translation>Core material</translation>
    </message>
    <message>
        <source>Расчеты прерваны.
</source>
        <translation>Calculation stopped.
</translation>
    </message>
    <message>
        <source>В поле «%1» нужно %2.</source>
        <translation>The field &quot;%1&quot; needs %2.</translation>
    </message>
    <message>
        <source>число поменьше: это слишком велико</source>
        <translation>a smaller number: this one is too large</translation>
    </message>
    <message>
        <source>число больше 0</source>
        <translation>a number greater than 0</translation>
    </message>
    <message>
        <source>число не больше максимального напряжения сети</source>
        <translation>a number not above the maximum line voltage</translation>
    </message>
    <message>
        <source>число больше амплитуды максимального напряжения сети (√2 · %1 В = %2 В)</source>
        <translation>a number above the peak of the maximum line voltage (√2 · %1 V = %2 V)</translation>
    </message>
    <message>
        <source>число не больше 100</source>
        <translation>a number not above 100</translation>
    </message>
    <message>
        <source>В поле «%1» нужно целое число от 1 до %2.</source>
        <translation>The field &quot;%1&quot; needs a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>Требуемая индуктивность</source>
        <translation>Required inductance</translation>
    </message>
    <message>
        <source>Индуктивность при Ipk мин. сети</source>
        <translation>Inductance at Ipk of min. line</translation>
    </message>
    <message>
        <source>Сопротивление провода, мин. сеть</source>
        <translation>Winding resistance, min. line</translation>
    </message>
    <message>
        <source>Напряжение сети</source>
        <translation>Line voltage</translation>
    </message>
    <message>
        <source>Амплитуда тока сети</source>
        <translation>Peak line current</translation>
    </message>
    <message>
        <source>Действующий ток дросселя</source>
        <translation>RMS choke current</translation>
    </message>
    <message>
        <source>Наибольший размах пульсации</source>
        <translation>Largest ripple current</translation>
    </message>
    <message>
        <source>Пиковый ток дросселя</source>
        <translation>Peak choke current</translation>
    </message>
    <message>
        <source>Потери в магнитопроводе</source>
        <translation>Core loss</translation>
    </message>
    <message>
        <source>Ожидаемый перегрев</source>
        <translation>Expected temperature rise</translation>
    </message>
    <message>
        <source>Наибольшие потери при максимальном напряжении сети</source>
        <translation>Highest loss at the maximum line voltage</translation>
    </message>
    <message>
        <source>Наибольшие потери при минимальном напряжении сети</source>
        <translation>Highest loss at the minimum line voltage</translation>
    </message>
    <message>
        <source>Данные и результаты</source>
        <translation>Inputs and results</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: в нем нет ключа «%2».</source>
        <translation>The file &quot;%1&quot; was not loaded: it has no key &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: у ключа «%2» значение «%3», а нужно целое число.</source>
        <translation>The file &quot;%1&quot; was not loaded: the key &quot;%2&quot; holds &quot;%3&quot; where a whole number is needed.</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: у ключа «%2» значение «%3», а нужно число.</source>
        <translation>The file &quot;%1&quot; was not loaded: the key &quot;%2&quot; holds &quot;%3&quot; where a number is needed.</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: это не файл дросселя ККМ (%2).</source>
        <translation>The file &quot;%1&quot; was not loaded: it is not a PFC choke file (%2).</translation>
    </message>
    <message>
        <source>Данные не сохранены: в поле «%1» нужно число, иначе файл не загрузится.</source>
        <translation>Nothing was saved: the box &quot;%1&quot; needs a number, or the file could not be loaded again.</translation>
    </message>
    <message>
        <source>Число слоев обмотки</source>
        <translation>Winding layers</translation>
    </message>
    <message>
        <source>Коэффициент Fr на частоте F</source>
        <translation>AC resistance factor Fr at F</translation>
    </message>
    <message>
        <source>Потери в обмотке с учетом частоты</source>
        <translation>Winding loss with AC resistance</translation>
    </message>
    <message>
        <source>Полные потери с учетом частоты</source>
        <translation>Total loss with AC resistance</translation>
    </message>
    <message>
        <source>Ожидаемый перегрев с учетом частоты</source>
        <translation>Temperature rise with AC resistance</translation>
    </message>
    <message>
        <source>%1, мин. сеть</source>
        <translation>%1, min. line</translation>
    </message>
    <message>
        <source>%1, макс. сеть</source>
        <translation>%1, max. line</translation>
    </message>
    <message>
        <source>Данные изменены после расчета, результаты устарели: нажмите «Рассчитать». Показан прежний расчет: %1</source>
        <translation>The inputs have changed since the calculation, the results are out of date: press &quot;Calculate&quot;. Shown is the previous calculation: %1</translation>
    </message>
</context>
<context>
    <name>Plots</name>
    <message>
        <source>Полные потери и объем сердечника</source>
        <translation>Total loss and core volume</translation>
    </message>
    <message>
        <source>Фильтры скрывают все рассчитанные варианты (%1)</source>
        <translation>The filters hide all calculated candidates (%1)</translation>
    </message>
    <message>
        <source>Нет рассчитанных вариантов для показа</source>
        <translation>No calculated candidates to show</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>Фронт Парето</source>
        <translation>Pareto front</translation>
    </message>
    <message>
        <source>Индуктивность под током</source>
        <translation>Inductance under bias</translation>
    </message>
    <message>
        <source>Нет точек кривой</source>
        <translation>No curve points</translation>
    </message>
    <message>
        <source>Проницаемость материала</source>
        <translation>Material permeability</translation>
    </message>
    <message>
        <source>% от начальной</source>
        <translation>% of initial</translation>
    </message>
    <message>
        <source>точки материала</source>
        <translation>material points</translation>
    </message>
    <message>
        <source>Кривая намагничивания</source>
        <translation>Magnetisation curve</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>А–А</source>
        <translation>A–A</translation>
    </message>
    <message>
        <source>мин. сеть %1 В</source>
        <translation>min. line %1 V</translation>
    </message>
    <message>
        <source>макс. сеть %1 В</source>
        <translation>max. line %1 V</translation>
    </message>
    <message>
        <source>Нет рассчитанного дросселя</source>
        <translation>No calculated choke</translation>
    </message>
    <message>
        <source>Расчет прерван</source>
        <translation>Calculation stopped</translation>
    </message>
    <message>
        <source>Ток дросселя за полупериод сети</source>
        <translation>Choke current over a line half-cycle</translation>
    </message>
    <message>
        <source>Индуктивность за полупериод сети</source>
        <translation>Inductance over a line half-cycle</translation>
    </message>
    <message>
        <source>Удельные потери в сердечнике</source>
        <translation>Core loss density</translation>
    </message>
    <message>
        <source>Ipk мин. сети</source>
        <translation>Ipk min. line</translation>
    </message>
    <message>
        <source>Ipk макс. сети</source>
        <translation>Ipk max. line</translation>
    </message>
    <message>
        <source>L(I) и амплитуды тока сети</source>
        <translation>L(I) and peak line currents</translation>
    </message>
    <message>
        <source>недопустимый размер рисунка %1 × %2</source>
        <translation>invalid picture size %1 × %2</translation>
    </message>
    <message>
        <source>не хватает памяти для рисунка</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>не удалось закодировать рисунок PNG</source>
        <translation>could not encode the PNG picture</translation>
    </message>
    <message>
        <source>не удалось начать рисунок SVG</source>
        <translation>could not start the SVG picture</translation>
    </message>
    <message>
        <source>Сообщения расчета</source>
        <translation>Calculation messages</translation>
    </message>
    <message>
        <source>не удалось начать страницу PDF</source>
        <translation>could not start the PDF page</translation>
    </message>
    <message>
        <source>Витков N = %1, жил %2, проходов %3</source>
        <translation>Turns N = %1, strands %2, passes %3</translation>
    </message>
    <message>
        <source>слоев 0</source>
        <translation>layers 0</translation>
    </message>
    <message>
        <source>слоев %1, в последнем %2 из %3</source>
        <translation>layers %1, %2 of %3 in the last</translation>
    </message>
    <message>
        <source>диаметр провода с изоляцией %1 мм</source>
        <translation>insulated wire diameter %1 mm</translation>
    </message>
    <message>
        <source>свободный диаметр окна %1 мм</source>
        <translation>free window diameter %1 mm</translation>
    </message>
    <message>
        <source>не помещается: в окне места для %1 проходов из %2</source>
        <translation>does not fit: the window holds %1 of %2 passes</translation>
    </message>
    <message>
        <source>проходов больше %1: слои показаны сплошными кольцами</source>
        <translation>more than %1 passes: layers drawn as solid rings</translation>
    </message>
    <message>
        <source>%1, %2, колец: %3
Ve = %4 см³   Ptot = %5 Вт</source>
        <translation>%1, %2, rings: %3
Ve = %4 cm³   Ptot = %5 W</translation>
    </message>
    <message>
        <source>%1 (дальше поле выходит за кривую материала)</source>
        <translation>%1 (beyond, the field leaves the material&apos;s curve)</translation>
    </message>
    <message>
        <source>среднее %1</source>
        <translation>mean %1</translation>
    </message>
    <message>
        <source>Обмотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Проницаемость под подмагничиванием</source>
        <translation>Permeability under DC bias</translation>
    </message>
    <message>
        <source>Выберите материалы в таблице</source>
        <translation>Choose materials in the table</translation>
    </message>
    <message>
        <source>Удельные потери в сердечнике на %1 кГц</source>
        <translation>Core loss density at %1 kHz</translation>
    </message>
    <message>
        <source>Проницаемость от температуры</source>
        <translation>Permeability against temperature</translation>
    </message>
    <message>
        <source>У выбранных материалов нет температурной зависимости</source>
        <translation>None of the chosen materials has a temperature fit</translation>
    </message>
</context>
<context>
    <name>Range</name>
    <message>
        <source>Амплитуда импульса (напряжение при включенном ключе)</source>
        <translation>Pulse amplitude (voltage with the switch on)</translation>
    </message>
    <message>
        <source>Ток нагрузки</source>
        <translation>Load current</translation>
    </message>
    <message>
        <source>Отклонение проницаемости от номинальной</source>
        <translation>Permeability deviation from nominal</translation>
    </message>
    <message>
        <source>Индуктивность при токе нагрузки</source>
        <translation>Inductance at the load current</translation>
    </message>
    <message>
        <source>L/Lтреб, %</source>
        <translation>L/Lreq, %</translation>
    </message>
    <message>
        <source>Индуктивность в процентах от требуемой</source>
        <translation>Inductance in percent of the required one</translation>
    </message>
    <message>
        <source>Поле при пиковом токе в процентах от поля последней точки кривой материала</source>
        <translation>Field at peak current in percent of the field of the material curve&apos;s last point</translation>
    </message>
    <message>
        <source>Потери в сердечнике по формуле материала (синус)</source>
        <translation>Core loss by the material&apos;s formula (sine)</translation>
    </message>
    <message>
        <source>Потери в сердечнике при треугольной индукции с коэффициентом заполнения D (iGSE)</source>
        <translation>Core loss under triangular flux with duty cycle D (iGSE)</translation>
    </message>
    <message>
        <source>Tобм</source>
        <translation>Twind</translation>
    </message>
    <message>
        <source>Температура обмотки: Tсреды + dT</source>
        <translation>Winding temperature: Tamb + dT</translation>
    </message>
    <message>
        <source>%1 (Uimp %2 В, I %3 А, µ %4)</source>
        <translation>%1 (Uimp %2 V, I %3 A, µ %4)</translation>
    </message>
    <message>
        <source>режим %1</source>
        <translation>corner %1</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Наибольшее поле: %1, %2</source>
        <translation>Highest field: %1, %2</translation>
    </message>
    <message>
        <source>Hpk %1 % от конца кривой</source>
        <translation>Hpk %1 % of the curve&apos;s end</translation>
    </message>
    <message>
        <source>поле выходит за кривую материала</source>
        <translation>the field leaves the material&apos;s curve</translation>
    </message>
    <message>
        <source>Наибольшая пульсация: %1, dI %2 А</source>
        <translation>Largest ripple: %1, dI %2 A</translation>
    </message>
    <message>
        <source>Наименьшая индуктивность: %1, L %2 мкГн, %3 % от требуемой %4 мкГн</source>
        <translation>Lowest inductance: %1, L %2 µH, %3 % of the required %4 µH</translation>
    </message>
    <message>
        <source>Наибольший нагрев: %1, Tобм %2 °C</source>
        <translation>Hottest: %1, Twind %2 °C</translation>
    </message>
    <message>
        <source>в расчетном режиме</source>
        <translation>at the design point</translation>
    </message>
    <message>
        <source>в режиме %1</source>
        <translation>at corner %1</translation>
    </message>
    <message>
        <source>Перегрев: %1 обмотка нагревается до %2 °C, выше допустимой для провода температуры %3 °C.</source>
        <translation>Overheating: %1 the winding reaches %2 °C, above the wire&apos;s rated temperature of %3 °C.</translation>
    </message>
    <message>
        <source>Режим %1: %2, расчет прерван</source>
        <translation>Corner %1: %2, calculation stopped</translation>
    </message>
    <message>
        <source>Uimp от</source>
        <translation>Uimp from</translation>
    </message>
    <message>
        <source>Наименьшая амплитуда импульса (напряжение при включенном ключе); пусто - как в расчете</source>
        <translation>Lowest pulse amplitude (voltage with the switch on); empty - as in the design</translation>
    </message>
    <message>
        <source>Uimp до</source>
        <translation>Uimp to</translation>
    </message>
    <message>
        <source>Наибольшая амплитуда импульса (напряжение при включенном ключе); пусто - как в расчете</source>
        <translation>Highest pulse amplitude (voltage with the switch on); empty - as in the design</translation>
    </message>
    <message>
        <source>I от</source>
        <translation>I from</translation>
    </message>
    <message>
        <source>Наименьший ток нагрузки; пусто - номинальный ток расчета</source>
        <translation>Lowest load current; empty - the design&apos;s rated current</translation>
    </message>
    <message>
        <source>I до</source>
        <translation>I to</translation>
    </message>
    <message>
        <source>Наибольший ток нагрузки; пусто - номинальный ток расчета</source>
        <translation>Highest load current; empty - the design&apos;s rated current</translation>
    </message>
    <message>
        <source>Tсреды</source>
        <translation>Tamb</translation>
    </message>
    <message>
        <source>Температура воздуха вокруг дросселя, от -40 до 85 °C; пусто - 25 °C</source>
        <translation>Air temperature around the choke, -40 to 85 °C; empty - 25 °C</translation>
    </message>
    <message>
        <source>Tпровода доп.</source>
        <translation>Twire max</translation>
    </message>
    <message>
        <source>Допустимая температура провода (класс нагревостойкости эмали), от 100 до 250 °C; пусто - 155 °C</source>
        <translation>Rated wire temperature (the enamel&apos;s thermal class), 100 to 250 °C; empty - 155 °C</translation>
    </message>
    <message>
        <source>число не меньше %1</source>
        <translation>a number not below %1</translation>
    </message>
    <message>
        <source>число больше 0</source>
        <translation>a number greater than 0</translation>
    </message>
    <message>
        <source>число не меньше напряжения после дросселя (%1 В)</source>
        <translation>a number not below the voltage after the choke (%1 V)</translation>
    </message>
    <message>
        <source>число не меньше 0</source>
        <translation>a number not below 0</translation>
    </message>
    <message>
        <source>число от %1 до %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>число, а не «%1»</source>
        <translation>a number, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Определяющий режим: наибольшее поле при пиковом токе</source>
        <translation>Governing corner: highest field at peak current</translation>
    </message>
    <message>
        <source>Определяющий режим: наибольшая пульсация тока</source>
        <translation>Governing corner: largest ripple current</translation>
    </message>
    <message>
        <source>Определяющий режим: наименьшая индуктивность относительно требуемой</source>
        <translation>Governing corner: lowest inductance against the required one</translation>
    </message>
    <message>
        <source>Определяющий режим: наибольшая температура обмотки</source>
        <translation>Governing corner: hottest winding</translation>
    </message>
    <message>
        <source>&lt;b&gt;Режимы работы&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operating range&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Амплитуда импульса Uimp, В:</source>
        <translation>Pulse amplitude Uimp, V:</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ток нагрузки I, А:</source>
        <translation>Load current I, A:</translation>
    </message>
    <message>
        <source>Температура среды Tсреды, °C:</source>
        <translation>Ambient temperature Tamb, °C:</translation>
    </message>
    <message>
        <source>Допустимая температура провода Tпровода доп., °C:</source>
        <translation>Rated wire temperature Twire max, °C:</translation>
    </message>
    <message>
        <source>Амплитуда импульса и ток расчета, проницаемость номинальная, температура среды Tсреды</source>
        <translation>The design&apos;s pulse amplitude and current, nominal permeability, ambient temperature Tamb</translation>
    </message>
    <message>
        <source>%1 с сопротивлением обмотки на частоте преобразования и ее гармониках (Dowell)</source>
        <translation>%1 with the winding&apos;s AC resistance at the switching frequency and its harmonics (Dowell)</translation>
    </message>
    <message>
        <source>В поле «%1» нужно %2.</source>
        <translation>The field &quot;%1&quot; needs %2.</translation>
    </message>
    <message>
        <source>В поле «%1» нужно %2 («%3»).</source>
        <translation>The field &quot;%1&quot; needs %2 (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>%1: нужно %2</source>
        <translation>%1: needs %2</translation>
    </message>
    <message>
        <source>%1: нужно %2 (%3)</source>
        <translation>%1: needs %2 (%3)</translation>
    </message>
    <message>
        <source>Tсерд</source>
        <translation>Tcore</translation>
    </message>
    <message>
        <source>Температура сердечника: Tсреды + dT</source>
        <translation>Core temperature: Tamb + dT</translation>
    </message>
    <message>
        <source>Проницаемость при температуре сердечника в долях от справочной (по данным производителя)</source>
        <translation>Permeability at the core temperature as a share of the data sheet&apos;s (maker&apos;s fit)</translation>
    </message>
    <message>
        <source>Индуктивность при токе нагрузки с проницаемостью при температуре сердечника</source>
        <translation>Inductance at the load current with the permeability at the core temperature</translation>
    </message>
    <message>
        <source>Наименьшая индуктивность: %1, L(T) %2 мкГн при Tсерд %3 °C, %4 % от требуемой %5 мкГн</source>
        <translation>Lowest inductance: %1, L(T) %2 µH at Tcore %3 °C, %4 % of the required %5 µH</translation>
    </message>
    <message>
        <source>Определяющий режим: наименьшая индуктивность при температуре сердечника относительно требуемой</source>
        <translation>Governing corner: lowest inductance at the core temperature against the required one</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Дроссель на кольце %1</source>
        <translation>Choke on core %1</translation>
    </message>
    <message>
        <source>Материал %1, колец в пакете: %2. Расчет Kalvex.</source>
        <translation>Material %1, cores in the stack: %2. Designed with Kalvex.</translation>
    </message>
    <message>
        <source>Разброс проницаемости ±%1 %</source>
        <translation>Permeability tolerance ±%1 %</translation>
    </message>
    <message>
        <source>расчет</source>
        <translation>design</translation>
    </message>
    <message>
        <source>Uimp от %1 до %2 В, ток нагрузки от %3 до %4 А, допуск проницаемости ±%5 %, температура среды %6 °C, допустимая температура провода %7 °C.</source>
        <translation>Uimp from %1 to %2 V, load current from %3 to %4 A, permeability tolerance ±%5 %, ambient temperature %6 °C, rated wire temperature %7 °C.</translation>
    </message>
    <message>
        <source>Режимы работы</source>
        <translation>Operating range</translation>
    </message>
    <message>
        <source> Та же обмотка в каждом режиме; Pcore по формуле материала, Pcore(D) - при треугольной индукции, нарастающей долю D периода (iGSE).</source>
        <translation> The same winding at every corner; Pcore by the material&apos;s formula, Pcore(D) under triangular flux rising over the fraction D of the period (iGSE).</translation>
    </message>
    <message>
        <source>Определяющие режимы</source>
        <translation>Governing corners</translation>
    </message>
    <message>
        <source>Индуктивность по минимальному току</source>
        <translation>Inductance from the minimum current</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Дроссель ККМ на кольце %1</source>
        <translation>PFC choke on core %1</translation>
    </message>
    <message>
        <source>Результаты при минимальном и максимальном напряжении сети</source>
        <translation>Results at the minimum and maximum line voltage</translation>
    </message>
    <message>
        <source>мин. сеть</source>
        <translation>min. line</translation>
    </message>
    <message>
        <source>макс. сеть</source>
        <translation>max. line</translation>
    </message>
    <message>
        <source>Повышающий дроссель корректора мощности. Материал %1, колец в пакете: %2. Расчет Kalvex.</source>
        <translation>Boost choke of a power factor corrector. Material %1, cores in the stack: %2. Designed with Kalvex.</translation>
    </message>
    <message>
        <source>С сопротивлением обмотки на частоте</source>
        <translation>With the winding&apos;s AC resistance</translation>
    </message>
    <message>
        <source>Режимы не рассчитаны. %1</source>
        <translation>The range was not calculated. %1</translation>
    </message>
</context>
<context>
    <name>Spice</name>
    <message>
        <source>Дроссель Kalvex, модель для %1: подсхема %2 с двумя выводами</source>
        <translation>Kalvex choke, model for %1: subcircuit %2 with two pins</translation>
    </message>
    <message>
        <source>Подключение: X1 &lt;вывод 1&gt; &lt;вывод 2&gt; %1</source>
        <translation>Connection: X1 &lt;pin 1&gt; &lt;pin 2&gt; %1</translation>
    </message>
    <message>
        <source>Индуктивность L(I) по кривой материала (витков: %1, колец в пакете: %2), одинаковая</source>
        <translation>Inductance L(I) from the material&apos;s curve (turns: %1, cores in the stack: %2), the same</translation>
    </message>
    <message>
        <source>  при токе любого знака; таблица от 0 до %1 А (конец кривой материала), при большем токе L = %2 %3</source>
        <translation>  for current of either sign; table from 0 to %1 A (the end of the material&apos;s curve), above it L = %2 %3</translation>
    </message>
    <message>
        <source>Последовательно с ней сопротивление обмотки при расчетном перегреве: %1 %2</source>
        <translation>In series, the winding resistance at the expected temperature rise: %1 %2</translation>
    </message>
    <message>
        <source>Исходные данные и результаты расчета:</source>
        <translation>Inputs and results:</translation>
    </message>
    <message>
        <source>Модель SPICE не построена.
</source>
        <translation>No SPICE model was made.
</translation>
    </message>
    <message>
        <source>Расчет не выполнен.</source>
        <translation>No calculation was done.</translation>
    </message>
    <message>
        <source>Модель SPICE не построена: кривая L(I) этого дросселя пуста.</source>
        <translation>No SPICE model was made: this choke&apos;s L(I) curve is empty.</translation>
    </message>
    <message>
        <source>Модель SPICE не записана в файл «%1»: %2.</source>
        <translation>The SPICE model was not written to the file &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>мГн</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>мОм</source>
        <translation>mΩ</translation>
    </message>
    <message>
        <source>мкОм</source>
        <translation>µΩ</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>А/мм²</source>
        <translation>A/mm²</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>мм²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>см³</source>
        <translation>cm³</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>нГн/виток²</source>
        <translation>nH/turn²</translation>
    </message>
    <message>
        <source>Тл</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>А/м</source>
        <translation>A/m</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>мВт/см³</source>
        <translation>mW/cm³</translation>
    </message>
    <message>
        <source>Э</source>
        <translation>Oe</translation>
    </message>
</context>
<context>
    <name>UserMaterials</name>
    <message>
        <source>Примечание должно быть одной строкой, без табуляций и управляющих знаков.</source>
        <translation>The note must be one line, without tabs or control characters.</translation>
    </message>
    <message>
        <source>В примечании есть символы, которых нет в кодировке файла материалов (Windows-1251): %1. Замените их.</source>
        <translation>The note holds characters that the materials file&apos;s encoding (Windows-1251) lacks: %1. Replace them.</translation>
    </message>
    <message>
        <source>Начальная проницаемость mui должна быть больше нуля.</source>
        <translation>The initial permeability mui must be greater than 0.</translation>
    </message>
    <message>
        <source>Коэффициент a кривой подмагничивания должен быть больше нуля.</source>
        <translation>The DC bias coefficient a must be greater than 0.</translation>
    </message>
    <message>
        <source>Коэффициент b кривой подмагничивания не может быть меньше нуля.</source>
        <translation>The DC bias coefficient b cannot be below 0.</translation>
    </message>
    <message>
        <source>Показатель c кривой подмагничивания должен быть больше нуля.</source>
        <translation>The DC bias exponent c must be greater than 0.</translation>
    </message>
    <message>
        <source>Коэффициент a потерь в сердечнике должен быть больше нуля.</source>
        <translation>The core loss coefficient a must be greater than 0.</translation>
    </message>
    <message>
        <source>Коэффициент b потерь в сердечнике должен быть больше нуля.</source>
        <translation>The core loss coefficient b must be greater than 0.</translation>
    </message>
    <message>
        <source>Коэффициент c потерь в сердечнике должен быть больше нуля.</source>
        <translation>The core loss coefficient c must be greater than 0.</translation>
    </message>
    <message>
        <source>Коэффициент d потерь в сердечнике должен быть больше нуля.</source>
        <translation>The core loss coefficient d must be greater than 0.</translation>
    </message>
    <message>
        <source>Индукция насыщения Bsat должна быть больше нуля.</source>
        <translation>The saturation flux density Bsat must be greater than 0.</translation>
    </message>
    <message>
        <source>Введите название материала.</source>
        <translation>Enter the material&apos;s name.</translation>
    </message>
    <message>
        <source>Название материала длиннее %1 знаков (%2).</source>
        <translation>The material&apos;s name is longer than %1 characters (%2).</translation>
    </message>
    <message>
        <source>В названии материала не может быть квадратных скобок, переводов строки, табуляций и управляющих знаков.</source>
        <translation>The material&apos;s name cannot hold square brackets, line breaks, tabs or control characters.</translation>
    </message>
    <message>
        <source>Название материала не может начинаться или кончаться пробелом.</source>
        <translation>The material&apos;s name cannot begin or end with a blank.</translation>
    </message>
    <message>
        <source>В названии материала есть символы, которых нет в кодировке файла материалов (Windows-1251): %1. Замените их.</source>
        <translation>The material&apos;s name holds characters that the materials file&apos;s encoding (Windows-1251) lacks: %1. Replace them.</translation>
    </message>
    <message>
        <source>Материал «%1» уже есть в библиотеке программы: выберите другое название.</source>
        <translation>The program&apos;s library already has the material &quot;%1&quot;: choose another name.</translation>
    </message>
    <message>
        <source>Материал «%1» уже есть среди ваших материалов: выберите другое название.</source>
        <translation>Your materials already include &quot;%1&quot;: choose another name.</translation>
    </message>
    <message>
        <source>С «%1» начинается название материала «%2»: проект с новым материалом открывался бы с материалом «%2». Выберите другое название.</source>
        <translation>The name of the material &quot;%2&quot; begins with &quot;%1&quot;: a design with the new material would open with the material &quot;%2&quot;. Choose another name.</translation>
    </message>
    <message>
        <source>в заголовке нет закрывающей скобки «]»</source>
        <translation>the header has no closing bracket &quot;]&quot;</translation>
    </message>
    <message>
        <source>ключ не найден</source>
        <translation>key not found</translation>
    </message>
    <message>
        <source>«%1» — не power и не four-term</source>
        <translation>&quot;%1&quot; is neither power nor four-term</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>Не удалось записать файл ваших материалов «%1»: %2.
Файл не изменён.</source>
        <translation>Could not write your materials file &quot;%1&quot;: %2.
The file is unchanged.</translation>
    </message>
    <message>
        <source>Файл ваших материалов «%1» не удалось прочитать при запуске программы, поэтому программа его не изменяет: добавление и удаление материалов невозможны.</source>
        <translation>Your materials file &quot;%1&quot; could not be read when the program started, so the program does not change it: materials cannot be added or deleted.</translation>
    </message>
    <message>
        <source>[%1]: %2</source>
        <translation>[%1]: %2</translation>
    </message>
    <message>
        <source>[%1], ключ %2: %3</source>
        <translation>[%1], key %2: %3</translation>
    </message>
    <message>
        <source>В файле ваших материалов «%1» не прочитаны разделы:
%2
Остальные материалы прочитаны; файл не изменён.</source>
        <translation>These sections of your materials file &quot;%1&quot; could not be read:
%2
The other materials were read; the file is unchanged.</translation>
    </message>
    <message>
        <source>Файл ваших материалов «%1» не удалось прочитать: %2.
Ваши материалы не показаны; добавление и удаление материалов отключены, чтобы файл не был испорчен.</source>
        <translation>Your materials file &quot;%1&quot; could not be read: %2.
Your materials are not shown; adding and deleting materials are disabled so that the file is not damaged.</translation>
    </message>
    <message>
        <source>Материал «%1» не добавлен: %2</source>
        <translation>The material &quot;%1&quot; was not added: %2</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>строки %1–%2</source>
        <translation>lines %1–%2</translation>
    </message>
    <message>
        <source>текст до первого раздела [название] (%1): он не входит ни в один материал</source>
        <translation>text before the first [name] section (%1): it belongs to no material</translation>
    </message>
    <message>
        <source>в файле нет ни одного раздела [название], его текст (%1) не похож на описание материала</source>
        <translation>the file has no [name] section, its text (%1) does not describe a material</translation>
    </message>
    <message>
        <source>с байта %1 (нулевого) до конца файла: %2 байт не текст</source>
        <translation>from byte %1 (a zero byte) to the end of the file: %2 bytes that are not text</translation>
    </message>
    <message>
        <source>Ни один материал не прочитан. Файл не изменён; добавленный материал будет дописан в его конец, а весь прежний текст останется как есть.</source>
        <translation>No material was read. The file is unchanged; a material added will be appended to its end, and all of its present text will stay as it is.</translation>
    </message>
    <message>
        <source>Остальные материалы прочитаны; файл не изменён.</source>
        <translation>The other materials were read; the file is unchanged.</translation>
    </message>
    <message>
        <source>В файле ваших материалов «%1» прочитано не всё:
%2
%3</source>
        <translation>Not everything in your materials file &quot;%1&quot; could be read:
%2
%3</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Обмотка нагревается до %1 °C, выше допустимых для провода %2 °C</source>
        <translation>The winding reaches %1 °C, above the wire&apos;s rated %2 °C</translation>
    </message>
    <message>
        <source>Размах пульсации тока %1 А больше номинального тока %2 А</source>
        <translation>Peak-to-peak ripple of %1 A exceeds the rated current of %2 A</translation>
    </message>
    <message>
        <source>Поле при пиковом токе - %1 % от конца кривой материала</source>
        <translation>The field at the peak current is %1 % of the material curve&apos;s end</translation>
    </message>
    <message>
        <source>Коэффициент заполнения окна %1 больше 0.4</source>
        <translation>Window fill factor %1 is above 0.4</translation>
    </message>
    <message>
        <source>Расчет прерван.</source>
        <translation>Calculation stopped.</translation>
    </message>
    <message>
        <source>Расчёт выполнен</source>
        <translation>Calculation complete</translation>
    </message>
    <message>
        <source>%1 (и ещё предупреждений: %2)</source>
        <translation>%1 (and %2 more)</translation>
    </message>
    <message>
        <source>Расчёт ещё не выполнен</source>
        <translation>Not calculated yet</translation>
    </message>
    <message>
        <source>%1 (изменён)</source>
        <translation>%1 (modified)</translation>
    </message>
    <message>
        <source>Файл «%1»: данные изменены после его сохранения или загрузки</source>
        <translation>File &quot;%1&quot;: the inputs changed since it was saved or loaded</translation>
    </message>
    <message>
        <source>Файл «%1»: последний сохраненный или загруженный</source>
        <translation>File &quot;%1&quot;: the design file last saved or loaded</translation>
    </message>
</context>
<context>
    <name>WorstCase</name>
    <message>
        <source>напряженность поля выходит за кривую материала</source>
        <translation>the field strength leaves the material&apos;s curve</translation>
    </message>
    <message>
        <source>результат выходит за пределы чисел</source>
        <translation>the result is out of numeric range</translation>
    </message>
    <message>
        <source>не определена</source>
        <translation>undetermined</translation>
    </message>
    <message>
        <source>Допуск проницаемости ±</source>
        <translation>Permeability tolerance ±</translation>
    </message>
    <message>
        <source>Разброс начальной проницаемости колец по данным изготовителя, от 0 до 30 %</source>
        <translation>Initial permeability tolerance of the cores from the maker&apos;s data, 0 to 30 %</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Результаты расчета в главном окне</source>
        <translation>The results in the main window</translation>
    </message>
    <message>
        <source>допуск задается с точностью 0.1 %</source>
        <translation>the tolerance takes steps of 0.1 %</translation>
    </message>
    <message>
        <source>допуск от 0 до %1 %</source>
        <translation>the tolerance runs from 0 to %1 %</translation>
    </message>
    <message>
        <source>Введено %1: %2, принято %3 %.</source>
        <translation>Typed %1: %2, taken %3 %.</translation>
    </message>
    <message>
        <source>%1, расчет прерван</source>
        <translation>%1, calculation stopped</translation>
    </message>
    <message>
        <source>При µ %1 и токе %2 А индуктивность %3, требуется %4: индуктивность гарантирована.</source>
        <translation>At µ %1 and %2 A the inductance is %3, %4 required: the inductance is guaranteed.</translation>
    </message>
    <message>
        <source>При µ %1 и токе %2 А индуктивность %3, требуется %4: индуктивность не гарантирована. Для гарантии нужно витков: %5 (сейчас %6).</source>
        <translation>At µ %1 and %2 A the inductance is %3, %4 required: the inductance is not guaranteed. Turns needed to guarantee it: %5 (now %6).</translation>
    </message>
    <message>
        <source>При µ %1 и токе %2 А индуктивность %3, требуется %4: индуктивность не гарантирована. Подбор витков при µ %1 прерван: %5.</source>
        <translation>At µ %1 and %2 A the inductance is %3, %4 required: the inductance is not guaranteed. The turns search at µ %1 stopped: %5.</translation>
    </message>
</context>
</TS>
