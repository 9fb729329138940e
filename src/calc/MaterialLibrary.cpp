#include "calc/MaterialLibrary.h"

#include "calc/MaterialFits.h"
#include "calc/Permeability.h"

#include <QHash>

#include <atomic>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Curve = std::array<double, kCurvePoints>;

Material TableMaterial(const char16_t* name, const char16_t* fragment, const Curve& muFrac, double mui, LossKind kind,
                       std::array<double, 4> lossCoef, const char16_t* maker, const char16_t* family)
{
    Material m;
    m.name = QString::fromUtf16(name);
    m.fragment = QString::fromUtf16(fragment);
    m.model = MaterialModel::Table;
    m.muFrac = muFrac;
    m.mui = mui;
    m.lossKind = kind;
    m.lossCoef = lossCoef;
    m.maker = QString::fromUtf16(maker);
    m.family = QString::fromUtf16(family);
    return m;
}

// Bias curves and loss coefficients from the makers' data sheets (MicroMetals, Magnetics)
// and the Russian МП grades.
void AddTableMaterials(std::vector<Material>& library)
{
    constexpr auto FourTerm = LossKind::FourTerm;
    constexpr auto PowerLaw = LossKind::PowerLaw;
    constexpr auto Mm = u"Micrometals", Mag = u"Magnetics", Ru = u"Россия";
    library.push_back(TableMaterial(u"-8 желтый-красный MicroMetals", u"-8",
        Curve{1, 1, 1, 1, 0.994, 0.98, 0.934, 0.825, 0.634, 0.428}, 35, FourTerm, {0.0019, 0.12619, 0.22607, 0.5}, Mm, u"Mix -8"));
    library.push_back(TableMaterial(u"-18 зеленый-красный MicroMetals", u"-18",
        Curve{1, 1, 0.999, 0.996, 0.983, 0.938, 0.8, 0.57, 0.361, 0.238}, 55, FourTerm, {0.0008, 0.10726, 0.22607, 3.1}, Mm, u"Mix -18"));
    library.push_back(TableMaterial(u"-26 желтый-белый MicroMetals", u"-26",
        Curve{1, 1, 0.996, 0.981, 0.936, 0.81, 0.586, 0.356, 0.2, 0.115}, 75, FourTerm, {0.001, 0.0694, 0.47726, 19}, Mm, u"Mix -26"));
    library.push_back(TableMaterial(u"-45 черный-черный MicroMetals", u"-45",
        Curve{1, 0.998, 0.993, 0.976, 0.919, 0.768, 0.534, 0.321, 0.183, 0.1}, 100, FourTerm, {0.0012, 0.08202, 0.60285, 12}, Mm, u"Mix -45"));
    library.push_back(TableMaterial(u"-52 зеленый-голубой MicroMetals", u"-52",
        Curve{1, 1, 0.998, 0.993, 0.949, 0.86, 0.666, 0.433, 0.251, 0.143}, 75, FourTerm, {0.001, 0.0694, 0.5275, 6.9}, Mm, u"Mix -52"));
    library.push_back(TableMaterial(u"26u Kool Mu Magnetics", u"26u Kool Mu",
        Curve{1, 0.999, 0.998, 0.995, 0.99, 0.975, 0.941, 0.856, 0.659, 0.35}, 26, PowerLaw, {120, 2.09, 1.46, 0}, Mag, u"Kool Mu"));
    library.push_back(TableMaterial(u"40u Kool Mu Magnetics", u"40u Kool Mu",
        Curve{1, 0.995, 0.994, 0.988, 0.974, 0.948, 0.884, 0.733, 0.453, 0.183}, 40, PowerLaw, {120, 2.09, 1.46, 0}, Mag, u"Kool Mu"));
    library.push_back(TableMaterial(u"60u Kool Mu Magnetics", u"60u Kool Mu",
        Curve{1, 0.993, 0.987, 0.98, 0.959, 0.906, 0.794, 0.558, 0.305, 0.122}, 60, PowerLaw, {193, 2.01, 1.29, 0}, Mag, u"Kool Mu"));
    library.push_back(TableMaterial(u"75u Kool Mu Magnetics", u"75u Kool Mu",
        Curve{1, 0.991, 0.985, 0.973, 0.941, 0.875, 0.718, 0.429, 0.244, 0}, 75, PowerLaw, {193, 2.01, 1.29, 0}, Mag, u"Kool Mu"));
    library.push_back(TableMaterial(u"90u Kool Mu Magnetics", u"90u Kool Mu",
        Curve{1, 0.989, 0.982, 0.965, 0.923, 0.834, 0.649, 0.354, 0.203, 0}, 90, PowerLaw, {193, 2.01, 1.29, 0}, Mag, u"Kool Mu"));
    library.push_back(TableMaterial(u"125u Kool Mu Magnetics", u"125u Kool Mu",
        Curve{1, 0.985, 0.978, 0.954, 0.898, 0.756, 0.505, 0.27, 0.146, 0}, 125, PowerLaw, {91.58, 2.2, 1.63, 0}, Mag, u"Kool Mu"));
    library.push_back(TableMaterial(u"МП60 Россия", u"МП60",
        Curve{1, 0.99, 0.983, 0.97, 0.947, 0.927, 0.853, 0.596, 0, 0}, 60, PowerLaw, {215, 1.13, 1, 0}, Ru, u"МП"));
    library.push_back(TableMaterial(u"МП100 Россия", u"МП100",
        Curve{1, 0.987, 0.977, 0.957, 0.924, 0.87, 0.753, 0.312, 0, 0}, 100, PowerLaw, {215, 1.13, 1, 0}, Ru, u"МП"));
    library.push_back(TableMaterial(u"МП140 Россия", u"МП140",
        Curve{1, 0.975, 0.967, 0.933, 0.833, 0.81, 0.64, 0.228, 0, 0}, 140, PowerLaw, {215, 1.13, 1, 0}, Ru, u"МП"));
}

// The materials built into the program: the tables, then the makers' fits.
const std::vector<Material>& BuiltInMaterials()
{
    static const std::vector<Material> library = [] {
        std::vector<Material> built;
        built.reserve(kTableMaterials + MaterialFitRows().size());
        AddTableMaterials(built);
        for (const MaterialFitRow& row : MaterialFitRows()) built.push_back(FitMaterial(row));
        return built;
    }();
    return library;
}

// The list as it stands, and every list it replaced: a list handed out is never freed, so that a
// span or a material taken from it stays valid on any thread whatever the user adds or deletes
// later (a change is rare, and a list of a few hundred materials small).
struct MaterialLists {
    std::mutex changing;
    std::vector<std::unique_ptr<const std::vector<Material>>> replaced;
    std::atomic<const std::vector<Material>*> current{&BuiltInMaterials()};
};

MaterialLists& Lists()
{
    static MaterialLists lists;
    return lists;
}

const std::vector<Material>& CurrentList() { return *Lists().current.load(std::memory_order_acquire); }

// The index of a material in the built-in part of a list, or none when it is a material of its own:
// the same place of any list holds the same built-in material.
std::optional<std::size_t> LibraryIndexOf(const Material& material)
{
    const std::size_t builtIn = BuiltInMaterials().size();
    for (const std::vector<Material>* list : {&BuiltInMaterials(), &CurrentList()}) {
        const std::less<const Material*> before;
        if (before(&material, list->data()) || !before(&material, list->data() + builtIn)) continue;
        return std::size_t(&material - list->data());
    }
    return std::nullopt;
}

// A material of a list that is never freed, as a shared pointer that owns nothing.
std::shared_ptr<const Material> Lasting(const Material& material)
{
    return std::shared_ptr<const Material>(std::shared_ptr<const Material>(), &material);
}

bool SameCurve(const Material& a, const Material& b)
{
    return a.model == b.model && a.mui == b.mui && a.muFrac == b.muFrac && a.bias.a == b.bias.a &&
           a.bias.b == b.bias.b && a.bias.c == b.bias.c;
}

std::size_t CurveHash(const Material& m)
{
    std::size_t h = std::hash<double>()(m.mui);
    const auto mix = [&h](double v) { h = h * 1000003u ^ std::hash<double>()(v); };
    for (const double f : m.muFrac) mix(f);
    mix(m.bias.a);
    mix(m.bias.b);
    mix(m.bias.c);
    return h;
}

// Each display name's place in the library, looked up once per calculation.
const QHash<QString, std::size_t>& PlacesByName()
{
    static const QHash<QString, std::size_t> places = [] {
        QHash<QString, std::size_t> built;
        const std::vector<Material>& library = BuiltInMaterials();
        for (std::size_t i = library.size(); i-- > 0;) built.insert(library[i].name, i);  // the first of a name wins
        return built;
    }();
    return places;
}

}  // namespace

std::span<const Material> MaterialLibrary() { return CurrentList(); }

std::size_t BuiltInMaterialCount() { return BuiltInMaterials().size(); }

std::span<const Material> UserMaterialsOf(std::span<const Material> list)
{
    return list.size() > BuiltInMaterialCount() ? list.subspan(BuiltInMaterialCount()) : std::span<const Material>();
}

void SetUserMaterials(std::vector<Material> user)
{
    MaterialLists& lists = Lists();
    const std::lock_guard lock(lists.changing);
    if (user.empty()) {
        // Without materials of the user's, the list is the built-in one itself, as at the start.
        lists.current.store(&BuiltInMaterials(), std::memory_order_release);
        return;
    }
    auto list = std::make_unique<std::vector<Material>>(BuiltInMaterials());
    for (Material& m : user) {
        m.model = MaterialModel::User;
        list->push_back(std::move(m));
    }
    lists.current.store(list.get(), std::memory_order_release);
    lists.replaced.push_back(std::move(list));
}

std::shared_ptr<const Material> FindMaterial(const QString& mater)
{
    const std::vector<Material>& library = BuiltInMaterials();
    if (const auto place = PlacesByName().constFind(mater); place != PlacesByName().constEnd())
        return Lasting(library[*place]);
    for (const Material& m : UserMaterialsOf(MaterialLibrary()))
        if (m.name == mater) return Lasting(m);
    for (std::size_t i = 0; i < kTableMaterials; ++i)
        if (mater.contains(library[i].fragment, Qt::CaseSensitive)) return Lasting(library[i]);
    return nullptr;
}

QString FitMaterialTag(const QString& mater)
{
    const auto place = PlacesByName().constFind(mater);
    if (place == PlacesByName().constEnd()) return {};
    const Material& m = BuiltInMaterials()[*place];
    if (m.model != MaterialModel::Fit) return {};
    const QString ending = u' ' + m.maker;
    return m.name.endsWith(ending) ? m.name.chopped(ending.size()) : m.name;
}

std::shared_ptr<const BHTable> MaterialBHTable(const Material& material)
{
    // A library material's table, built at its first look-up from whichever thread asks first.
    struct Slot {
        std::once_flag once;
        std::shared_ptr<const BHTable> table;
    };
    static const std::unique_ptr<Slot[]> built = std::make_unique<Slot[]>(BuiltInMaterialCount());
    if (const std::optional<std::size_t> index = LibraryIndexOf(material)) {
        Slot& slot = built[*index];
        std::call_once(slot.once, [&] { slot.table = std::make_shared<const BHTable>(BuildBHTable(material)); });
        return slot.table;
    }

    // A material of its own, such as a library material with its permeability scaled to either end
    // of a tolerance: built on demand and kept for the next look-ups on this thread, so that a
    // design looked at again after each calculation builds neither end anew, and a sweep over every
    // material of the library at both ends of one tolerance builds each end once. A thread that
    // has kept this many starts afresh.
    constexpr std::size_t kKept = 1024;
    thread_local std::unordered_multimap<std::size_t, std::pair<Material, std::shared_ptr<const BHTable>>> kept;
    const std::size_t key = CurveHash(material);
    const auto [first, last] = kept.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (SameCurve(it->second.first, material)) return it->second.second;
    if (kept.size() >= kKept) kept.clear();
    auto table = std::make_shared<const BHTable>(BuildBHTable(material));
    kept.emplace(key, std::pair{material, table});
    return table;
}
