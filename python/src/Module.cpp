// The Python module's core: a chart control on an offscreen container, its
// whole member table reached by name (converted to and from Python values),
// its events handed to Python callables, and the typed registration of
// NumPy arrays viewed in place.
#include <pybind11/functional.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/MemberTable.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "QtApplication.h"
#include "OutputPrompts.h"
#include "QtControlSite.h"
#include "shell/Dispatch.h"

namespace py = pybind11;
using namespace DuzezEvivaDiroduv;

namespace {

// SaveSvg compares an error's number with this to tell a file that cannot be written from a
// drawing that fails.
constexpr int32_t kPathFileAccessError = 75;

// ---- values ----

Variant ToVariant(const py::handle& o);

// Builds a zero-based array from a Python sequence. It becomes a two-dimensional table when the
// sequence is not empty and each item is a list or tuple, otherwise a one-dimensional array. [1,
// 2, 3] gets bounds 0 to 2, and an empty list gets 0 to -1, which holds no elements. In a mixed
// list such as [1, [2, 3]], the inner list becomes an array inside one element.
VariantArray ListToArray(const py::sequence& seq) {
    const size_t rows = seq.size();
    bool nested = rows > 0;
    size_t width = 0;
    for (const py::handle& item : seq) {
        if (!py::isinstance<py::list>(item) && !py::isinstance<py::tuple>(item)) nested = false;
        else width = std::max(width, py::len(item));
    }
    if (nested) {
        // The widest row sets the second dimension: [[1, 2, 3], [4]] becomes bounds 0 to 1 by 0 to
        // 2.
        VariantArray a = VariantArray::Dim2(0, static_cast<int32_t>(rows) - 1, 0, static_cast<int32_t>(width) - 1);
        for (size_t r = 0; r < rows; ++r) {
            py::sequence row = py::reinterpret_borrow<py::sequence>(seq[r]);
            // This runs to the row's own length, not to the table's width, so the missing cells of
            // a short row keep the Empty value that Redim gave them.
            for (size_t c = 0; c < py::len(row); ++c)
                a.at(static_cast<int32_t>(r), static_cast<int32_t>(c)) = ToVariant(row[c]);
        }
        return a;
    }
    VariantArray a = VariantArray::Dim1(0, static_cast<int32_t>(rows) - 1);
    for (size_t i = 0; i < rows; ++i) a.at(static_cast<int32_t>(i)) = ToVariant(seq[i]);
    return a;
}

// Picks the Variant type by testing from the most specific Python type to the most general, so the
// order of the tests matters. Lists recurse through ListToArray, and a value that matches no test
// ends as a Python TypeError.
Variant ToVariant(const py::handle& o) {
    if (o.is_none()) return Variant();
    // This must come before the integer test, because Python's bool is a subclass of int and True
    // would otherwise arrive as the Long 1.
    if (py::isinstance<py::bool_>(o)) return Variant::Boolean(o.cast<bool>());
    if (py::isinstance<py::int_>(o)) {
        const long long v = o.cast<long long>();
        // Integers beyond 32 bits go over as Double: 3000000000 becomes 3000000000.0. Above 2^53 a
        // Double can no longer hold each integer exactly.
        if (v >= INT32_MIN && v <= INT32_MAX) return Variant::Long(static_cast<int32_t>(v));
        return Variant(static_cast<double>(v));
    }
    if (py::isinstance<py::float_>(o)) return Variant(o.cast<double>());
    if (py::isinstance<py::str>(o)) return Variant(o.cast<std::string>());
    // tolist gives nested lists of plain Python values, so a two-dimensional array comes back
    // through the list test below as a table. An array without dimensions gives a bare scalar,
    // which the tests above take.
    if (py::isinstance<py::array>(o)) return ToVariant(o.attr("tolist")());
    if (py::isinstance<py::list>(o) || py::isinstance<py::tuple>(o))
        return Variant(ListToArray(py::reinterpret_borrow<py::sequence>(o)));
    // Takes number-like objects that are not Python floats or ints, such as NumPy's float32 and
    // int64 scalars, and makes them Double.
    if (py::hasattr(o, "__float__")) return Variant(o.cast<double>());
    throw py::type_error("a value of type " + std::string(py::str(o.get_type().attr("__name__"))) +
                         " cannot be given to the control");
}

py::object FromVariant(const Variant& v);

// Lists have no lower bound, so the array's bounds are lost here: an array with bounds 1 to 3
// becomes a list indexed 0 to 2. An array with no dimensions, or more than two, becomes None.
py::object ArrayToList(const VariantArray& a) {
    if (a.Dims() == 1) {
        py::list out;
        for (int32_t i = a.LBound(); i <= a.UBound(); ++i) out.append(FromVariant(a.at(i)));
        return out;
    }
    if (a.Dims() == 2) {
        py::list out;
        const Bound r = a.Bounds()[0], c = a.Bounds()[1];
        for (int32_t i = r.lower; i <= r.upper; ++i) {
            py::list row;
            for (int32_t j = c.lower; j <= c.upper; ++j) row.append(FromVariant(a.at(i, j)));
            out.append(row);
        }
        return out;
    }
    return py::none();
}

// The way back from ToVariant, though not an exact mirror: tuples and NumPy arrays that went in as
// arrays come out as lists. It can raise a RuntimeError from the array access, so its callers run
// it inside Guarded.
py::object FromVariant(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty: return py::none();
        case VarType::Boolean: return py::bool_(v.AsBoolean());
        case VarType::Integer:
        case VarType::Long: return py::int_(CLng(v));
        case VarType::Single:
        case VarType::Double: return py::float_(CDbl(v));
        case VarType::String: return py::str(v.AsString());
        case VarType::Array: return ArrayToList(v.Array());
        case VarType::SingleArray: {
            py::list out;
            const SingleArray& s = v.Singles();
            // The one-index access raises error 9 unless the array has exactly one dimension.
            // Widening to Python's float keeps the Single's exact value, so 0.1f shows as
            // 0.10000000149011612.
            for (int32_t i = s.LBound(); i <= s.UBound(); ++i) out.append(py::float_(s.at(i)));
            return out;
        }
        case VarType::Object: {
            const platform::FontRef f = v.Font();
            // A Font value can hold a null reference, which must be caught before its fields are
            // read.
            if (!f) return py::none();
            py::dict d;
            d["Name"] = f->Name;
            d["Size"] = f->Size;
            d["Bold"] = f->Bold;
            d["Italic"] = f->Italic;
            d["Underline"] = f->Underline;
            d["Strikethrough"] = f->Strikethrough;
            return d;
        }
        default: return py::none();
    }
}

// ---- the control's errors as the Python exception class of the package ----

[[noreturn]] void RaiseControlError(const RuntimeError& e) {
    // The class is looked up when an error is raised, so loading this module does not need the
    // package's errors module. If the import itself fails, that Python error is what the caller
    // sees.
    py::object cls = py::module_::import("duzezevivadiroduv.errors").attr("ControlError");
    py::object exc = cls(e.Number(), e.Source(), e.Description());
    // Python's error indicator has to be set before the throw, because error_already_set takes the
    // pending exception from it.
    PyErr_SetObject(cls.ptr(), exc.ptr());
    throw py::error_already_set();
}

// Runs f and hands back its result, turning a RuntimeError of this library into ControlError.
// Other exceptions pass through untouched, including Python errors thrown by an event handler that
// f set off.
template <class F>
auto Guarded(F&& f) {
    try {
        return f();
    } catch (const RuntimeError& e) {
        RaiseControlError(e);
    }
}

// ---- events ----

class PythonEvents : public GraphControlEvents {
public:
    // Keyed by the spelling in the event table. Fire looks names up exactly, so the literals in
    // the overrides below have to match that spelling.
    std::map<std::string, std::vector<py::function>> handlers;

    void Click() override { Fire("Click", py::make_tuple()); }
    void DblClick() override { Fire("DblClick", py::make_tuple()); }
    // The tuple holds copies of the arguments, so nothing a Python handler does with them changes
    // the control's k and s. The same goes for the other events with reference parameters.
    void KeyDown(int16_t& k, int16_t& s) override { Fire("KeyDown", py::make_tuple(k, s)); }
    void KeyPress(int16_t& k) override { Fire("KeyPress", py::make_tuple(k)); }
    void KeyUp(int16_t& k, int16_t& s) override { Fire("KeyUp", py::make_tuple(k, s)); }
    void MouseDown(int16_t& b, int16_t& s, float& x, float& y) override { Fire("MouseDown", py::make_tuple(b, s, x, y)); }
    void MouseMove(int16_t& b, int16_t& s, float& x, float& y, int32_t& r, float& xp, float& yp) override {
        Fire("MouseMove", py::make_tuple(b, s, x, y, r, xp, yp));
    }
    void MouseUp(int16_t& b, int16_t& s, float& x, float& y) override { Fire("MouseUp", py::make_tuple(b, s, x, y)); }
    void PointSelected(int32_t& g, int32_t& s, int32_t& p) override { Fire("PointSelected", py::make_tuple(g, s, p)); }
    void PolygonSelected(int32_t& i, float& x, float& y) override { Fire("PolygonSelected", py::make_tuple(i, x, y)); }
    void ZoomChanged() override { Fire("ZoomChanged", py::make_tuple()); }
    void PointHovered(int32_t& g, int32_t& s, int32_t& p, float& x, float& y) override {
        Fire("PointHovered", py::make_tuple(g, s, p, x, y));
    }

private:
    // Calls the handlers in the order they were added and ignores what they return. An exception
    // from one leaves the loop, so the later ones are not called.
    void Fire(const char* name, const py::tuple& args) {
        auto it = handlers.find(name);
        if (it == handlers.end()) return;
        for (const py::function& f : it->second) f(*args);
    }
};

void EnsureQt() {
    // Charts are drawn offscreen; windows are graphctl view's.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt picks its platform plugin when the application object is created, so the variable has to
    // be set before this call. A value already in the environment is kept.
    qt::EnsureApplication();
}

class Chart {
public:
    // The steps depend on one another: Qt must be running before the site is built, and the
    // control is built on the site. The site's size is 15 units to a pixel, so 800 by 600 becomes
    // 12000 by 9000.
    Chart(int width, int height) {
        if (width < 16 || height < 16 || width > 32767 || height > 32767)
            throw py::value_error("a chart is 16 to 32767 pixels a side");
        EnsureQt();
        site_ = std::make_unique<qt::QtControlSite>(nullptr, width * 15.0f, height * 15.0f);
        site_->setPromptResponder(&prompts_);
        control_ = std::make_unique<ControlCore>(*site_);
        control_->SetEventSink(&events_);
    }
    // events_ is declared after control_ and so is destroyed before it. Detaching the sink first
    // keeps the control from calling a dead object while it is torn down.
    ~Chart() {
        if (control_) control_->SetEventSink(nullptr);
    }

    // A member by name: a property's value, or a callable for a method (or
    // for an indexed property, which takes its indices).
    py::object Get(const std::string& name) {
        const MemberInfo* get = FindMember(name, MemberKind::Get);
        // A property without parameters is read at once, so errors from reading it surface here
        // and not at a later call.
        if (get && get->params.empty()) return Guarded([&] { return Call(name, MemberKind::Get, {}); });
        if (get || FindMember(name, MemberKind::Method))
            return py::cpp_function([this, name](py::args args) { return CallMember(name, args); });
        throw py::attribute_error("the chart has no member named '" + name + "'");
    }

    // Let is preferred when the member has both kinds. A dict is read as a font for a Set member
    // alone; for a Let member it goes to ToVariant, which refuses it with a TypeError.
    void Set(const std::string& name, const py::object& value) {
        const MemberKind kind = FindMember(name, MemberKind::Let) ? MemberKind::Let : MemberKind::Set;
        if (!FindMember(name, kind)) throw py::attribute_error("the chart has no settable member named '" + name + "'");
        Variant v = kind == MemberKind::Set && py::isinstance<py::dict>(value) ? FontFrom(value) : ToVariant(value);
        Guarded([&] {
            DispatchArgs none;
            Invoke(*control_, name, kind, none, v);
            return 0;
        });
    }

    // Returns the bare value when the member wrote to none of its arguments. Otherwise it returns
    // a tuple of the value followed by all the arguments in order, written or not: a call with two
    // arguments, one of them written, gives three items.
    py::object CallMember(const std::string& name, const py::args& args) {
        return Guarded([&] {
            DispatchArgs a;
            for (const py::handle& h : args) a.emplace_back(ToVariant(h));
            const MemberKind kind = FindMember(name, MemberKind::Method) ? MemberKind::Method : MemberKind::Get;
            InvokeOutcome out = Invoke(*control_, name, kind, a);
            bool any = false;
            for (bool w : out.written) any |= w;
            if (!any) return FromVariant(out.value);
            // By-reference arguments the member wrote come back after the value.
            py::list result;
            result.append(FromVariant(out.value));
            for (size_t i = 0; i < a.size(); ++i) result.append(a[i] ? FromVariant(*a[i]) : py::none());
            return py::object(py::tuple(result));
        });
    }

    // args is this function's own copy, so anything the member writes to its arguments is dropped.
    // Get uses it for properties that take none.
    py::object Call(const std::string& name, MemberKind kind, DispatchArgs args) {
        return FromVariant(Invoke(*control_, name, kind, args).value);
    }

    void On(const std::string& event, const py::function& f) {
        bool known = false;
        for (const EventInfo& e : Events()) known |= SameMemberName(e.name, event);
        if (!known) throw py::value_error("the chart has no event named '" + event + "'");
        // The handler is stored under the table's own spelling, not the caller's, so that Fire
        // finds it.
        for (const EventInfo& e : Events())
            if (SameMemberName(e.name, event)) events_.handlers[e.name].push_back(f);
    }

    // Series as (tag, values) rows, the arrays viewed where they are: float64
    // and contiguous, as the Python layer hands them over.
    void RegisterRows(const std::vector<std::pair<double, py::array_t<double, py::array::c_style>>>& rows) {
        std::vector<DataRow> typed;
        typed.reserve(rows.size());
        for (const auto& [tag, values] : rows) {
            // size() counts the elements of all dimensions, so without this test a 3 by 4 array
            // would pass as one row of 12 values. The rows are checked before the control is
            // touched, so a bad one leaves its data as it was.
            if (values.ndim() != 1) throw py::value_error("every row is one-dimensional");
            typed.emplace_back(tag, values.data(), static_cast<size_t>(values.size()));
        }
        Guarded([&] {
            control_->RegisterData(typed);
            return 0;
        });
    }

    void Refresh() { control_->Refresh(); }
    bool Drawn() const { return control_->ovl.ChartDrawn; }

    py::bytes ToPng() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Image().save(&buffer, "PNG");
        // The length is given because PNG data contains zero bytes, which would end a plain C
        // string early. The bytes object takes its own copy.
        return py::bytes(bytes.constData(), static_cast<size_t>(bytes.size()));
    }

    void SavePng(const std::string& path) {
        QSaveFile f(QString::fromStdString(path));
        // QSaveFile writes to a temporary file and replaces the target at commit. The tests stop
        // at the first failure, so a picture that did not save is never committed and an existing
        // file stays as it was.
        if (!f.open(QIODevice::WriteOnly) || !Image().save(&f, "PNG") || !f.commit())
            throw py::value_error("cannot write '" + path + "': " + f.errorString().toStdString());
    }

    void SaveEmf(const std::string& path) {
        // The menu command takes no arguments, so the path is left in prompts_, the site's prompt
        // responder, before the command runs.
        prompts_.path = path;
        RunOutput([this] { control_->mnuEMF_Click(); }, "EMF Export complete", path);
    }

    // A file that cannot be written is a ValueError, as for the other
    // pictures; a drawing that fails is the control's error.
    void SaveSvg(const std::string& path) {
        // Guarded would turn this error number into a ControlError too, so the two cases are
        // separated here by hand.
        try {
            control_->ExportSvg(path);
        } catch (const RuntimeError& e) {
            if (e.Number() == kPathFileAccessError) throw py::value_error(e.Description());
            RaiseControlError(e);
        }
    }

    void SavePdf(const std::string& path, bool landscape) {
        // The printer's target and the orientation must both be in place before the menu command
        // starts.
        site_->setPrinterPdf(path, 11906, 16838, 600);
        prompts_.landscape = landscape;
        RunOutput([this] { control_->mnuPrint_Click(); }, "Printing Finished", path);
    }

    // The user's mouse on the drawing surface, twips.
    void Mouse(const std::string& event, int button, int shift, float x, float y) {
        Guarded([&] {
            site_->userMouse(platform::SurfaceId::Picture_graph, event, static_cast<int16_t>(button),
                             static_cast<int16_t>(shift), x, y);
            return 0;
        });
    }

    // Drawing units of a data point, with the geometry of the last drawing.
    std::pair<double, double> DataToTwips(double x, double y) {
        // TransformedView[1] lands on PlotRect[1], and x grows to the right from there.
        // TransformedView[3] lands on PlotRect[4], and y is subtracted because drawing units grow
        // downwards. With PlotRect[4] at 8000, a view start of 0 and a scale of 100, a transformed
        // y of 20 gives 6000. The axis transform comes first, since the scales apply to
        // transformed values.
        const auto& g = control_->geo;
        const double tx = control_->AxisTransformX(x), ty = control_->AxisTransformY(y);
        return {g.PlotRect[1] + (tx - g.TransformedView[1]) * g.XAxisScale,
                g.PlotRect[4] - (ty - g.TransformedView[3]) * g.YAxisScale};
    }

    py::object Inspect(const std::string& field) {
        return Guarded([&] { return FromVariant(control_->InspectField(field)); });
    }

private:
    const QImage& Image() { return site_->pictureBox(platform::PictureId::Picture_graph).image(); }

    // Keys missing from the dict keep the defaults of a new FontObject, not the values of the font
    // the control has now.
    static Variant FontFrom(const py::object& d) {
        platform::FontObject f;
        py::dict attrs = d;
        if (attrs.contains("Name")) f.Name = attrs["Name"].cast<std::string>();
        if (attrs.contains("Size")) f.Size = attrs["Size"].cast<float>();
        if (attrs.contains("Bold")) f.Bold = attrs["Bold"].cast<bool>();
        if (attrs.contains("Italic")) f.Italic = attrs["Italic"].cast<bool>();
        return Variant(platform::MakeFont(f));
    }

    // Ran reports failure by returning false and filling why, which becomes the text of a
    // ValueError.
    void RunOutput(const std::function<void()>& command, const std::string& success, const std::string& path) {
        std::string why;
        if (!prompts_.Ran(command, success, why)) throw py::value_error("cannot write '" + path + "': " + why);
    }

    // Members are destroyed in reverse order, so control_ goes before the site_ it was built on.
    // Keep site_ declared first.
    std::unique_ptr<qt::QtControlSite> site_;
    std::unique_ptr<ControlCore> control_;
    PythonEvents events_;
    qt::OutputPrompts prompts_;
};

}  // namespace

PYBIND11_MODULE(_core, m) {
    m.doc() = "The DuzezEvivaDiroduv chart control: its members by name, offscreen.";
    py::class_<Chart>(m, "Control")
        .def(py::init<int, int>(), py::arg("width") = 800, py::arg("height") = 600)
        .def("get", &Chart::Get)
        .def("set", &Chart::Set)
        .def("call", &Chart::CallMember)
        .def("on", &Chart::On, "Calls f with the event's arguments each time the control raises it")
        .def("register_rows", &Chart::RegisterRows)
        .def("refresh", &Chart::Refresh)
        .def("drawn", &Chart::Drawn)
        .def("to_png", &Chart::ToPng)
        .def("save_png", &Chart::SavePng)
        .def("save_emf", &Chart::SaveEmf)
        .def("save_svg", &Chart::SaveSvg)
        .def("save_pdf", &Chart::SavePdf, py::arg("path"), py::arg("landscape") = false)
        .def("mouse", &Chart::Mouse)
        .def("data_to_twips", &Chart::DataToTwips)
        .def("inspect", &Chart::Inspect);
    py::list members;
    // A property can have several entries in the table, such as one for Get and one for Let, so a
    // name is added only the first time it appears. The list keeps the table's order.
    for (const MemberInfo& info : Members())
        if (!members.contains(info.name)) members.append(info.name);
    m.attr("MEMBERS") = members;
    py::list events;
    for (const EventInfo& e : Events()) events.append(e.name);
    m.attr("EVENTS") = events;
}
