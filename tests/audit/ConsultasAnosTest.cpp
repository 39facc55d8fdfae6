// The year-filtered anticipation pages of the audit query window: the year
// list, the exact totals of the DAE pages (re-summed after a re-sort and a
// year change), the page left usable when no revenue code is configured,
// and the print without a year, which names every exercise year.
//
// Exercises 2010 and 2011. DAEs of total anticipation (revenue 1372):
// 1.234,56 in 2010/03, 0,44 in 2010/05, 100,00 in 2011/02; of partial
// anticipation (revenue 2175): 0,10 three times in 2010.

#include "ConsultasAuditoriaTeste.h"
#include "EscolhaAssinatura.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "db/application/TListRelatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <optional>

using namespace consultasteste;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }
// A value of the grid as a plain number ("1234.56", "0.1").
QString Numero(QString v) { return QString::number(v.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 'g', 10); }

class AnosAntecipacao : public ConsultasAuditoria {
protected:
    void SetUp() override {
        ConsultasAuditoria::SetUp();
        if (HasFatalFailure()) return;
        Geralbrevanton::ReceitasAntecTotal = U("1372");
        Geralbrevanton::ReceitasAntecParcial = U("2175");
        servico.PeriodoAnos = U("2010, 2011");
        const char* daes[][4] = {
            {"1", "1372", "2010/03", "1234.56"}, {"2", "1372", "2010/05", "0.44"}, {"3", "1372", "2011/02", "100"},
            {"4", "2175", "2010/03", "0.10"},    {"5", "2175", "2010/04", "0.10"}, {"6", "2175", "2010/06", "0.10"},
        };
        for (const auto& d : daes)
            Sql(U("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COMPETENCIA, DATA, CODRECEITA, "
                  "VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL, ACATADO) VALUES (%1, %1, 290000001, '1', '%2', "
                  "'2010-07-01', %3, %4, 0, 0, 0, %4, 1)")
                    .arg(QLatin1String(d[0]), QLatin1String(d[2]), QLatin1String(d[1]), QLatin1String(d[3])));
    }
    ui::DBGrid* G() { return janela->Grade(TFrConsultas::AnoAntecipacao); }
    // The catalogue, and user 1's signature of the reports of those numbers
    // (an image under the data folder); the user acts until the test ends.
    void AssinaturaDoRelatorio(std::initializer_list<int> numeros) {
        MontaCatalogoRelatorios();
        usuarioAntes_ = UsuarioAtual;
        UsuarioAtual.CODIGO = U("1");
        for (int numero : numeros)
            apl.ExecuteImmediate(U("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                                   "PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, STRETCH_ASSINA) "
                                   "VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\assina.png', 120, 40, 1)")
                                     .arg(numero));
        apl.DefaultTransaction().CommitRetaining();
        ASSERT_TRUE(QDir(pasta.path()).mkpath(U("Imagens")));
        QImage figura(60, 20, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        ASSERT_TRUE(figura.save(pasta.file(U("Imagens/assina.png"))));
    }
    void TearDown() override {
        if (usuarioAntes_) UsuarioAtual = *usuarioAntes_;
        ConsultasAuditoria::TearDown();
    }
    std::optional<TInfUsuario> usuarioAntes_;
    QStringList Anos() {
        QStringList r;
        for (int i = 0; i < janela->ComboAnos->count(); ++i) r << janela->ComboAnos->itemText(i);
        return r;
    }
    void EscolheAno(int indice) {
        janela->ComboAnos->setCurrentIndex(indice);
        emit janela->ComboAnos->activated(indice);
    }
};

// Each case opens a DAE page with a year argument and reads, while it is
// shown, the year chosen, the values of the rows and the total.
TEST_F(AnosAntecipacao, TheDaePagesListTheChosenYearAndSumItExactly) {
    struct Caso {
        const char* nome;
        bool parcial;
        const char* ano;
        const char* escolhido;
        QStringList valores;
        const char* total;
        QColor cor;
    };
    const QColor amarelo(255, 255, 0), lima(0, 255, 0);
    const Caso casos[] = {
        {"total, every year", false, "", "SELECIONE O ANO", {"1234.56", "0.44", "100"}, "Total Valor Princ.: 1.335,00",
         amarelo},
        {"total, 2010", false, "2010", "2010", {"1234.56", "0.44"}, "Total Valor Princ.: 1.235,00", amarelo},
        {"total, a year that is no exercise", false, "2009", "SELECIONE O ANO", {"1234.56", "0.44", "100"},
         "Total Valor Princ.: 1.335,00", amarelo},
        {"partial, every year", true, "", "SELECIONE O ANO", {"0.1", "0.1", "0.1"}, "TOTAL: 0,30", lima},
        {"partial, 2011 without DAEs", true, "2011", "2011", {}, "TOTAL: 0,00", lima},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList valores;
        QString total, escolhido, titulo;
        QStringList anos;
        QColor cor;
        mostrou = false;
        Mostrando([&] {
            EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::AnoAntecipacao));
            anos = Anos();
            escolhido = janela->ComboAnos->currentText();
            for (const QString& v : Coluna(G(), "VALOR_PRINC")) valores << Numero(v);
            total = janela->TotaisAno[0]->text();
            titulo = janela->Cabecalho(TFrConsultas::AnoAntecipacao)->text();
            cor = janela->PainelCabecalhoAno->palette().color(QPalette::Window);
            janela->reject();
        });
        const QString r = c.parcial ? janela->ConsultaDaesAntParcial(QLatin1String(c.ano))
                                    : janela->ConsultaDaesAntTotal(QLatin1String(c.ano));
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(r, QString());
        EXPECT_EQ(anos, (QStringList{"SELECIONE O ANO", "2010", "2011"}));
        EXPECT_EQ(escolhido, U(c.escolhido));
        EXPECT_EQ(valores, c.valores);
        EXPECT_EQ(total, U(c.total));
        EXPECT_EQ(titulo, c.parcial ? U("DAES DE PAGAMENTO DE ANTECIPAÇÃO PARCIAL")
                                    : U("DAES DE PAGAMENTO DE ANTECIPAÇÃO TOTAL"));
        EXPECT_EQ(cor, c.cor);
        // The window gives its query back when it closes.
        EXPECT_EQ(G()->dataSource(), nullptr);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(Ocupados(), 0);
}

TEST_F(AnosAntecipacao, TheTotalFollowsAReSortAndAYearChange) {
    QStringList passos;
    Mostrando([&] {
        const int coluna = Posicao(G(), "VALOR_PRINC");
        ASSERT_GE(coluna, 0);
        emit G()->titleClicked(coluna);
        QStringList ordem;
        for (const QString& v : Coluna(G(), "VALOR_PRINC")) ordem << Numero(v);
        passos << ordem.join(' ') + U(" | ") + janela->TotaisAno[0]->text();
        EscolheAno(1);
        passos << QString::number(Coluna(G(), "VALOR_PRINC").size()) + U(" | ") + janela->TotaisAno[0]->text();
        EscolheAno(0);
        passos << QString::number(Coluna(G(), "VALOR_PRINC").size()) + U(" | ") + janela->TotaisAno[0]->text();
        janela->reject();
    });
    janela->ConsultaDaesAntTotal(QString());
    EXPECT_EQ(passos, (QStringList{"0.44 100 1234.56 | Total Valor Princ.: 1.335,00",
                                   "2 | Total Valor Princ.: 1.235,00", "3 | Total Valor Princ.: 1.335,00"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Without revenue codes the page says so, stays open, and fills once the
// company settings set them.
TEST_F(AnosAntecipacao, WithoutRevenueCodesThePageStaysUsableThroughTheSettings) {
    Geralbrevanton::ReceitasAntecParcial.clear();
    int configuracoes = 0;
    janela->AbreConfigEmp = [&] {
        ++configuracoes;
        Geralbrevanton::ReceitasAntecParcial = U("2175");
    };
    QString antes, depois;
    Mostrando([&] {
        antes = janela->TotaisAno[0]->text();
        EXPECT_TRUE(janela->BtConfiguraReceitas->isVisibleTo(janela.get()));
        janela->BtConfiguraReceitas->click();
        depois = janela->TotaisAno[0]->text();
        janela->reject();
    });
    janela->ConsultaDaesAntParcial(QString());
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(configuracoes, 1);
    EXPECT_EQ(antes, QString());
    EXPECT_EQ(depois, U("TOTAL: 0,30"));
    const QStringList erros = Erros();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(U("nenhum código de receita definido para antecipações parcial")))
        << erros.first().toStdString();
}

// "IMPRIME" with "SELECIONE O ANO" chosen names every exercise year; the
// grid has its rows back afterwards.
TEST_F(AnosAntecipacao, APrintWithoutAYearNamesEveryExerciseYear) {
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    report::PreviewsScope escopo(previews);
    // The report reads the catalogue and the acting user's signature.
    AssinaturaDoRelatorio({34});
    if (HasFatalFailure()) return;
    bool religada = false;
    Mostrando([&] {
        janela->BtImprimeAno->click();
        religada = G()->dataSource() != nullptr && G()->DataSet()->RecordCount() == 3;
        janela->reject();
    });
    janela->ConsultaDaesAntTotal(QString());
    EXPECT_TRUE(religada);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    ASSERT_EQ(previews.count(), 1);
    QStringList linhas;
    for (const QStringList& pagina : testsupport::PdfPages(previews.pdfs().last())) linhas << pagina;
    const QString texto = linhas.join('\n');
    EXPECT_TRUE(texto.contains(U("2010, 2011"))) << texto.toStdString();
    for (const char* valor : {"1.234,56", "0,44", "100,00"}) EXPECT_TRUE(texto.contains(U(valor))) << valor;
}

// "IMPRIME" of the two DAE pages hands over the page's own signature code:
// the partial page the one its "<<- Procura" picked (profile 8 signs report
// 6), not the other page's box, and the total page its box, not the
// partial's. The year text names every exercise; the rows are all there.
TEST_F(AnosAntecipacao, TheDaePrintsPassThePagesOwnSignatureCode) {
    escolhaassinatura::Guarda guarda;
    for (const QString& s : escolhaassinatura::PerfisSql()) SqlApl(s.toUtf8().constData());
    const struct {
        const char* nome;
        bool parcial;
        const char* procura;
        const char* outra;
        TFrConsultas::PaginaAno pagina;
        int linhas;
    } casos[] = {
        {"partial", true, "BtProcuraAssinaturaAnoParcial", "EditAssinaturaAno", TFrConsultas::PaginaAno::DaesParcial, 3},
        {"total", false, "BtProcuraAssinaturaAno", "EditAssinaturaAnoParcial", TFrConsultas::PaginaAno::DaesTotal, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList impressos;
        janela->ImprimeAnoAntecipacao = [&](TFrConsultas::PaginaAno p, fb::Query* q, const QString& ano, int cod) {
            impressos << QStringLiteral("%1 | %2 | %3 | %4")
                             .arg(p == c.pagina)
                             .arg(ano)
                             .arg(cod)
                             .arg(q ? q->RecordCount() : -1);
        };
        Mostrando([&] {
            janela->findChild<QLineEdit*>(QLatin1String(c.outra))->setText(QStringLiteral("9"));
            int vezes = 0;
            escolhaassinatura::Escolhe(8, vezes);
            auto* b = janela->findChild<QPushButton*>(QLatin1String(c.procura));
            ASSERT_TRUE(b && b->isVisibleTo(janela.get()));
            b->click();
            EXPECT_EQ(vezes, 1);
            janela->BtImprimeAno->click();
            janela->reject();
        });
        c.parcial ? janela->ConsultaDaesAntParcial(QString()) : janela->ConsultaDaesAntTotal(QString());
        EXPECT_EQ(impressos, QStringList{QStringLiteral("1 | 2010, 2011 | 6 | %1").arg(c.linhas)});
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The applied-MVA page: items of MVA 40 twice in 2010, of MVA 41 in 2011
// and one without MVA. Every year lists each MVA once with its year and
// sub-item; 2010 only MVA 40. Its print of 2010 shows that row.
TEST_F(AnosAntecipacao, TheAppliedMvaPageListsEachMvaOnceAndPrintsTheChosenYear) {
    Mvas();
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, NUMERO, DATAENT_CONFIRM) VALUES (10, 101, 5010, "
          "'2010-03-12')"));
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, NUMERO, DATAENT_CONFIRM) VALUES (11, 101, 5011, "
          "'2011-02-01')"));
    const char* itens[] = {"1, 10, 0, 0, 7000, 40, '2010-03-12'", "2, 10, 0, 0, 7000, 40, '2010-03-20'",
                           "3, 11, 0, 0, 7000, 41, '2011-02-01'",
                           "4, 10, 0, 0, 7000, 0, '2010-03-12'"};
    for (const char* i : itens)
        Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, EMIT_CNPJ_CPF, COD_MVA, "
              "DATAENT_CONFIRM) VALUES (") +
            QLatin1String(i) + U(")"));
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    report::PreviewsScope escopo(previews);
    AssinaturaDoRelatorio({38});
    if (HasFatalFailure()) return;
    auto linhas = [this] {
        QStringList r;
        const QStringList mva = Coluna(G(), "COD_MVA"), ano = Coluna(G(), "ANO"), sub = Coluna(G(), "SUB_ITEM"),
                          p = Coluna(G(), "MVA");
        for (qsizetype i = 0; i < mva.size(); ++i)
            r << mva[i].trimmed() + U(" ") + ano.value(i).trimmed() + U(" ") + sub.value(i).trimmed() + U(" ") +
                     Numero(p.value(i));
        r.sort();
        return r;
    };
    QList<QStringList> vistos;
    bool religada = false;
    Mostrando([&] {
        vistos << linhas();
        EscolheAno(1);
        vistos << linhas();
        janela->BtImprimeAno->click();
        religada = G()->dataSource() != nullptr && G()->DataSet()->RecordCount() == 1;
        janela->reject();
    });
    janela->ConsultaMvasAplicadasAntTotal(QString());
    EXPECT_EQ(vistos, (QList<QStringList>{{U("40 2010 ARROZ TIPO 1 35.5"), U("41 2011 FEIJAO CARIOCA 40")},
                                          {U("40 2010 ARROZ TIPO 1 35.5")}}));
    EXPECT_TRUE(religada);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    ASSERT_EQ(previews.count(), 1);
    QStringList paginas;
    for (const QStringList& pagina : testsupport::PdfPages(previews.pdfs().last())) paginas << pagina;
    const QString texto = paginas.join('\n');
    for (const char* trecho : {"ALIMENTOS", "CEREAIS", "ARROZ E FEIJAO", "ARROZ TIPO 1", "2010"})
        EXPECT_TRUE(texto.contains(U(trecho))) << trecho << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(U("FEIJAO CARIOCA"))) << texto.toStdString();
}

// The retained-ICMS page: two items of a note from SP without a route (so
// without an estimated entry year). Every year: the four sums; 2010: none
// of them, 0,00. Its print wants a year; "Ficha do Produto" and the double
// click on the heading open the current row's product and note.
TEST_F(AnosAntecipacao, TheRetainedPageSumsItsFourColumnsAfterEveryFillAndWantsAYearToPrint) {
    Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (7, 77, 'FORN SP', 7000, 'SP')"));
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, MODELO, SERIE, DATAENT_CONFIRM) "
          "VALUES (10, 101, 7, 5010, '55', '1', '2010-03-12')"));
    Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, VICMSST, VICMSSTRET, VICMSSTDEST, "
          "VRET_ADMITIDA, EMIT_CNPJ_CPF, COD_PROD_TRIB, DATAENT_CONFIRM) VALUES (1, 10, 0, 10.00, 2.50, 0, 1.25, 7000, 0, "
          "'2010-03-12')"));
    Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, VICMSST, VICMSSTRET, VICMSSTDEST, "
          "VRET_ADMITIDA, EMIT_CNPJ_CPF, COD_PROD_TRIB, DATAENT_CONFIRM) VALUES (2, 10, 0, 5.05, 0, 3.30, 0, 7000, 0, "
          "'2010-03-12')"));
    auto totais = [this] {
        QStringList r;
        for (QLabel* t : janela->TotaisAno) r << t->text();
        return r.join(U(" | "));
    };
    const QString todos =
        U("total ICMS ST: 15,05 | total ICMS ST RET: 2,50 | total ICMS ST DEST: 3,30 | RETENÇÃO ADMITIDA: 1,25");
    QStringList vistos, abertos;
    janela->AbreFichaProduto = [&](const QString& p) { abertos << U("produto ") + p; };
    janela->AbreNotaEntrada = [&](int n) { abertos << U("nota ") + QString::number(n); };
    auto drill = [this] {
        janela->BtFichaProdutoAno->click();
        QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(janela->PainelCabecalhoAno, &duplo);
    };
    Mostrando([&] {
        vistos << totais();
        drill();
        // The walk comes back to the first row.
        vistos << QString::number(G()->DataSet()->RecNo());
        emit G()->titleClicked(Posicao(G(), "VICMSST"));
        vistos << totais();
        janela->BtImprimeAno->click();
        EscolheAno(1);
        vistos << totais();
        // No row: the drill-downs do nothing.
        drill();
        EscolheAno(0);
        vistos << totais();
        janela->reject();
    });
    janela->ConsultaItensComRetencao(QString());
    EXPECT_EQ(abertos, (QStringList{U("produto 0"), U("nota 10")}));
    EXPECT_EQ(vistos, (QStringList{todos, U("1"), todos,
                                   U("total ICMS ST: 0,00 | total ICMS ST RET: 0,00 | total ICMS ST DEST: 0,00 | "
                                     "RETENÇÃO ADMITIDA: 0,00"),
                                   todos}));
    EXPECT_EQ(Mensagens(), QStringList{U("selecione o ano")});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The retained-ICMS page's exports of one item of a note from SP (ST 10,00,
// ST RET 2,50, admitted 1,25; no product, route or taxation row): the text
// file byte for byte against one written by hand, the HTML file with its
// titles, the column names and the item's values.
TEST_F(AnosAntecipacao, TheRetainedPageExportsItsItemsAsTextAndHtml) {
    Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (7, 77, 'FORN SP', 7000, 'SP')"));
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, MODELO, SERIE, DATAENT_CONFIRM) "
          "VALUES (10, 101, 7, 5010, '55', '1', '2010-03-12')"));
    Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, VICMSST, VICMSSTRET, VICMSSTDEST, "
          "VRET_ADMITIDA, EMIT_CNPJ_CPF, COD_PROD_TRIB, DATAENT_CONFIRM) VALUES (1, 10, 0, 10.00, 2.50, 0, 1.25, 7000, 0, "
          "'2010-03-12')"));
    testsupport::TempFolder saida;
    const QString txt = saida.file(U("itens.txt")), html = saida.file(U("itens.html"));
    Mostrando([&] {
        dialogos.answerSaveFile(txt).answerNo().answerSaveFile(html).answerNo();
        janela->BtExportaAnoTxt->click();
        janela->BtExportaAnoHtml->click();
        janela->reject();
    });
    janela->ConsultaItensComRetencao(QString());
    // The save choosers, without the questions whether to open the files.
    QList<ui::ScriptedDialogs::Shown> vistos;
    for (const auto& d : dialogos.shown())
        if (d.kind == ui::ScriptedDialogs::Kind::SaveFile) vistos << d;
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].defaultName, U("EXP_ITENS_COM_ICMSST_NOTA.txt"));
    EXPECT_EQ(vistos[0].folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(vistos[0].filter, U("arquivos TXT|*.txt|todos os arquivos|*.*"));
    EXPECT_EQ(vistos[1].defaultName, U("EXP_ITENS_COM_ICMSST_NOTA.HTML"));
    EXPECT_EQ(vistos[1].folder, Rotinasgerais::PastaExportaHtml());
    EXPECT_EQ(vistos[1].filter, U("arquivos html|*.html;*.php|todos os arquivos|*.*"));
    QFile exportado(txt), golden(testsupport::fixturePath(U("exports/consultas_auditoria/EXP_ITENS_COM_ICMSST_NOTA.txt")));
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportado.readAll(), golden.readAll());
    QFile pagina(html);
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(pagina.readAll());
    for (const QString& trecho : {U("<title>ITENS DE ENTRADA COM RET ICMS ST</title>"),
                                  U("ITEMS DE ENTRADA COM RETENÇÃO NA NOTA DE ORIGEM hs"), U("<th>VICMSSTRET</th>"),
                                  U("<th>VRET_ADMITIDA</th>"), U("2,5"), U("1,25"), U("12/03/2010")})
        EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The other-UF page of 2010: note 10 from SP, note 12 from the seat's own
// state QZ, note 13 from QZ in 2011. Ticked, the box lists 10 alone;
// unticking refills with 12 as well; "Ver Nota xml importada" opens the
// current row's note, and nothing on 2011's empty list of other UFs.
TEST_F(AnosAntecipacao, TheOtherUfPageRefillsWithItsBoxAndOpensTheCurrentNote) {
    Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (7, 77, 'FORN SP', 7000, 'SP')"));
    Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (8, 88, 'FORN QZ', 8000, 'QZ')"));
    const char* notas[] = {"10, 101, 7, 5010, '2010-03-12'", "12, 101, 8, 5012, '2010-05-02'",
                           "13, 101, 8, 5013, '2011-01-20'"};
    for (const char* n : notas)
        Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAENT_CONFIRM) VALUES (") +
            QLatin1String(n) + U(")"));
    QList<int> abertas;
    janela->AbreNotaEntrada = [&](int n) { abertas << n; };
    auto codigos = [this] {
        QStringList c = Coluna(G(), "CODIGO");
        for (QString& v : c) v = v.trimmed();
        c.sort();
        return c.join(U(" "));
    };
    QStringList vistos;
    QString atual;
    Mostrando([&] {
        vistos << codigos();
        janela->CheckSomenteOutrasUfs->click();
        vistos << codigos();
        atual = G()->DataSet()->FieldByName(U("CODIGO")).AsString().trimmed();
        janela->BtVerNotaAno->click();
        janela->CheckSomenteOutrasUfs->click();
        EscolheAno(2);
        vistos << codigos();
        // No row: nothing opens.
        janela->BtVerNotaAno->click();
        janela->CheckSomenteOutrasUfs->click();
        vistos << codigos();
        janela->reject();
    });
    janela->ConsultaEntradasOutrasUfs(U("2010"));
    EXPECT_EQ(vistos, (QStringList{U("10"), U("10 12"), QString(), U("13")}));
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(QString::number(abertas.first()), atual);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The prints of the retained-ICMS and other-UF pages for 2010: note 5010
// from SP, issued on 10/03/2010 and two days on the road (entry estimated
// 12/03/2010), with one item of ST 10,00, ST RET 2,50 and admitted 1,25.
// Each report shows the note or its item; the grid has its row back
// afterwards.
TEST_F(AnosAntecipacao, TheRetainedAndOtherUfPrintsShowTheYearsNote) {
    Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (7, 77, 'FORN SP', 7000, 'SP')"));
    Sql(U("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
          "VALUES (1, 'SP', 'A', 'QZ', 'B', 1, 48)"));
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, MODELO, SERIE, DATAEMISSAO, CODDISTA, "
          "DATAENT_CONFIRM) VALUES (10, 101, 7, 5010, '55', '1', '2010-03-10', 1, '2010-03-12')"));
    Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, VICMSST, VICMSSTRET, VICMSSTDEST, "
          "VRET_ADMITIDA, EMIT_CNPJ_CPF, COD_PROD_TRIB, DATAENT_CONFIRM) VALUES (1, 10, 0, 10.00, 2.50, 0, 1.25, 7000, 0, "
          "'2010-03-12')"));
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    report::PreviewsScope escopo(previews);
    AssinaturaDoRelatorio({21, 35});
    if (HasFatalFailure()) return;
    const struct {
        const char* nome;
        void (TFrConsultas::*entrada)(const QString&);
        QStringList trechos;
    } casos[] = {
        // Entry date, note and item codes, UF, CNPJ, product, value, ST retained, admitted.
        {"retained", &TFrConsultas::ConsultaItensComRetencao,
         {U("12/03/2010 10 1 SP 7000 0 0,00 10,00 1,25"), U("TOTAIS OU SUBTOTAIS DO RELATÓRIO: 0,00 10,00 1,25")}},
        {"other UFs", &TFrConsultas::ConsultaEntradasOutrasUfs, {U("5010"), U("FORN SP"), U("10/03/2010")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = previews.count();
        bool religada = false;
        Mostrando([&] {
            janela->BtImprimeAno->click();
            religada = G()->dataSource() != nullptr && G()->DataSet()->RecordCount() == 1;
            janela->reject();
        });
        (janela.get()->*c.entrada)(U("2010"));
        EXPECT_TRUE(religada);
        ASSERT_EQ(previews.count(), antes + 1);
        QStringList paginas;
        for (const QStringList& pagina : testsupport::PdfPages(previews.pdfs().last())) paginas << pagina;
        const QString texto = paginas.join('\n');
        for (const QString& t : c.trechos) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The other-UF page without a year asks first; a No prints nothing.
TEST_F(AnosAntecipacao, TheOtherUfPagePrintsNothingWhenAllYearsAreDeclined) {
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    report::PreviewsScope escopo(previews);
    dialogos.answerNo();
    bool caixa = false;
    Mostrando([&] {
        caixa = janela->CheckSomenteOutrasUfs->isVisibleTo(janela.get()) && janela->CheckSomenteOutrasUfs->isChecked();
        janela->BtImprimeAno->click();
        janela->reject();
    });
    janela->ConsultaEntradasOutrasUfs(U("2009"));
    EXPECT_TRUE(caixa);
    EXPECT_EQ(dialogos.questions(), QStringList{U("Imprime todos os anos?")});
    EXPECT_EQ(Mensagens(), QStringList{U("Então, antes, selecione o ano")});
    EXPECT_EQ(previews.count(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// "Exporta TXT" of the total DAEs of 2011 proposes its name and writes the
// one DAE of that year, byte for byte against a file written by hand.
TEST_F(AnosAntecipacao, TheTotalDaeExportWritesTheRowsOfTheChosenYear) {
    testsupport::TempFolder saida;
    const QString arquivo = saida.file(U("daes.txt"));
    Mostrando([&] {
        dialogos.answerSaveFile(arquivo).answerNo();
        janela->BtExportaAnoTxt->click();
        janela->reject();
    });
    janela->ConsultaDaesAntTotal(U("2011"));
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().first().defaultName, U("DaesAntecipTotal.txt"));
    EXPECT_EQ(dialogos.shown().first().folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(dialogos.shown().first().filter, U("arquivos TXT|*.txt|todos os arquivos|*.*"));
    QFile exportado(arquivo),
        golden(testsupport::fixturePath(U("exports/consultas_auditoria/DaesAntecipTotal.txt")));
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportado.readAll(), golden.readAll());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

}  // namespace
