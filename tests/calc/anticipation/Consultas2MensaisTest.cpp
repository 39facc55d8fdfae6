// One month of the anticipation summaries in the second query window: each
// component's page totals that month's figure of the summary (worked out by
// hand in the summary fixtures), the partial calculation in the summary's
// form, the month's limit rows, the pickers, the year combos of the
// assessments and denunciations, and checked years and months.

#include "ResAntecParcialTeste.h"
#include "ResAntecTotalTeste.h"

#include "calc/anticipation/TFrConsultas2.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

// The window over a summary fixture's database, with the exercises 2023 and
// 2024 of establishment 1 and a showing that the test scripts.
template <class Banco>
class JanelaMes : public Banco {
protected:
    void SetUp() override {
        Banco::SetUp();
        anteriorDm = dmarquivos;
        dmarquivos = &this->dm;
        for (int ano : {2023, 2024})
            this->Sql(this->apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, "
                                                "DESCRICAO) VALUES (%1, 1, '01/01/%1', '12/31/%1', 'EX')")
                                     .arg(ano));
        janela = std::make_unique<TFrConsultas2>();
        janela->AbreNotaEnt = [this](int nota) { notasAbertas << nota; };
    }
    void TearDown() override {
        janela.reset();
        dmarquivos = anteriorDm;
        Banco::TearDown();
    }
    void Mostrando(std::function<void()> acao) {
        janela->MostraModal = [this, acao] {
            acao();
            return janela->result();
        };
    }
    static QStringList Textos(const TFrConsultas2::SubMes& s) {
        QStringList r;
        for (QLabel* l : s.totais) r << l->text();
        return r;
    }
    // The row of the summary for a year and month, as the texts of the columns.
    QStringList Resumo(ui::DataSource* ds, int ano, int mes, const QStringList& colunas) {
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("ANO")).AsInteger() == ano &&
                q.FieldByName(QStringLiteral("MES")).AsString().toInt() == mes)
                for (const QString& c : colunas) r << QString::number(q.FieldByName(c).AsDecimal().toDouble(), 'f', 2);
        this->dm.FechaQueryGenerico(ds);
        return r;
    }
    static QString Centavos(const QString& texto) {
        // "1.234,5" -> "1234.50": the label's figure to compare with a summary column.
        QString t = texto;
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        return QString::number(t.toDouble(), 'f', 2);
    }

    std::unique_ptr<TFrConsultas2> janela;
    Tdmarquivos* anteriorDm = nullptr;
    QList<int> notasAbertas;
};

class MesParcial : public JanelaMes<ResumoParcial> {};
class MesTotal : public JanelaMes<ResumoTotal> {};

// Each month's five pages against the table of the partial fixture (form
// "1"), and against the summary's own row of that month.
TEST_F(MesParcial, EachPageTotalsTheMonthOfTheSummary) {
    struct Caso {
        int ano, mes;
        const char* devida;    // calculation page, plain number
        const char* limite;    // limit rows
        QStringList daes;      // principal, interest, surcharge, fine, total
        const char* aiNf;
        const char* denuncia;
    };
    const Caso casos[] = {
        {2023, 12, "9", "0,00", {"0", "0", "0", "0", "0"}, "0,00", "0,00"},
        // DAE 2 (999, not accepted) is listed and not counted.
        {2024, 1, "180", "100,00", {"30", "0", "0", "0", "30"}, "0,00", "0,00"},
        // The screens' DAE 10 and GNRE 4; DAE 8 (not accepted) listed only.
        {2024, 2, "90", "200,00", {"14", "0", "0", "0", "14"}, "3,00", "6,00"},
        // DAE "2024/3" 25 + 1 + 2 and GNRE 1.50 + 0.50.
        {2024, 3, "18", "0,00", {"26,5", "1", "0,5", "2", "30"}, "0,00", "0,00"},
        // Two limit rows; the denunciation whose document is gone counts nowhere.
        {2024, 4, "222,21", "150,00", {"0", "0", "0", "0", "0"}, "1,00", "4,00"},
    };
    TFrConsultas2& j = *janela;
    for (const Caso& c : casos) {
        const QString ano = QString::number(c.ano), mes = QString::number(c.mes);
        const std::string nome = (ano + QLatin1Char('/') + mes).toStdString();
        QStringList devida, limite, daes, aiNf, denuncia;
        const auto le = [&](int sub, QStringList& destino) {
            Mostrando([&, sub] {
                EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(14)) << nome;
                EXPECT_EQ(j.Pagina14.paginas->ActivePage(), j.Pagina14.sub[sub].pagina) << nome;
                destino = Textos(j.Pagina14.sub[sub]);
            });
        };
        le(0, devida);
        EXPECT_EQ(j.MostraCalcAntParcMes(ano, mes, QStringLiteral("1")), 0);
        le(1, limite);
        j.MostraRetidosAntParcMes(ano, mes);
        le(2, daes);
        j.MostraDaesAntParcMes(ano, mes);
        le(3, aiNf);
        j.MostraAutosNotifAntParcial(ano, mes);
        le(4, denuncia);
        j.MostraDenunExpAntParcial(ano, mes);
        EXPECT_EQ(devida, QStringList{QLatin1String(c.devida)}) << nome;
        EXPECT_EQ(limite, QStringList{QLatin1String(c.limite)}) << nome;
        EXPECT_EQ(daes, c.daes) << nome;
        EXPECT_EQ(aiNf, QStringList{QLatin1String(c.aiNf)}) << nome;
        EXPECT_EQ(denuncia, QStringList{QLatin1String(c.denuncia)}) << nome;

        const QStringList doResumo =
            Resumo(dm.AntecParcResumo_3(Opcoes(QString(), QStringLiteral("1"))), c.ano, c.mes,
                   {"ANT_DEVIDA", "LIMITE_MENSAL", "VALOR_PRINC", "VLR_AI_NF", "VLR_DEN_EXP"});
        EXPECT_EQ(doResumo, (QStringList{Centavos(devida.value(0)), Centavos(limite.value(0)), Centavos(daes.value(0)),
                                         Centavos(aiNf.value(0)), Centavos(denuncia.value(0))}))
            << nome;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0) << "every entry gives its grid back";
}

TEST_F(MesParcial, TheCalculationFollowsTheFormOfTheSummary) {
    // June's item: 22.00 by the difference of rates, 26.00 debit against credit.
    struct Caso {
        const char* forma;
        const char* devida;
    };
    const Caso casos[] = {{"1", "22"}, {"0", "26"}, {"2", "26"}};
    for (const Caso& c : casos) {
        QString devida;
        QStringList itens;
        Mostrando([&] {
            devida = janela->Pagina14.sub[0].totais[0]->text();
            itens = Linhas(janela->DBGrid28x->dataSource(), {"V_CODIGO"});
        });
        janela->MostraCalcAntParcMes(QStringLiteral("2024"), QStringLiteral("6"), QLatin1String(c.forma));
        EXPECT_EQ(devida, QLatin1String(c.devida)) << c.forma;
        EXPECT_EQ(itens, QStringList{"7"}) << c.forma;
        const QStringList doResumo = Resumo(dm.AntecParcResumo_3(Opcoes(QStringLiteral("2024"), QLatin1String(c.forma))),
                                            2024, 6, {"ANT_DEVIDA"});
        EXPECT_EQ(doResumo, QStringList{Centavos(devida)}) << c.forma;
    }
}

TEST_F(MesParcial, TheLimitPageListsTheRowsOfTheMonthOrOfTheYear) {
    struct Caso {
        const char* ano;
        const char* mes;
        QStringList linhas;  // CODIGO|ANO|MES|VLR_LIMITE
        const char* total;
    };
    const Caso casos[] = {
        {"2024", "4", {"5|2024|4|100", "6|2024|4|50"}, "150,00"},
        {"2024", "", {"2|2024|1|100", "3|2024|2|200", "4|2024|3|0", "5|2024|4|100", "6|2024|4|50"}, "450,00"},
        {"2024", "7", {}, "0,00"},
    };
    for (const Caso& c : casos) {
        QStringList linhas;
        QString total;
        Mostrando([&] {
            linhas = Linhas(janela->DBGrid29x->dataSource(), {"CODIGO", "ANO", "MES", "VLR_LIMITE"});
            total = janela->Pagina14.sub[1].totais[0]->text();
        });
        janela->MostraRetidosAntParcMes(QLatin1String(c.ano), QLatin1String(c.mes));
        EXPECT_EQ(linhas, c.linhas) << c.mes;
        EXPECT_EQ(total, QLatin1String(c.total)) << c.mes;
    }
}

TEST_F(MesParcial, AYearOrMonthThatIsNoNumberNeverReachesTheDatabase) {
    const std::function<int()> entradas[] = {
        [&] { return janela->MostraCalcAntParcMes(QStringLiteral("2024 OR 1=1"), QStringLiteral("1"), "1"); },
        [&] { return janela->MostraRetidosAntParcMes(QStringLiteral("2024"), QStringLiteral("1; DROP")); },
        [&] { return janela->MostraDaesAntParcMes(QStringLiteral("x"), QString()); },
        [&] { return janela->MostraAutosNotifAntParcial(QStringLiteral("2024"), QStringLiteral("'1'")); },
    };
    bool mostrou = false;
    Mostrando([&] { mostrou = true; });
    for (const auto& e : entradas) EXPECT_ANY_THROW(e());
    EXPECT_FALSE(mostrou) << "no page is shown for a refused query";
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Each month's calculation, payments, denunciations and assessments of the
// total fixture, and the summary's row.
TEST_F(MesTotal, EachPageTotalsTheMonthOfTheSummary) {
    struct Caso {
        int mes;
        const char* calculada;
        QStringList retidos;  // ICMS ST, ST RET, ST DEST, admitted retention
        QStringList daes;     // principal, interest, surcharge, fine
        const char* denuncia;
        const char* aiNf;
    };
    const Caso casos[] = {
        // The register's A1 row; DAE 2 not accepted: listed, not counted.
        {1, "255", {"0,00", "0,00", "0,00", "15,10"}, {"100,25", "5,5", "2", "1"}, "30,00", "10,00"},
        // Item 2's retention by its base date (03/02), not its emission.
        {2, "510", {"80,00", "0,00", "0,00", "60,40"}, {"200", "0", "0", "0"}, "20,00", "0,00"},
        // The GNRE under 1187; DAE 7 not accepted; item 4 paid at source.
        {3, "102", {"0,00", "0,00", "0,00", "0,00"}, {"102", "0", "0", "0"}, "0,00", "0,00"},
        // The screens' DAE 55 and GNRE 5; item 6 has ST but nothing admitted.
        {4, "255", {"10,00", "0,00", "0,00", "0,00"}, {"60", "0", "0", "0"}, "0,00", "0,00"},
        {5, "0", {"0,00", "0,00", "0,00", "30,00"}, {"0", "0", "0", "0"}, "5,00", "0,00"},
        {6, "0", {"0,00", "0,00", "0,00", "0,00"}, {"0", "0", "0", "0"}, "0,00", "25,00"},
    };
    TFrConsultas2& j = *janela;
    for (const Caso& c : casos) {
        const QString mes = QString::number(c.mes);
        QStringList calculada, retidos, daes, denuncia, aiNf;
        const auto le = [&](int sub, QStringList& destino) {
            Mostrando([&, sub] {
                EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(13)) << c.mes;
                EXPECT_EQ(j.Pagina13.paginas->ActivePage(), j.Pagina13.sub[sub].pagina) << c.mes;
                destino = Textos(j.Pagina13.sub[sub]);
            });
        };
        le(0, calculada);
        j.MostraCalcAntTotalMes(QStringLiteral("2024"), mes);
        le(1, retidos);
        j.MostraRetidosAntTotalMes(QStringLiteral("2024"), mes);
        le(2, daes);
        j.MostraDaesAntTotalMes(QStringLiteral("2024"), mes);
        le(3, aiNf);
        j.MostraAutosNotifAntTotal(QStringLiteral("2024"), mes);
        le(4, denuncia);
        j.MostraDenunExpAntTotal(QStringLiteral("2024"), mes);
        EXPECT_EQ(calculada, QStringList{QLatin1String(c.calculada)}) << c.mes;
        EXPECT_EQ(retidos, c.retidos) << c.mes;
        EXPECT_EQ(daes.mid(0, 4), c.daes) << c.mes;
        EXPECT_EQ(denuncia, QStringList{QLatin1String(c.denuncia)}) << c.mes;
        EXPECT_EQ(aiNf, QStringList{QLatin1String(c.aiNf)}) << c.mes;

        const QStringList doResumo =
            Resumo(dm.AntecTotalResumo(QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("2024"), false), 2024,
                   c.mes, {"C_ANT_RECOLHER", "ICMS_RETIDO", "VALOR_PRINC", "VLR_DEN_EXP", "VLR_AI_NF"});
        EXPECT_EQ(doResumo, (QStringList{Centavos(calculada.value(0)), Centavos(retidos.value(3)), Centavos(daes.value(0)),
                                         Centavos(denuncia.value(0)), Centavos(aiNf.value(0))}))
            << c.mes;
    }
}

TEST_F(MesTotal, DoubleClicksReturnTheRowOrOpenItsNote) {
    TFrConsultas2& j = *janela;
    struct Caso {
        const char* caso;
        std::function<int()> abre;
        ui::DBGrid* grade;
        int duploClique;  // item of " No Duplo Clique ", -1 none
        int retorno;
        QList<int> notas;
    };
    const Caso casos[] = {
        {"calculation, Retorna Ítem", [&] { return j.MostraCalcAntTotalMes("2024", "1"); }, j.DBGrid28, 1, 1, {}},
        {"calculation, Abre Nota", [&] { return j.MostraCalcAntTotalMes("2024", "1"); }, j.DBGrid28, 0, 0, {1}},
        {"retained item opens its note", [&] { return j.MostraRetidosAntTotalMes("2024", "2"); }, j.DBGrid29, -1, 0,
         {2}},
        {"retained register row has no note", [&] { return j.MostraRetidosAntTotalMes("2024", "1"); }, j.DBGrid29, -1,
         0, {}},
        {"payments", [&] { return j.MostraDaesAntTotalMes("2024", "2"); }, j.DBGrid30, -1, 3, {}},
        {"assessments", [&] { return j.MostraAutosNotifAntTotal("2024", "6"); }, j.DBGrid31, -1, 1, {}},
        {"denunciations", [&] { return j.MostraDenunExpAntTotal("2024", "1"); }, j.DBGrid32, -1, 1, {}},
        // Nothing listed: a double click asks nothing and returns nothing.
        {"empty payments", [&] { return j.MostraDaesAntTotalMes("2024", "5"); }, j.DBGrid30, -1, 0, {}},
    };
    for (const Caso& c : casos) {
        notasAbertas.clear();
        Mostrando([&] {
            if (c.duploClique >= 0) j.Pagina13.duploClique[size_t(c.duploClique)]->setChecked(true);
            emit c.grade->doubleClicked(QModelIndex());
        });
        j.setResult(QDialog::Rejected);
        EXPECT_EQ(c.abre(), c.retorno) << c.caso;
        EXPECT_EQ(notasAbertas, c.notas) << c.caso;
        EXPECT_EQ(c.grade->dataSource(), nullptr) << c.caso << ": given back after the entry";
    }
    // Esc returns 0 even on a row.
    Mostrando([&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&j, &esc);
    });
    EXPECT_EQ(j.MostraDaesAntTotalMes("2024", "1"), 0);
}

TEST_F(MesTotal, TheYearCombosOfTheDebitPagesNarrowAndKeepTheYear) {
    TFrConsultas2& j = *janela;
    struct Caso {
        const char* caso;
        const char* ano;      // entry's year
        int escolha;          // combo item picked during the showing, -1 none
        int itemNaEntrada;    // combo item selected when the page shows
        QStringList antes;    // CODIGO of the rows at the entry
        QStringList depois;   // after the pick
    };
    const Caso casos[] = {
        {"the year is one of the exercises", "2024", -1, 2, {"1", "1", "3"}, {"1", "1", "3"}},
        {"a year outside them is asked as given", "2022", -1, 0, {}, {}},
        {"picking 2024 asks 2024", "2022", 2, 0, {}, {"1", "1", "3"}},
        // Back to "SELECIONE O ANO": the year picked last, not every year.
        {"picking the first item keeps the last year", "2023", 0, 1, {}, {}},
    };
    for (const Caso& c : casos) {
        QStringList antes, depois;
        int item = -2;
        Mostrando([&] {
            item = j.ComboBox5->currentIndex();
            // The list mixes months written with and without a leading zero,
            // so its order is not compared.
            antes = Linhas(j.DBGrid32->dataSource(), {"CODIGO"});
            if (c.escolha >= 0) j.ComboBox5->setCurrentIndex(c.escolha);
            depois = Linhas(j.DBGrid32->dataSource(), {"CODIGO"});
            antes.sort();
            depois.sort();
        });
        j.MostraDenunExpAntTotal(QLatin1String(c.ano), QString());
        EXPECT_EQ(item, c.itemNaEntrada) << c.caso;
        EXPECT_EQ(antes, c.antes) << c.caso;
        EXPECT_EQ(depois, c.depois) << c.caso;
    }
    // The title is the report's and the header turns yellow.
    Mostrando([] {});
    j.MostraAutosNotifAntTotal(QStringLiteral("2024"), QString());
    EXPECT_EQ(j.Pagina13.sub[3].titulo->text(), ListaRelatorios.TituloRelatorio(36));
    EXPECT_EQ(j.Pagina13.sub[3].cabecalho->palette().color(QPalette::Window), QColor(Qt::yellow));
}

TEST_F(MesTotal, ThePrintsHandTheListAndTheChosenYear) {
    TFrConsultas2& j = *janela;
    struct Caso {
        const char* caso;
        std::function<int()> abre;
        QPushButton* botao;
        QComboBox* combo;
        const char* escolha;  // year picked before printing; empty: none
        QString impresso;     // report, rows, year
    };
    const Caso casos[] = {
        {"total assessments of 2024", [&] { return j.MostraAutosNotifAntTotal("2024", ""); }, j.Button10, j.ComboBox4, "",
         "36 2 2024"},
        {"total denunciations, year picked", [&] { return j.MostraDenunExpAntTotal("2022", ""); }, j.Button11,
         j.ComboBox5, "2024", "37 3 2024"},
        // A year outside the exercises: the combo stays on its first item.
        {"partial assessments, no year chosen", [&] { return j.MostraAutosNotifAntParcial("2022", ""); }, j.Button12,
         j.ComboBox6, "", "45 0 "},
        // The register statement of 2175 in January.
        {"partial denunciations", [&] { return j.MostraDenunExpAntParcial("2024", ""); }, j.Button13, j.ComboBox7, "",
         "46 1 2024"},
    };
    for (const Caso& c : casos) {
        QStringList impressos;
        j.ImprimeDebitos = [&](int relatorio, fb::Query* dados, const QString& ano) {
            impressos << QStringLiteral("%1 %2 %3").arg(relatorio).arg(dados->RecordCount()).arg(ano);
        };
        Mostrando([&] {
            if (*c.escolha) c.combo->setCurrentIndex(c.combo->findText(QLatin1String(c.escolha)));
            c.botao->click();
        });
        c.abre();
        EXPECT_EQ(impressos, QStringList{c.impresso}) << c.caso;
    }
}

TEST_F(MesTotal, TheCalculationExportsAsWrittenByHand) {
    const QString arquivo = pasta.file(QStringLiteral("mes.csv"));
    dialogos.answerSaveFile(arquivo);
    Mostrando([&] { janela->Button83->click(); });
    janela->MostraCalcAntTotalMes(QStringLiteral("2024"), QStringLiteral("3"));
    const auto& pedido = dialogos.shown().back();
    EXPECT_EQ(pedido.defaultName, QStringLiteral("AntParcNoMesAno.csv"));
    EXPECT_EQ(pedido.filter, QStringLiteral("Planilha CSV (*.CSV);;Todos os arquivos (*.*)"));
    EXPECT_EQ(QDir(pedido.folder).dirName(), QStringLiteral("ExportaEXCEL"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList linhas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << "the header and March's one item";
    const QStringList cabecalho = linhas[0].split(QLatin1Char(';'));
    const QStringList valores = linhas[1].split(QLatin1Char(';'));
    const auto valor = [&](const char* campo) {
        return valores.value(cabecalho.indexOf(QLatin1String(campo)));
    };
    EXPECT_EQ(linhas[0].left(58), QStringLiteral("V_CODIGONOTA;V_CODIGO;V_DATAEMISSAO;V_DATAENT_CONFIRM;V_DA"));
    // Item 3 of note 3, emitted 05/03: 400, MVA 50 % -> 600, x 17 % = 102.
    EXPECT_EQ(linhas[1].left(64), QStringLiteral("\"3\";\"3\";\"05/03/2024\";\"05/03/2024\";\"05/03/2024\";\"\";\"\";\"\";\"\";\"400\""));
    EXPECT_EQ(valor("C_TOT_COM_MVA"), QStringLiteral("\"600\""));
    EXPECT_EQ(valor("C_ALIQ_INTERNA"), QStringLiteral("\"17\""));
    EXPECT_EQ(valor("C_ANT_RECOLHER"), QStringLiteral("\"102\""));
}

}  // namespace
