// The examination of the requisitions' extracted files on a temporary
// program folder, and pictures of the window's main pages.

#include "RequisicoesFixture.h"

#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The items' texts in display order, so that a comparison checks their order as well.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Every row of the result grid, its seven cells joined by '|'.
QStringList Celulas(const QTableWidget* g) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        QStringList l;
        // A cell never set has no item and gives an empty text, so the bars stay in step with the
        // columns and a missing cell can't shift those after it.
        for (int c = 0; c < g->columnCount(); ++c) l << (g->item(i, c) ? g->item(i, c)->text() : QString());
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

// The whole text of the closing message, one entry per line; the empty entries become blank lines
// once joined. The numbers are put in as given, so each caller has to keep lidas = semDef + def,
// def = semReq + comReq and comReq = achados + naoAchados.
QStringList Resumo(int lidas, int semDef, int def, int semReq, int comReq, int achados, int naoAchados) {
    return {QStringLiteral("linhas lidas = %1").arg(lidas),
            QStringLiteral("sem definição = %1").arg(semDef),
            QStringLiteral("definidas = %1").arg(def),
            QStringLiteral("sem requisição = %1").arg(semReq),
            QStringLiteral("COM requisição = %1").arg(comReq),
            QStringLiteral("arquivos encontrados = %1").arg(achados),
            QStringLiteral("arquivos NÃO encontrados = %1").arg(naoAchados),
            QString(),
            QStringLiteral("prosseguir a programação a partir daqui"),
            QString(),
            QStringLiteral("preparar comando que copia pasta")};
}

// Runs the examination over the rows of LinhasBase, which SetUp loads once the base fixture has
// opened the database. The three paths are only worked out here, not created, so a folder found
// later at alfa or beta was made by the window.
class ExameRequisicoes : public JanelaRequisicoes {
protected:
    void SetUp() override {
        JanelaRequisicoes::SetUp();
        LinhasBase();
        origem = MontaCaminho(MontaCaminho(programa->path(), "DADOS_ORIGENS"), "3_Requis");
        alfa = MontaCaminho(MontaCaminho(MontaCaminho(programa->path(), "DADOS_PASTAS"), "ALFA COMERCIO LTDA"), "req");
        // BETA's folder is spelled from its own constant, since the name in the database isn't the
        // folder's name; ALFA's name serves unchanged for both.
        beta = MontaCaminho(MontaCaminho(MontaCaminho(programa->path(), "DADOS_PASTAS"), QString::fromUtf8(kPastaBeta)),
                            "req");
    }
    // Leaves an empty file in the origin folder, creating the folder if needed; the examination is
    // tested on names alone. The file closes when f goes out of scope.
    void Arquivo(const QString& nome) {
        QDir().mkpath(origem);
        QFile f(MontaCaminho(origem, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Opens the page from the start page, sets the suffix and runs "Move".
    void Examina(const QString& sufixo) {
        // Drops the messages of an earlier run, so that messages() holds just this run's summary.
        dialogos.clear();
        janela->Button11->click();
        janela->Edit8->setText(sufixo);
        janela->Button12->click();
    }
    QString origem, alfa, beta;
};

// The list, in its default order (company, establishment, type, start):
// ALFA MATRIZ entries 2019 (70) and 2020 (none), exits 2019 (80) and 2020
// (none); ALFA FILIAL entry 2020 (0); BETA entry 2021 (90), exit 2022 (85).
TEST_F(ExameRequisicoes, FilesForTwoOfFourNumbersWithTheSuffixAndWithout) {
    // The name looked for is the number followed by the suffix: 70 with "2020" gives 702020. The
    // file 85 bears no suffix, so the first run must miss it and the second, without suffix, must
    // find it.
    Arquivo("702020");
    QDir().mkpath(MontaCaminho(origem, "802020"));  // a folder counts as found
    Arquivo("85");
    // Both requisition tables as they stand before the two runs, compared again at the end.
    const QStringList entradas = Ent(), saidas = Sai();
    Examina("2020");
    const QString b = QString::fromUtf8(kNomeBeta);
    auto base = [&](const char* n) { return MontaCaminho(origem, QLatin1String(n)); };
    // The sixth column holds the path without the suffix, while the last one answers for the name
    // with it. That is why 85 reads "NÃO existe" here although a file 85 is there: this run looked
    // for 852020. Rows with an empty or zero number get no answer.
    EXPECT_EQ(Celulas(janela->StringGrid1),
              (QStringList{"ALFA COMERCIO LTDA|ENTRADAS|2019|70|11111111000111|" + base("70") + "|existe",
                           "ALFA COMERCIO LTDA|ENTRADAS|2020||11111111000111|" + base("") + "|",
                           "ALFA COMERCIO LTDA|SAIDA|2019|80|11111111000111|" + base("80") + "|existe",
                           "ALFA COMERCIO LTDA|SAIDA|2020||11111111000111|" + base("") + "|",
                           "ALFA COMERCIO LTDA|ENTRADAS|2020|0|11111111000222|" + base("0") + "|",
                           b + "|ENTRADAS|2021|90|22222222000133|" + base("90") + "|NÃO existe",
                           b + "|SAIDA|2022|85|22222222000133|" + base("85") + "|NÃO existe"}));
    QStringList titulos;
    for (int c = 0; c < 7; ++c) titulos << janela->StringGrid1->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"nome", "tipo", "ano", "NumReq", "cnpj", "nomezip", ""}));
    EXPECT_EQ(janela->StringGrid1->columnWidth(0), 150);
    // The three rows that have no file to look for. A number never filled in gives "Campo vazio"
    // and a stored zero gives "0"; the summary counts them apart, as 2 without definition and 1
    // without requisition.
    EXPECT_EQ(Itens(janela->ListBox1), (QStringList{"Campo vazio --> ENTRADAS ; 2020 ; ALFA COMERCIO LTDA",
                                                    "Campo vazio --> SAIDA ; 2020 ; ALFA COMERCIO LTDA",
                                                    "0 --> ENTRADAS ; 2020 ; ALFA COMERCIO LTDA"}));
    EXPECT_EQ(Itens(janela->ListBox2), (QStringList{"existe " + base("702020"), "existe " + base("802020"),
                                                    "NÃO existe " + base("902020"), "NÃO existe " + base("852020")}));
    // Only the files found get a copy line, and each line leads to the folder of its own company;
    // 70 and 80 are both ALFA's.
    EXPECT_EQ(janela->Memo1->toPlainText(), "copia " + base("702020") + " para " + alfa + "\ncopia " + base("802020") +
                                                " para " + alfa);
    // 7 read = 2 without definition + 5 defined; 5 = 1 without requisition
    // + 4 with; 4 = 2 found + 2 not found.
    EXPECT_EQ(dialogos.messages(), QStringList{Resumo(7, 2, 5, 1, 4, 2, 2).join('\n')});
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet13);
    // Both companies' folders, BETA's cut to 30 characters and cleaned.
    EXPECT_TRUE(QFileInfo(alfa).isDir());
    EXPECT_TRUE(QFileInfo(beta).isDir()) << beta.toStdString();
    EXPECT_EQ(janela->DBGrid8->DataSet()->RecNo(), 1) << "the list back on its first row";

    // Without suffix the number alone names the file; the views start over.
    janela->BitBtn13->click();
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet12);
    Examina("");
    // The entries 702020 and 802020 are still on disk, but now 70, 80, 90 and 85 are looked for,
    // so only 85 is found.
    EXPECT_EQ(Itens(janela->ListBox2), (QStringList{"NÃO existe " + base("70"), "NÃO existe " + base("80"),
                                                    "NÃO existe " + base("90"), "existe " + base("85")}));
    EXPECT_EQ(janela->Memo1->toPlainText(), "copia " + base("85") + " para " + beta);
    // Still seven rows and not fourteen: the second run replaces the first one's rows.
    EXPECT_EQ(janela->StringGrid1->rowCount(), 7);
    EXPECT_EQ(janela->StringGrid1->item(0, 6)->text(), "NÃO existe");
    EXPECT_EQ(dialogos.messages(), QStringList{Resumo(7, 2, 5, 1, 4, 1, 3).join('\n')});
    EXPECT_EQ(Ent(), entradas) << "nothing written";
    EXPECT_EQ(Sai(), saidas);
    janela->BitBtn11->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    EXPECT_EQ(janela->DBGrid8->DataSet(), nullptr) << "the list given back";
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(ExameRequisicoes, AnEmptyListGivesZerosAndAFolderThatCannotBeMadeIsNamed) {
    // SetUp has already filled both tables, so they are emptied to get a list without rows.
    Sql("DELETE FROM AA0396_ESTAB_REQ_ENT");
    Sql("DELETE FROM AA0397_ESTAB_REQ_SAI");
    Examina("2020");
    EXPECT_EQ(dialogos.messages(), QStringList{Resumo(0, 0, 0, 0, 0, 0, 0).join('\n')});
    EXPECT_EQ(janela->StringGrid1->rowCount(), 0);
    EXPECT_EQ(janela->ListBox1->count() + janela->ListBox2->count(), 0);

    // The origin folder's first level is a file: the walk goes on and the
    // summary names the failure once.
    LinhasBase();
    QFile bloqueio(MontaCaminho(programa->path(), "DADOS_ORIGENS"));
    // Opening for writing would fail if DADOS_ORIGENS were already a folder, so this also shows
    // that the run over the empty list didn't create it.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Examina("2020");
    // An ASSERT, because the next check reads the first message and needs it to be there.
    ASSERT_EQ(dialogos.messages().size(), 1) << dialogos.messages().join("\n---\n").toStdString();
    // With no origin folder the four numbers all count as not found, 4 = 0 + 4, and the failure
    // follows the usual lines after a blank one. It stands there once although four numbers were
    // looked for.
    EXPECT_EQ(dialogos.messages()[0], (Resumo(7, 2, 5, 1, 4, 0, 4) +
                                       QStringList{QString(), "falha na mudança para o diretorio DADOS_ORIGENS"})
                                          .join('\n'));
    EXPECT_EQ(janela->StringGrid1->rowCount(), 7);
    EXPECT_TRUE(QFileInfo(alfa).isDir()) << "the company folders made all the same";
}

// Pictures of the start, all-requisitions and establishment pages for a
// person to look at.
TEST_F(ExameRequisicoes, PicturesOfTheMainPages) {
    janela->resize(1200, 700);
    janela->show();
    // One picture: its file name, the steps that lead to the page and the page that must then be
    // active. The steps start from where the previous picture left the window, so the order of the
    // list matters; the start page has no steps and must come first.
    struct Foto {
        const char* arquivo;
        std::function<void()> abre;
        QWidget* pagina;
    };
    const std::vector<Foto> fotos = {
        {"requisicoes_inicio.png", [] {}, janela->TabSheet1},
        {"requisicoes_todas.png", [&] { janela->BitBtn2->click(); }, janela->TabSheet2},
        {"requisicoes_estabelecimento.png",
         [&] {
             janela->BitBtn3->click();
             // Company 10 and establishment 101 are ALFA and its MATRIZ from the fixture's rows.
             AbreEstabelecimento(10, 101);
             janela->PageControl3->setActivePage(janela->TabSheet9);
         },
         janela->TabSheet4},
    };
    for (const Foto& f : fotos) {
        f.abre();
        EXPECT_EQ(janela->PageControl1->ActivePage(), f.pagina) << f.arquivo;
        EXPECT_TRUE(janela->grab().save(testsupport::pagesForReview() + QLatin1Char('/') + QLatin1String(f.arquivo)));
    }
    janela->hide();
}

}  // namespace
