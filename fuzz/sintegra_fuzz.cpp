// Any bytes as the lines of a SINTEGRA file: every line through every
// record class's split, the record line built back, and both forms of the
// row it would store. Failures are the records' own exceptions; nothing may
// crash, leak or do anything undefined.
#include "imports/sintegra/TSintegraReg10e11.h"
#include "imports/sintegra/TSintegraReg50.h"
#include "text/BrFormat.h"
#include "imports/sintegra/TSintegraRegOutros.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Answers No to every question and shows nothing.
class SemJanelas : public ui::Dialogs {
public:
    void Message(const QString&, const QString&, Icon) override {}
    bool Question(const QString&, const QString&) override { return false; }
    bool InputText(const QString&, const QString&, QString&) override { return false; }
    bool InputPassword(const QString&, const QString&, QString&) override { return false; }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    bool ChooseColor(const QString&, QColor&) override { return false; }
};

template <typename F>
void Tenta(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

void PassaLinha(TSintegraReg10& r, const QString& linha) {
    r.Limpa();
    Tenta([&] { r.desmontaTexto(linha); });
    r.montaTexto();
    QStringList lista;
    Tenta([&] { r.PassaParaTabela(lista, 1); });
    Tenta([&] { r.ValoresParaTabela(1); });
    Tenta([&] { r.VerificaAno(2004); });
    r.VerificaCnpj(linha.mid(2, 14));
}

void PassaLinha(TSintegraReg11& r, const QString& linha) {
    r.Limpa();
    Tenta([&] { r.desmontaTexto(linha); });
    r.montaTexto();
    r.codigo = QStringLiteral("2");
    QStringList lista;
    Tenta([&] { r.PassaParaTabela(QStringLiteral("1"), lista); });
    Tenta([&] { r.ValoresParaTabela(QStringLiteral("1")); });
}

// Record 50 in each layout: the split, the line of the fields, the members
// taken from the split values and the record text built from them (the
// form of the layout, or of the note's year), and layout 3's row.
void PassaLinha50(TSintegraReg50& r, const QString& linha) {
    r.Limpa();
    Tenta([&] { r.Desmonta(linha); });
    r.montaTexto();
    const auto valor = [&](int i) { return r.Campo(i).Valor(); };
    const auto numero = [](const QString& t) {
        double d = 0;
        return text::TryStrToFloat(t, d) ? d : 0.0;
    };
    r.cnpj = valor(1);
    r.inscricao = valor(2);
    r.dataEmissao = valor(3);
    r.uf = valor(4);
    r.modelo = valor(5);
    r.serie = valor(6);
    r.subserie = linha.mid(45, 2);
    text::TryStrToInt(valor(7), r.numero);
    r.cfop = valor(8);
    r.tipoEmitente = valor(9);
    r.vlrTotal = numero(valor(10));
    r.bc = numero(valor(11));
    r.vlrIcms = numero(valor(12));
    r.isentas = numero(valor(13));
    r.outras = numero(valor(14));
    r.aliqIcms = numero(valor(15));
    r.situacaoNota = valor(16);
    Tenta([&] { r.MontaRegistro(); });
}

void PassaLinha50(TSintegraReg50_3& r, const QString& linha) {
    PassaLinha50(static_cast<TSintegraReg50&>(r), linha);
    Tenta([&] { r.Desmonta(linha); });
    r.codigo = QStringLiteral("2");
    QStringList lista;
    Tenta([&] { r.PassaParaTabela(1, lista); });
    Tenta([&] { r.ValoresParaTabela(1); });
}

// Records 51 to 90: the split, the line built back, both forms of the row
// (linked, where the record takes a second key, to a key, to none and to a
// text that is no key).
template <typename T>
void PassaLinhaOutros(const QString& linha) {
    T r;
    r.Limpa();
    Tenta([&] { r.desmontaTexto(linha); });
    r.montaTexto();
    r.codigo = QStringLiteral("2");
    QStringList lista;
    if constexpr (std::is_same_v<T, TSintegraReg54> || std::is_same_v<T, TSintegraReg60A>) {
        for (const QString& chave : {QStringLiteral("3"), QString(), linha.left(4)}) {
            Tenta([&] { r.PassaParaTabela(1, chave, lista); });
            Tenta([&] { r.ValoresParaTabela(1, chave); });
        }
    } else {
        Tenta([&] { r.PassaParaTabela(1, lista); });
        Tenta([&] { r.ValoresParaTabela(1); });
    }
}

void PassaLinhaOutros(const QString& linha) {
    PassaLinhaOutros<TSintegraReg51>(linha);
    PassaLinhaOutros<TSintegraReg53>(linha);
    PassaLinhaOutros<TSintegraReg54>(linha);
    PassaLinhaOutros<TSintegraReg60M>(linha);
    PassaLinhaOutros<TSintegraReg60A>(linha);
    PassaLinhaOutros<TSintegraReg60R>(linha);
    PassaLinhaOutros<TSintegraReg74>(linha);
    PassaLinhaOutros<TSintegraReg75>(linha);
    PassaLinhaOutros<TSintegraReg90>(linha);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SemJanelas semJanelas;
    static ui::DialogsScope escopo(semJanelas);
    // The file's bytes in the Windows code page, as the import reads them.
    const QString texto = text::Cp1252::decode(reinterpret_cast<const char*>(data), qsizetype(size));
    TSintegraReg10 r10;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        PassaLinha(r10, linha);
        TSintegraReg11 r11;
        PassaLinha(r11, linha);
        TSintegraReg50_1 r50_1;
        PassaLinha50(r50_1, linha);
        TSintegraReg50_2 r50_2;
        PassaLinha50(r50_2, linha);
        TSintegraReg50_3 r50_3;
        PassaLinha50(r50_3, linha);
        PassaLinhaOutros(linha);
    }
    return 0;
}
