// Any bytes as the MVA transfer file, read and checked without a database.
// Nothing may crash or do anything undefined; every line that is not blank,
// or holds a NUL, is accounted for once (a row or a named error, by its number, in file
// order); every row has its record type's fields within their kinds, the
// fields that cannot be NULL filled, and a line of its parent's type before
// it; and the same lines ended by LF alone read the same.
#include "LinhasDosBytes.h"
#include "registers/ArquivoTransfereMva.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QByteArray>
#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Per record type "0001" ... "0007": its fields after the two keys, the
// type of its parent (-1 for the vigency) and which fields are required.
constexpr int kCampos[TransfereMva::NumeroTipos] = {3, 2, 2, 3, 3, 3, 3};
constexpr int kPai[TransfereMva::NumeroTipos] = {-1, 0, 1, 2, 3, 3, 3};

// A line of spaces and tabs holds no record; any other byte is read.
bool Branca(const QByteArray& linha) {
    for (char c : linha)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// The lines that are not blank or hold a NUL: their numbers and their first fields.
std::vector<std::pair<int, QByteArray>> Preenchidas(const QByteArray& b) {
    std::vector<std::pair<int, QByteArray>> r;
    int numero = 0;
    for (const QByteArray& lida : LinhasDosBytes(b)) {
        ++numero;
        const QByteArray linha = SemMarcaNaLinhaUtf8(lida);
        // A NUL byte makes a line worth naming, even among blanks.
        // The first field is the whole line when it has no "|".
        const qsizetype barra = linha.indexOf('|');
        if (!Branca(linha) || linha.contains('\0')) r.emplace_back(numero, barra < 0 ? linha : linha.left(barra));
    }
    return r;
}

// Whether a first field names the record type, blanks around it aside, in
// either encoding a line is read in.
bool DoTipo(const QByteArray& campo, int tipo) {
    const QString codigo = QStringLiteral("000") + QChar(u'1' + tipo);
    return QString::fromUtf8(campo).trimmed() == codigo || text::Cp1252::decode(campo).trimmed() == codigo;
}

template <typename T>
bool E(const fb::Value& v) {
    return std::holds_alternative<T>(v.storage());
}

void Confere(const QByteArray& bytes) {
    const TransfereMva::Leitura r = TransfereMva::Le(bytes);
    // A text in UTF-16 is named at its first line and not read further.
    if (!text::AvisoUtf16DaLinha(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 64))).isEmpty()) {
        if (!r.linhas.empty() || r.erros.size() > 1 || (r.erros.size() == 1 && !r.erros[0].startsWith("linha 1: ")))
            std::abort();
        return;
    }
    static const QRegularExpression numerada(QStringLiteral("^linha (\\d+): "));
    std::vector<int> numeros;
    size_t i = 0;
    std::array<int, TransfereMva::NumeroTipos> primeira{};
    for (const QString& e : r.erros) {
        const QRegularExpressionMatch m = numerada.match(e);
        if (!m.hasMatch()) std::abort();
        const int n = m.captured(1).toInt();
        // Rows and errors merged in line order.
        while (i < r.linhas.size() && r.linhas[i].numero < n) numeros.push_back(r.linhas[i++].numero);
        numeros.push_back(n);
    }
    while (i < r.linhas.size()) numeros.push_back(r.linhas[i++].numero);
    // A last line without its end that cannot be told whole is neither: it
    // is left out and named among the notes, after every other line.
    for (const QString& a : r.avisos)
        if (a.contains(QStringLiteral("a linha ficou de fora"))) {
            const QRegularExpressionMatch m = numerada.match(a);
            if (!m.hasMatch() || (!numeros.empty() && numeros.back() >= m.captured(1).toInt())) std::abort();
            numeros.push_back(m.captured(1).toInt());
        }
    const std::vector<std::pair<int, QByteArray>> preenchidas = Preenchidas(bytes);
    if (numeros.size() != preenchidas.size()) std::abort();
    for (size_t k = 0; k < numeros.size(); ++k)
        if (numeros[k] != preenchidas[k].first) std::abort();
    // The first line of each record type in the file, taken or not.
    std::array<int, TransfereMva::NumeroTipos> noArquivo{};
    const std::map<int, QByteArray> primeiroCampo(preenchidas.begin(), preenchidas.end());
    for (const auto& [n, tipo] : preenchidas)
        for (int t = 0; t < TransfereMva::NumeroTipos; ++t)
            if (noArquivo[size_t(t)] == 0 && DoTipo(tipo, t)) noArquivo[size_t(t)] = n;

    for (const TransfereMva::Linha& l : r.linhas) {
        if (l.tipo < 0 || l.tipo >= TransfereMva::NumeroTipos) std::abort();
        const std::vector<fb::Value> v = r.Valores(l);
        if (int(v.size()) != kCampos[l.tipo]) std::abort();
        // The record type is the line's first field.
        if (!DoTipo(primeiroCampo.at(l.numero), l.tipo)) std::abort();
        if (primeira[size_t(l.tipo)] == 0) primeira[size_t(l.tipo)] = l.numero;
        // A line of its parent's type comes before it; in a file without
        // errors that line was taken too (a refused parent is named once,
        // its children are not named again).
        const int pai = kPai[l.tipo];
        if (pai >= 0 && (noArquivo[size_t(pai)] == 0 || noArquivo[size_t(pai)] >= l.numero)) std::abort();
        if (pai >= 0 && r.ok() && (primeira[size_t(pai)] == 0 || primeira[size_t(pai)] >= l.numero)) std::abort();
        for (const fb::Value& x : v)
            if (!x.isNull() && !E<QString>(x) && !E<QDate>(x) && !E<fb::Decimal>(x) && !E<int64_t>(x)) std::abort();
        switch (l.tipo) {
        case 0:
            for (int c = 0; c < 2; ++c)
                if (!v[size_t(c)].isNull() && !(E<QDate>(v[size_t(c)]) && v[size_t(c)].toDate().isValid()))
                    std::abort();
            if (!v[2].isNull() && !E<QString>(v[2])) std::abort();
            break;
        case 4:
            // The description and the margin are required.
            if (!E<QString>(v[0]) || !E<fb::Decimal>(v[2])) std::abort();
            break;
        case 5:
        case 6:
            // NCM or CEST required, at most 20 characters; CONTROLE whole.
            if (!E<QString>(v[0]) || v[0].toString().size() > 20) std::abort();
            if (!v[2].isNull()) {
                if (!E<int64_t>(v[2])) std::abort();
                const int64_t n = v[2].toInt64();
                if (n < INT32_MIN || n > INT32_MAX) std::abort();
            }
            break;
        default:
            for (const fb::Value& x : v)
                if (!x.isNull() && !E<QString>(x)) std::abort();
        }
    }

    // CR LF, CR and LF end lines alike: the same lines ended by LF read the same.
    if (bytes.contains('\r')) {
        QByteArray lf = LinhasDosBytes(bytes).join('\n');
        if (bytes.endsWith('\r') || bytes.endsWith('\n')) lf += '\n';
        if (bytes.startsWith("\xEF\xBB\xBF")) lf.prepend("\xEF\xBB\xBF");
        // Unless the bytes ended by LF read as a text in UTF-16 (a NUL beside
        // each first character).
        if (!text::AvisoUtf16DaLinha(QByteArrayView(lf).first(std::min<qsizetype>(lf.size(), 64))).isEmpty()) return;
        const TransfereMva::Leitura s = TransfereMva::Le(lf);
        if (s.erros != r.erros || s.linhas.size() != r.linhas.size()) std::abort();
        for (size_t k = 0; k < s.linhas.size(); ++k)
            if (s.linhas[k].numero != r.linhas[k].numero || s.linhas[k].tipo != r.linhas[k].tipo) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Confere(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
