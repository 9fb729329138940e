// The text of kalvex-cli --help.
#include "cli/CliOptions.h"

#include "cli/ExportOptions.h"

#include <QCoreApplication>

namespace {

// Gives the help section for --pfc: the boost PFC choke's --set keys, their defaults, and the
// layout of its text and JSON output. As with every section here, the Russian source text is the
// key that QCoreApplication::translate looks up in the "CliHelp" context. Changing even one
// character therefore leaves the translated version unmatched, and the Russian text is shown,
// until the translations are updated.
QString PfcHelpText()
{
    // Continuation lines are indented by 21 spaces, so the descriptions start in column 22 under
    // the option names, as in every other section. The escaped quotes are the JSON key names that
    // the PFC report is described as writing.
    return QCoreApplication::translate("CliHelp", "  --pfc              повышающий дроссель корректора коэффициента мощности (ККМ) за полупериод\n"
        "                     сети при минимальном и максимальном напряжении сети; PFC_FILE - файл\n"
        "                     дросселя ККМ (*.pfc); ключи --set: core, mater, Vac_min, Vac_max (В),\n"
        "                     Fline (Гц), Vout (В), Pout (Вт), eff (%), F (кГц), ripple (% от амплитуды\n"
        "                     тока при минимальном напряжении), j (А/мм²), dprov (мм), stek (1..3),\n"
        "                     use_D (1 - желаемый диаметр провода); по умолчанию 85-265 В, 50 Гц,\n"
        "                     400 В, 300 Вт, 95 %, 100 кГц, 30 %, 7 А/мм², кольцо «D 27,69», материал\n"
        "                     «60u Kool Mu Magnetics», 3 кольца. Вывод: строки «KEY = TEXT»; с --json\n"
        "                     {\"outcome\", \"stop\", \"inputs\", \"results\": {\"Lreq\", \"N\", \"L0\",\n"
        "                     \"L_crest\", \"dw\", \"strands\", \"Kfill\", \"lw\", \"Rw\", \"low\": {\"Ipk\",\n"
        "                     \"Irms\", \"dI_max\", \"I_peak\", \"Bmax\", \"Pcore\", \"Pwind\", \"Ptot\", \"dT\"},\n"
        "                     \"high\": {...}, \"governing\": \"low\" | \"high\"}, \"line_cycle\": {\"low\":\n"
        "                     [[theta_deg, i_A, L_uH, dI_A, loss_mW_cm3], ...], \"high\": [...]},\n"
        "                     \"messages\"} (мкГн, А, мм, м, Ом, Тл, Вт, °C); с --rank - подбор сердечника\n"
        "                     для дросселя ККМ по полным потерям на определяющем напряжении сети\n");
}

// Gives the help for --compare. Each design file is calculated as if loaded, one column is shown
// per design, and a star marks a value that differs from the first design. The text also gives the
// CSV header with its differs column, the JSON shape, and exit code 1 when any design was not
// calculated.
QString CompareHelpText()
{
    // The CSV header named here, key,caption,unit,<designs>,differs, is what a script reading the
    // comparison relies on.
    return QCoreApplication::translate("CliHelp", "  --compare          сравнить проекты: каждый файл проекта рассчитать, как после «Загрузить», и\n"
        "                     вывести таблицу исходных данных и результатов, по столбцу на проект;\n"
        "                     «*» - значение отличается от первого проекта. С --csv - CSV по RFC 4180\n"
        "                     с заголовком key,caption,unit,<проекты>,differs (differs = 1, если\n"
        "                     хотя бы одно значение строки отличается от первого); с --json -\n"
        "                     {\"designs\": [{\"name\", \"outcome\", \"messages\"}], \"rows\": [{\"key\",\n"
        "                     \"caption\", \"unit\", \"values\", \"differs\"}]}; код 1, если какой-либо\n"
        "                     проект не рассчитан\n");
}

// Covers both uses of --materials that the parser tells apart. With tables, fits or all it chooses
// what a ranking sweeps (all by default); alone, optionally with --json, it lists the library. The
// field names name, maker, family, mu_i, model, Bsat_T and source describe the listing's columns.
QString MaterialsHelpText()
{
    // The count of 14 table materials is stated in the text itself, so it has to be changed here
    // by hand if the library changes.
    return QCoreApplication::translate("CliHelp", "  --rank --materials tables|fits|all  (и с --pfc --rank) какие материалы подбирать: 14 табличных,\n"
        "                     аппроксимации производителей или все (по умолчанию all)\n"
        "  --materials [--json]  вывести библиотеку материалов по порядку списка: name, maker, family,\n"
        "                     mu_i, model (table - таблица, fit - аппроксимация производителя), Bsat_T\n"
        "                     (Тл, если известна) и source (источник аппроксимации, у таблиц пусто);\n"
        "                     с --json {\"materials\": [{...}, ...]}\n");
}

// Gives the help for the --max-od and --max-height limits of a ranking. The text says that a
// candidate fits when it is measured with its winding and its stack of rings, and that a size
// equal to the limit fits.
QString SpaceHelpText()
{
    return QCoreApplication::translate("CliHelp", "  --rank --max-od MM --max-height MM  (и с --pfc --rank) оставить только варианты, которые с\n"
        "                     обмоткой помещаются в этот наружный диаметр и эту высоту (с пакетом колец),\n"
        "                     как их оценивает расчет; равный размер помещается\n");
}

// Describes --strands, --order ac and the "ac_winding" object that every completed JSON report
// carries. The key lists match what StrandsJson and AcWindingJson write: rows with d, strands,
// Scu, Kfill, fits and the AC figures, then lowest.
QString AcWindingHelpText()
{
    // The text states the AC model behind the figures: resistance at the frequency F and its
    // harmonics up to the 100th, by Dowell, for a triangular ripple. The same object is said to
    // appear in each --range corner and in the PFC report's low and high results.
    return QCoreApplication::translate("CliHelp", "  --strands          (с --json) добавить таблицу жил: провод расчета и каждый тоньше с числом\n"
        "                     жил по правилу желаемого диаметра, \"strands\": {\"rows\": [{\"d\", \"strands\",\n"
        "                     \"Scu\" (медь жил, мм2), \"Kfill\" (заполнение окна), \"fits\", \"layers\", \"Fr1\",\n"
        "                     \"Pwind_ac\", \"Ptot_ac\", \"dT_ac\"}, ...], \"lowest\"}\n"
        "  --rank --order ac  упорядочить варианты по полным потерям с сопротивлением обмотки на частоте\n"
        "                     (\"ac_winding\": {\"Ptot_ac\"} у рассчитанных, в --csv столбец Ptot_ac_W);\n"
        "                     --order Ptot - по полным потерям расчета (по умолчанию)\n"
        "  После выполненного расчета --json дает также \"ac_winding\": {\"layers\", \"Fr1\", \"Pwind_ac\",\n"
        "                     \"Ptot_ac\", \"dT_ac\"} (Вт, К): обмотка с сопротивлением на частоте F и ее\n"
        "                     гармониках до 100-й (Dowell, треугольная пульсация); так же в каждом\n"
        "                     рассчитанном режиме --range и в results.low и results.high с --pfc --json\n");
}

}  // namespace

// Assembles the full help. The usage and main options come first, then the sections in the order
// they are concatenated (materials, space limits, PFC, AC winding, compare, export options), and
// then the help/version lines, the output formats and the exit codes. Each piece is translated as
// a separate message.
QString CliHelpText()
{
    // The "order of work" steps tell users how a core is chosen. It is the first catalogue entry
    // whose name starts with core, ignoring case, or else the seventh entry; with six entries or
    // fewer, no core is chosen. The defaults quoted here (tolerance 8 %, Ta 25 °C, T_wire 155 °C,
    // ranges −40..85 and 100..250) are only text and must agree with the code that applies them.
    return QCoreApplication::translate("CliHelp", "Использование: kalvex-cli [--catalogue FILE] [--set KEY=VALUE]...\n"
        "                          [--json [--curves] [--tolerance PERCENT] [--range] | --csv | --tsv]\n"
        "                          [--spice FILE [--dialect ngspice|ltspice]] [DESIGN_FILE]\n"
        "               kalvex-cli --rank [--range[=Ptot|dT] [--tolerance PERCENT]] [--json | --csv | --tsv]\n"
        "                          [--catalogue FILE] [--set KEY=VALUE]... [DESIGN_FILE]\n"
        "               kalvex-cli --pfc [--json] [--catalogue FILE] [--set KEY=VALUE]...\n"
        "                          [--spice FILE [--dialect ngspice|ltspice]] [PFC_FILE]\n"
        "               kalvex-cli --pfc --rank [--json | --csv | --tsv] [--catalogue FILE]\n"
        "                          [--set KEY=VALUE]... [PFC_FILE]\n"
        "               kalvex-cli --compare [--json | --csv] [--catalogue FILE] DESIGN_FILE DESIGN_FILE...\n"
        "\n"
        "Расчет дросселя на кольце из распыленного материала без окна программы, так же, как\n"
        "кнопка «Рассчитать!»: для сценариев и машин без дисплея.\n"
        "\n"
        "Порядок работы:\n"
        "  1. Исходные данные по умолчанию (кольцо «D 27,69», материал «125u Kool Mu Magnetics»,\n"
        "     L 20 мкГн, 24 В и 12 В, токи 10 А и 1 А, 100 кГц, 7 А/мм², провод 1 мм, 1 кольцо).\n"
        "  2. DESIGN_FILE, если указан: файл проекта (*.sav или Kalvex.ini) в кодировке Windows-1251.\n"
        "  3. Каждый --set KEY=VALUE по порядку, после файла проекта.\n"
        "  4. База сердечников (по умолчанию BaseRingCores.txt в текущей папке); выбирается первый\n"
        "     сердечник списка, название которого начинается с core (регистр букв не важен), иначе\n"
        "     седьмой сердечник списка; если в списке шесть сердечников или меньше, сердечник не выбран.\n"
        "  5. Размеры сердечника берутся из базы (запятые заменяются точками), выполняется один расчет.\n"
        "\n"
        "Параметры:\n"
        "  --catalogue FILE   файл базы сердечников вместо ./BaseRingCores.txt\n"
        "  --lang ru|en       язык сообщений, справки, заголовков и единиц вместо языка системы;\n"
        "                     ключи и числа JSON и CSV от языка не зависят\n"
        "  --set KEY=VALUE    задать исходное данное; ключи как в файле проекта:\n"
        "                     core (название сердечника), mater (материал), L (мкГн), Uimp (В),\n"
        "                     Udc (В), Inom (А), Imin (А), F (кГц), j (А/мм²), dprov (мм),\n"
        "                     stek (число колец 1..3), флаги целыми числами: use_D (1 - желаемый\n"
        "                     диаметр провода), us_Imin (1 - индуктивность по минимальному току),\n"
        "                     another (0 - выходной дроссель, 1 - дроссель другого применения)\n"
        "  --json             вывести один объект JSON вместо строк текста\n"
        "  --curves           (с --json) добавить кривые L(I), µ(H), B(H) с отметками и слои обмотки\n"
        "  --tolerance PERCENT  (с --json) допуск проницаемости сердечника для наихудшего случая,\n"
        "                     от 0 до 30 %, по умолчанию 8\n"
        "  --range            (с --json) добавить режимы работы: та же обмотка при амплитуде импульса\n"
        "                     от Uimp_min до Uimp_max, токе нагрузки от I_min до I_max и проницаемости,\n"
        "                     умноженной на (1 - t), 1 и (1 + t), в воздухе при температуре Ta; задаются\n"
        "                     --set Uimp_min=В, Uimp_max=В, I_min=А, I_max=А (по умолчанию Uimp и Inom\n"
        "                     расчета), Ta=°C (температура среды от -40 до 85, по умолчанию 25),\n"
        "                     T_wire=°C (допустимая температура провода от 100 до 250, по умолчанию 155)\n"
        "  --rank             подбор сердечника: рассчитать каждый сердечник базы с каждым материалом\n"
        "                     и пакетом из 1, 2 и 3 колец при тех же электрических данных (core, mater\n"
        "                     и stek не важны) и вывести рассчитанные варианты по возрастанию полных\n"
        "                     потерь, затем объема; «*» - фронт Парето (нет варианта с меньшими и\n"
        "                     потерями, и объемом)\n"
        "  --rank --range[=Ptot|dT]  упорядочить по режимам работы (см. --range; ключи Uimp_min, Uimp_max,\n"
        "                     I_min, I_max, Ta, T_wire и --tolerance): по полным потерям худшего режима\n"
        "                     (Ptot, по умолчанию) или по перегреву самого горячего режима (dT); варианты,\n"
        "                     у которых поле в каком-либо режиме выходит за кривую материала, - после\n"
        "                     остальных; фронт Парето - по-прежнему по полным потерям расчета и объему\n") +
           MaterialsHelpText() + SpaceHelpText() + PfcHelpText() + AcWindingHelpText() + CompareHelpText() + ExportOptionsHelp() +
           QCoreApplication::translate("CliHelp", "  -h, --help         эта справка\n"
        "  -v, --version      версия программы\n"
        "\n"
        "Вывод (UTF-8):\n"
        "  текст: строки «KEY = TEXT» для 14 исходных данных после расчета (с его исправлениями,\n"
        "         например запятые заменены точками), для 7 данных сердечника OD, ID, H, Ae, An, le, Ve,\n"
        "         для всех результатов и единиц LnomUnit, L0Unit, RwUnit; затем каждое сообщение\n"
        "         строкой «message: TEXT», переводы строк в нем записаны как \\n.\n"
        "  --rank --json: {\"candidates\": [{\"core\", \"mater\", \"stek\", \"outcome\", \"stop\",\n"
        "         \"fill_warning\", \"pareto\", \"results\": {...}, \"core_figures\": {\"An\", \"Ve\", \"OD\",\n"
        "         \"ID\", \"H\"}}, ...]}: все варианты, сначала рассчитанные; stop - \"field\", \"window\",\n"
        "         \"input\", \"range\" или \"material\".\n"
        "         С --range у рассчитанных также \"range\": {\"Ptot_worst\", \"dT_hottest\",\n"
        "         \"corner_stopped\"}; в --csv и --tsv столбцы Ptot_worst_W, dT_hottest_C, corner_stopped.\n"
        "  --json: {\"outcome\": \"completed\" | \"stopped\" | \"no-core\", \"design\": {...},\n"
        "         \"core\": {...}, \"results\": {...}, \"messages\": [...]}; флаги в design - числа.\n"
        "         После выполненного расчета также \"worst_case\": {\"tolerance\": 8, \"low\": {...},\n"
        "         \"high\": {...}, \"guaranteed\": true | false, \"turns_for_guarantee\": N}: та же\n"
        "         обмотка при проницаемости, умноженной на (1 - t) и (1 + t); low и high - тексты Lnom,\n"
        "         L0, dI, Ipk, Bmax, Pcore, Pwind, Ptot, dT или {\"stop\": \"field\"}, если поле при\n"
        "         пиковом токе выходит за кривую материала; turns_for_guarantee - число витков для\n"
        "         гарантированной индуктивности при (1 - t) (или {\"stop\": ...}, если их нет), только\n"
        "         если guaranteed = false.\n"
        "         С --curves: \"curves\": {\"inductance\" (А, мкГн), \"permeability\" (А/м, % от\n"
        "         начальной), \"flux_density\" (А/м, Тл)}, каждая {\"points\": [[x, y], ...],\n"
        "         \"markers\": [{\"name\", \"x\", \"y\"}, ...]}, и \"winding\": {\"layers\":\n"
        "         [{\"passes\", \"capacity\"}, ...]} от края окна к центру.\n"
        "         Также \"Pcore_duty\": потери в сердечнике (Вт) при треугольной индукции, нарастающей\n"
        "         долю D периода (iGSE), рядом с Pcore по формуле материала (синусоидальная индукция).\n"
        "         С --range: \"range\": {\"inputs\": {\"Uimp_min\", \"Uimp_max\", \"I_min\", \"I_max\",\n"
        "         \"Ta\", \"T_wire\", \"tolerance\"}, \"nominal\": {...}, \"corners\": [{\"Uimp\", \"I\",\n"
        "         \"mu_scale\", \"stop\"?, \"duty\", \"L_uH\", \"L_required_uH\", \"dI\", \"Ipk\", \"Bmax\",\n"
        "         \"H_peak_pct\", \"Pcore\", \"Pcore_duty\", \"Pwind\", \"Ptot\", \"dT\", \"T_winding\"}, ...],\n"
        "         \"governing\": {\"field\", \"ripple\", \"inductance\", \"temperature\"}, \"overheated\":\n"
        "         true | false, \"warning\"?}: 12 режимов в порядке Uimp (Uimp_min, Uimp_max) × I (I_min,\n"
        "         I_max) × µ (1 - t, 1, 1 + t), числа в Вт, А, мкГн, Тл и °C; governing - номера\n"
        "         режимов с 0 (наибольшее поле при пиковом токе, пульсация, нагрев и наименьшая\n"
        "         индуктивность относительно требуемой); warning - если обмотка горячее T_wire.\n"
        "\n"
        "Код завершения:\n"
        "  0  расчет выполнен (в том числе с предупреждениями); с --rank: рассчитан хотя бы один вариант\n"
        "  1  расчет прерван или сердечник не выбран; с --rank: не рассчитан ни один вариант\n"
        "  2  ошибка в командной строке, файл не удалось прочитать или модель SPICE не удалось записать\n");
}
