/*
 * Turns shader text into passes, each with a vertex and a fragment source, a render state and the
 * keywords it tests. Decode hands the file to a ShaderParser, which offers each line to the
 * shader, pass and text directives in turn and keeps what none of them takes as source. Pass()
 * picks the target: the shared draft until the first pass begins, and the newest pass from then
 * on. Includes run through the same Parse, so they may hold directives too. Finish has to come
 * last, as it supplies a pass for a file that names none.
 */
#include "engine/render/materials/shader.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/io/resources.h"
#include "engine/render/materials/texture.h"

namespace Engine {
namespace {

using Words = std::vector<std::string_view>;

// The words are views into the text, which must outlive them. A run of separators gives no empty
// words, so "#cull   off" split at spaces is just "#cull" and "off".
Words Split(std::string_view text, bool (*belongs)(unsigned char)) {
    Words words;
    for (auto start = text.begin(); (start = std::find_if(start, text.end(), belongs)) != text.end();) {
        const auto end = std::find_if_not(start, text.end(), belongs);
        words.emplace_back(start, end);
        start = end;
    }
    return words;
}

std::string_view Word(const Words& words, std::size_t index) {
    if (index >= words.size()) {
        throw std::runtime_error(fmt::format("{} lacks an argument", words.front()));
    }
    return words[index];
}

template <class T>
T Number(std::string_view word) {
    T value{};
    // The number has to fill the whole word: read as an int, "12px" stops after the 2 and is
    // refused.
    if (std::from_chars(word.data(), word.data() + word.size(), value).ptr != word.data() + word.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

// The names stand in the order of the values of `T`.
template <class T>
T Choice(std::string_view word, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not one of the choices", word));
    }
    // Among the names for #blend, "additive" stands at place 3, which is Blend::Additive. A new
    // value in such an enum needs its name at the same place.
    return static_cast<T>(found - names.begin());
}

// Numbers that are left out keep their defaults: with defaults of 0, 0, 0, 1 the words "1 0.5"
// read as 1, 0.5, 0, 1. Words after the fourth number are not looked at.
Vector4 ReadNumbers(const Words& words, std::size_t first, Vector4 defaults) {
    auto numbers = std::bit_cast<std::array<float, 4>>(defaults);
    for (std::size_t i = 0; i < numbers.size() && first + i < words.size(); ++i) {
        numbers[i] = Number<float>(words[first + i]);
    }
    return std::bit_cast<Vector4>(numbers);
}

// Shared text comes before the first pass, and every pass starts as a copy of it.
class ShaderParser {
public:
    explicit ShaderParser(Shader& shader) : shader(shader) {}

    void Parse(std::string_view text) {
        for (const std::string_view line : Split(text, [](unsigned char c) { return c != '\n'; })) {
            const Words words = Split(line, [](unsigned char c) { return std::isspace(c) == 0; });
            // The readers run in this order and stop at the first that takes the line. A
            // preprocessor line such as #ifdef is taken by none, so it is searched for keywords
            // and then kept as source.
            if (!words.empty() && !ReadShaderDirective(words) && !ReadPassDirective(words) &&
                !ReadTextDirective(words)) {
                NoteKeywords(words.front(), line);
                Append(line, stage);
            }
        }
    }

    void Finish() {
        if (shader.passes.empty()) {
            BeginPass(kForwardPass);
        }
    }

private:
    enum class Stage { Both, Vertex, Fragment };
    enum class PropertyType { Float, Vector, Color, Matrix, Texture };

    struct Draft {
        ShaderPass pass;
        std::vector<std::string> included;
    };

    // Adding a pass can move the others in memory, so a reference from here must not be held
    // across BeginPass.
    ShaderPass& Pass() { return shader.passes.empty() ? shared.pass : shader.passes.back(); }

    bool ReadShaderDirective(const Words& words) {
        if (words[0] == "#property") {
            ReadProperty(words);
        } else if (words[0] == "#queue") {
            shader.queue = Number<int>(Word(words, 1));
        } else if (words[0] == "#tag") {
            shader.tags[std::string(Word(words, 1))] = Word(words, 2);
        } else if (words[0] == "#batchable") {
            shader.batchable = true;
        } else if (words[0] == "#reads_scene") {
            shader.readsScene = true;
        } else if (words[0] == "#pass") {
            BeginPass(Word(words, 1));
        } else {
            return false;
        }
        return true;
    }

    bool ReadPassDirective(const Words& words) {
        RenderState& state = Pass().state;
        const auto isOn = [&] { return Choice<bool>(Word(words, 1), {"off", "on"}); };
        if (words[0] == "#blend") {
            state.blend =
                Choice<RenderState::Blend>(Word(words, 1), {"off", "alpha", "premultiplied", "additive", "multiply"});
            // Choosing a blend also sets depth writing, so #depth_write has to come after #blend
            // to have a say: "#blend alpha" and then "#depth_write on" writes depth, while the
            // other order does not.
            state.depthWrite = state.blend == RenderState::Blend::Off;
        } else if (words[0] == "#cull") {
            state.cull = Choice<RenderState::Cull>(Word(words, 1), {"back", "front", "off"});
        } else if (words[0] == "#stencil") {
            state.stencil = Choice<RenderState::Stencil>(Word(words, 1), {"off", "mark", "unmarked"});
        } else if (words[0] == "#depth_test") {
            state.depthTest = isOn();
        } else if (words[0] == "#depth_write") {
            state.depthWrite = isOn();
        } else if (words[0] == "#color_write") {
            state.colorWrite = isOn();
        } else if (words[0] == "#welded") {
            Pass().welded = true;
        } else {
            return false;
        }
        return true;
    }

    bool ReadTextDirective(const Words& words) {
        if (words[0] == "#include") {
            const std::string_view quoted = Word(words, 1);
            Include(std::string(quoted.substr(1, quoted.size() - 2)));
        } else if (words[0] == "#both" || words[0] == "#vertex" || words[0] == "#fragment") {
            stage = Choice<Stage>(words[0], {"#both", "#vertex", "#fragment"});
        } else {
            return false;
        }
        return true;
    }

    // Declaring a property again only changes its default, so a shader can override one that it includes.
    void ReadProperty(const Words& words) {
        constexpr std::array kGlslTypes{"float", "vec4", "vec4", "mat4", "sampler2D"};
        const auto type = Choice<PropertyType>(Word(words, 1), {"float", "vector", "color", "matrix", "texture"});
        const PropertyName name = Word(words, 2);
        // The guard keeps a second declaration from defining the uniform twice in one source; for
        // _BaseColor the macro is DECLARED_BaseColor. The text goes to both stages, whichever one
        // is current.
        Append(fmt::format("#ifndef DECLARED{0}\n#define DECLARED{0}\nuniform {1} {0};\n#endif", name.Text(),
                           kGlslTypes.at(static_cast<std::size_t>(type))),
               Stage::Both);
        if (type == PropertyType::Color) {
            shader.defaults.SetColor(name, std::bit_cast<Color>(ReadNumbers(words, 3, {0, 0, 0, 1})));
        } else if (type == PropertyType::Matrix) {
            shader.defaults.SetMatrix(name, {});
        } else if (type == PropertyType::Texture) {
            shader.defaults.SetTexture(name, words.size() > 3 ? Resources::Load<Texture>(words[3]) : nullptr);
        } else {
            shader.defaults.SetVector(name, ReadNumbers(words, 3, {}));
        }
    }

    void BeginPass(std::string_view tag) {
        // The copy brings the draft's state, keywords and sources. It must be added before the
        // lines below, since Pass() would otherwise still give the draft or the previous pass.
        shader.passes.push_back(shared.pass);
        Pass().tag = tag;
        Pass().label = fmt::format("{}.shader, pass {}", shader.name, tag);
        // The copied sources already contain the shared includes, so the pass starts with them
        // marked as known and does not take them in twice.
        included = shared.included;
        stage = Stage::Both;
    }

    void Include(const std::string& path) {
        std::vector<std::string>& known = shader.passes.empty() ? shared.included : included;
        if (std::ranges::count(known, path) > 0) {
            return;
        }
        // The path is noted before its text is parsed, so that two files that include each other
        // do not recurse without end.
        known.push_back(path);
        const std::optional<std::string> text = Resources::ReadFile(path);
        if (!text) {
            throw std::runtime_error(fmt::format("the include \"{}\" is missing", path));
        }
        // An include begins in both stages even when it stands under #vertex. The surrounding
        // stage comes back afterwards, so the lines after the include go where they would have
        // gone without it.
        const Stage outer = std::exchange(stage, Stage::Both);
        Parse(*text);
        stage = outer;
    }

    void NoteKeywords(std::string_view directive, std::string_view line) {
        if (!directive.starts_with("#if") && directive != "#elif") {
            return;
        }
        // From "#if defined(_FOG) && GLOW_SET" this keeps _FOG and GLOW_SET, and passes over "if"
        // and "defined". The names are interned, so they outlive the text of an include.
        for (const PropertyName name : Split(line, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
            const bool isKeyword = name.Text().starts_with('_') || name.Text().ends_with(kSetSuffix);
            if (isKeyword && std::ranges::count(Pass().keywords, name) == 0) {
                Pass().keywords.push_back(name);
            }
        }
    }

    void Append(std::string_view line, Stage to) {
        if (to != Stage::Fragment) {
            Pass().vertexSource.append(line) += '\n';
        }
        if (to != Stage::Vertex) {
            Pass().fragmentSource.append(line) += '\n';
        }
    }

    Shader& shader;
    Draft shared;
    std::vector<std::string> included;
    Stage stage = Stage::Both;
};

}  // namespace

std::shared_ptr<Shader> Shader::Decode(const ResourceFile& file) {
    auto shader = std::make_shared<Shader>();
    // The name is set before parsing because BeginPass writes it into the label of each pass.
    shader->name = file.path;
    ShaderParser parser(*shader);
    parser.Parse(file.bytes);
    parser.Finish();
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::LoadOptional<Shader>(name);
}

// The first pass with the tag wins. The pointer leads into the list of passes, so it does not
// survive a change to that list.
const ShaderPass* Shader::FindPass(std::string_view tag) const {
    const auto found = std::ranges::find(passes, tag, &ShaderPass::tag);
    return found == passes.end() ? nullptr : &*found;
}

}  // namespace Engine
