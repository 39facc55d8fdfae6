// Record lines of records 10 and 11: the split of real files' first lines
// and the line built back from the values, the length checks, the values
// taken from a grid, and the checks of a file against the audit.
#include <gtest/gtest.h>

#include <QFile>
#include <QTableWidget>

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "imports/sintegra/TSintegraReg10e11.h"
#include "text/BrFormat.h"
#include "ui/ScriptedDialogs.h"

namespace {

template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

// The first two lines of a SINTEGRA file of the corpus (read only).
QStringList DuasLinhas(const QString& arquivo) {
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return linhas.mid(0, 2);
}

// A line of 126 characters from its pieces.
const QString Linha03 = QStringLiteral(
    "1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      "
    "PE81362110582011110720111108331");

// A record of two fields that do not add up to 126.
class RegistroCurto : public TBaseSintegraReg {
public:
    RegistroCurto() { DefineCampos(); }
    void DefineCampos() override {
        AdicionaCampoTexto(QStringLiteral("tipo"), 2);
        AdicionaCampoNumerico(QStringLiteral("valor"), 123, 2);
    }
    void PreencheDoDataSet(const fb::Query&) override {}
};

}  // namespace

TEST(SintegraLines, LinesOfAnotherLengthFailWithTheLengthText) {
    TSintegraReg10 r;
    r.desmontaTexto(Linha03);
    for (const QString& linha : {Linha03.left(125), Linha03 + QLatin1Char(' ')}) {
        EXPECT_EQ(Falha([&] { r.desmontaTexto(linha); }),
                  "no desmontaTexto da classe base:\nproblema no registro " + linha + "\ntamanho do registro (" +
                      QString::number(linha.size()) + ") diferente do tamanho esperado (126)");
        // No value changed.
        EXPECT_EQ(r.Campo(3).Valor(), "CELESTE DISTRIBUIDORA DE ALIMENTOS");
    }
}

TEST(SintegraLines, TheFirstTwoLinesOfRealFilesSplitAndComeBackButForBlankNumbers) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    struct Troca {
        int posicao;  // 1-based
        const char* texto;
    };
    const struct {
        const char* arquivo;
        const char* falha10;  // start of the failure of line 1 as record 10; null when it splits
        std::vector<Troca> trocas10;
        const char* falha11;
        std::vector<Troca> trocas11;
    } casos[] = {
        // The fax "413512863 " has a blank behind its digits.
        {"01_SINTEGRA.TXT", nullptr, {{98, "0413512863"}}, nullptr, {}},
        // Record 10 is 127 characters; record 11 is blank, but for its type and phone.
        {"02_sef.txt", "no desmontaTexto da classe base:", {}, nullptr, {{37, "00000"}, {79, "00000000"}}},
        {"03_sintegra.txt", nullptr, {}, nullptr, {}},
        {"04_sintegra.txt", nullptr, {}, nullptr, {}},
        // Blank fax and blank nature and purpose codes; the second line is a record 50.
        {"05_CFOP_DE_TRANSPORTE_com_erro.txt", nullptr, {{98, "0000000000"}, {125, "00"}},
         "registro 11, posição 37: valor numérico inválido '15SP5' no campo numero", {}},
        // Blank fax; record 11 blank after its type.
        {"06_SINTEGRA_EXEMPLO_SINTETICO.TXT", nullptr, {{98, "0000000000"}}, nullptr,
         {{37, "00000"}, {79, "00000000"}, {115, "000000000000"}}},
    };
    ui::ScriptedDialogs dialogos;  // a line of the right length asks nothing
    ui::DialogsScope escopo(dialogos);
    for (const auto& c : casos) {
        const QStringList linhas = DuasLinhas(QString::fromLatin1(c.arquivo));
        ASSERT_EQ(linhas.size(), 2) << c.arquivo;
        const auto confere = [&](TBaseSintegraReg& r, const QString& linha, const char* falha,
                                 const std::vector<Troca>& trocas, const char* qual) {
            const QString f = Falha([&] { r.desmontaTexto(linha); });
            if (falha) {
                EXPECT_TRUE(f.startsWith(QString::fromUtf8(falha))) << c.arquivo << " " << qual << ": " << f.toStdString();
                return;
            }
            ASSERT_EQ(f, "<nothing raised>") << c.arquivo << " " << qual;
            QString esperada = linha;
            for (const Troca& t : trocas) esperada.replace(t.posicao - 1, int(qstrlen(t.texto)), QString::fromLatin1(t.texto));
            EXPECT_EQ(r.montaTexto(), esperada) << c.arquivo << " " << qual;
        };
        TSintegraReg10 r10;
        confere(r10, linhas.at(0), c.falha10, c.trocas10, "record 10");
        TSintegraReg11 r11;
        confere(r11, linhas.at(1), c.falha11, c.trocas11, "record 11");
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST(SintegraLines, TheSplitKeepsTheValuesInTheirInternalForm) {
    TSintegraReg10 r;
    r.desmontaTexto(Linha03);
    const char* esperados[] = {"10",       "70220389000166", "019466846",  "CELESTE DISTRIBUIDORA DE ALIMENTOS",
                               "SAO JOSE", "PE",             "8136211058", "07/11/2011",
                               "08/11/2011", "3",            "3",          "1"};
    ASSERT_EQ(r.QtdeCampos(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(r.Campo(i).Valor(), QString::fromLatin1(esperados[i])) << r.Campo(i).nome.toStdString();
    EXPECT_EQ(r.legenda, "legenda não atribuida");
    EXPECT_EQ(r.nomeTabela, "TIPO10");
    EXPECT_TRUE(r.VerificaTamanho());
}

TEST(SintegraLines, ALineThatCannotBeBuiltWholeIsReturnedShortAfterAsking) {
    TSintegraReg10 r;
    r.desmontaTexto(Linha03);
    r.AtribuiValorCampo(7, QString());  // no start date
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    dialogos.answerNo();
    const QString curta = Linha03.left(107) + Linha03.mid(115);
    EXPECT_EQ(r.montaTexto(), curta);
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_EQ(dialogos.questions().at(0),
              "tamanho incorreto: no registro \n" + curta + "\n encontrado 118 / previsto 126. Quer ver detalhes?");
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // Yes shows the layout with each field's start.
    dialogos.clear();
    dialogos.answerYes();
    r.montaTexto();
    ASSERT_EQ(dialogos.messages().size(), 1);
    const QString detalhes = dialogos.messages().at(0);
    EXPECT_TRUE(detalhes.startsWith("tipo(2,0)/0: 10\ncnpj(14,0)/2: 70220389000166\n")) << detalhes.toStdString();
    EXPECT_TRUE(detalhes.contains("\nDataInicial(8,0)/107: \nDataFinal(8,0)/115: 20111108\n")) << detalhes.toStdString();

    // A field that cannot be formatted is shown, and the fields after it are left out.
    dialogos.clear();
    dialogos.answerNo();
    r.AtribuiValorCampo(1, QStringLiteral("123456789012345"));
    EXPECT_EQ(r.montaTexto(), "10");
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages().at(0),
              "Erro MontaCampoN( texto ... ): tamanho do numero (123456789012345) excede 15 tamanho do campo (14) - "
              "campo cnpj, valor '123456789012345'");
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().at(0).endsWith("encontrado 2 / previsto 126. Quer ver detalhes?"));
}

TEST(SintegraLines, GridValuesNeedOneRowPerFieldBelowTheTitle) {
    TSintegraReg11 r;
    const QStringList valores{"11", "  RUA A  ", "12", "", "CENTRO", "50000000", "JOSE", "81999990000"};
    const auto grade = [&](int linhasDeValor) {
        auto g = std::make_unique<QTableWidget>(linhasDeValor + 1, 3);
        for (int i = 0; i < linhasDeValor && i < valores.size(); ++i) g->setItem(i + 1, 2, new QTableWidgetItem(valores[i]));
        return g;
    };
    r.desmontaStrings(*grade(8));
    EXPECT_EQ(r.Campo(1).Valor(), "RUA A");  // texts are trimmed
    EXPECT_EQ(r.Campo(2).Valor(), "12");     // numbers as typed
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Texts filled with blanks behind, numbers with zeros in front.
    EXPECT_EQ(r.montaTexto(), "11" + QStringLiteral("RUA A") + QString(29, ' ') + "00012" + QString(22, ' ') + "CENTRO" +
                                  QString(9, ' ') + "50000000" + "JOSE" + QString(24, ' ') + "081999990000");
    for (int linhas : {7, 9})
        EXPECT_EQ(Falha([&] { r.desmontaStrings(*grade(linhas)); }),
                  QStringLiteral("no desmontaStrings da classe base:\nproblema no registro \n\ntamanho do registro (%1) "
                                 "diferente do tamanho esperado (8)")
                      .arg(linhas + 1));

    // A date cell in year-month-day digits becomes day/month/year.
    TSintegraReg10 r10;
    QTableWidget g10(13, 3);
    g10.setItem(8, 2, new QTableWidgetItem(QStringLiteral("20040101")));
    r10.desmontaStrings(g10);
    EXPECT_EQ(r10.Campo(7).Valor(), "01/01/2004");
}

TEST(SintegraLines, FieldIndicesAndLayoutSumsAreChecked) {
    TSintegraReg10 r;
    EXPECT_EQ(Falha([&] { r.Campo(12); }), "quantidade campos maior que limite");
    EXPECT_EQ(Falha([&] { r.AtribuiValorCampo(12, QStringLiteral("x")); }),
              "class TBaseSintegraReg: Índice campo ultrapassou limite");
    EXPECT_EQ(r.SomaTamanhos(), 126);
    RegistroCurto curto;
    EXPECT_EQ(curto.SomaTamanhos(), 125);
    EXPECT_EQ(Falha([&] { curto.VerificaTamanho(); }), "tamanho de registro incorreto: \nesperado: 126\nencontrado: 125");
}

TEST(SintegraLines, AFileBelongsToTheAuditWhenItsCnpjIsTheSameNumber) {
    TSintegraReg10 r;
    r.desmontaTexto(Linha03);
    const struct {
        const char* auditado;
        bool igual;
        const char* porque;
    } casos[] = {
        {"70220389000166", true, "the same digits"},
        {" 070220389000166 ", true, "a leading zero and blanks count on neither side"},
        {"7022038900016", false, "one digit short"},
        {"70.220.389/0001-66", false, "not a number"},
        {"", false, "no CNPJ"},
    };
    for (const auto& c : casos) EXPECT_EQ(r.VerificaCnpj(QString::fromLatin1(c.auditado)), c.igual) << c.porque;
    EXPECT_TRUE(r.ConfereCnpj(QStringLiteral("70220389000166")));

    // A record CNPJ held with leading zeros is the same number.
    r.AtribuiValorCampo(1, QStringLiteral("00012808484000189"));
    EXPECT_TRUE(r.VerificaCnpj(QStringLiteral("12808484000189")));
    r.AtribuiValorCampo(1, QString());
    EXPECT_FALSE(r.VerificaCnpj(QString()));  // empty on both sides is still no match
}

TEST(SintegraLines, TheYearIsTheStartDates) {
    TSintegraReg10 r;
    r.desmontaTexto(Linha03);
    EXPECT_TRUE(r.VerificaAno(2011));
    EXPECT_FALSE(r.VerificaAno(2012));
    // 1 January 2004 to 31 December 2005: the start counts.
    r.AtribuiValorCampo(7, QStringLiteral("01/01/2004"));
    r.AtribuiValorCampo(8, QStringLiteral("31/12/2005"));
    EXPECT_TRUE(r.ConfereAno(2004));
    r.AtribuiValorCampo(7, QString());
    EXPECT_THROW(r.VerificaAno(2004), text::ConvertError);
}
