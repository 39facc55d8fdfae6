// The per-note anticipation pages of the second query window: the list of
// notes by year and form of calculation, the calculation of one note with
// its exact totals, the empty list that asks nothing, printing guards and
// exports against files written by hand.

#include "Consultas2Teste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Exercises the partial and total per-note pages through a scripted showing. Each test loads the
// notes with NotasAntecipacao, hands its on-screen steps to Mostrando, and only then calls
// MostraAntParcPorNota or MostraAntTotalPorNota, which runs those steps while the page is open.
// Grid rows are copied into local lists during the showing and compared after the entry returns,
// while the total labels are read from the window afterwards. The window, the database and the
// record of dialogs belong to the fixture, so they carry over between entries made in the same
// test.
QStringList Textos(const std::vector<QLabel*>& rotulos) {
    QStringList r;
    for (QLabel* l : rotulos) r << l->text();
    return r;
}

// Radios3 must be set before the entry call, because the list is already filled when the showing
// starts. Index 0 is the difference of rates and index 1 is debit against credit.
TEST_F(Consultas2, PartialNotesOfTheChosenYearByTheBaseDateInEitherForm) {
    NotasAntecipacao();
    struct Caso {
        const char* caso;
        const char* ano;  // passed by the caller
        int forma;        // item of " Forma de calculo "
        const char* rotulo;
        QStringList notas;  // CODIGO_NOTA|DEVIDA|A_RECOLHER
    };
    const Caso casos[] = {
        // 850 + 12 due, 850 + 6 to collect; 850 + 5 due, 850 + 2.50.
        {"the year of the report list, debit against credit", "2024", 1, "2024", {"200|862|856"}},
        {"the year of the report list, difference of rates", "2024", 0, "2024", {"200|855|852,5"}},
        {"the menu entry gives no year", "", 1, "", {"203|20|20", "200|862|856"}},
        {"a year the combo does not hold lists every note", "2022", 1, "", {"203|20|20", "200|862|856"}},
    };
    // The rounds share one window. The combo is expected to hold the same three items each time,
    // so an entry that added the years without clearing the old ones would fail from the second
    // round on.
    for (const Caso& c : casos) {
        janela->Radios3[c.forma]->setChecked(true);
        QStringList notas, combo;
        Mostrando([&] {
            EXPECT_EQ(Ativa(), janela->TabSheet(2)) << c.caso;
            EXPECT_EQ(Ativa(janela->PageControlTab2), janela->TabSheet2_1) << c.caso;
            notas = Grade(janela->DBGrid4, {"CODIGO_NOTA", "DEVIDA", "A_RECOLHER"});
            for (int i = 0; i < janela->ComboBox2->count(); ++i) combo << janela->ComboBox2->itemText(i);
            // The label shows the year that really filters the list, not the one passed in: for
            // "2022" it is empty and both notes are listed, just as when no year is given.
            EXPECT_EQ(janela->Label127->text(), QLatin1String(c.rotulo)) << c.caso;
            janela->BitBtn4->click();
        });
        EXPECT_EQ(janela->MostraAntParcPorNota(QLatin1String(c.ano)), QDialog::Rejected) << c.caso;
        // The rows are compared unsorted, so the order counts as well: note 203 of 2023 has to
        // come before note 200 of 2024.
        EXPECT_EQ(notas, c.notas) << c.caso;
        EXPECT_EQ(combo, (QStringList{"SELECIONE O ANO", "2023", "2024"})) << c.caso;
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(Consultas2, TheCalculationOfOneNoteTotalsItsItemsToTheCent) {
    NotasAntecipacao();
    struct Caso {
        const char* caso;
        int forma;
        QStringList valores;  // VLR_PROD, TOT_PROD, DEBITO, CREDITO, SALDO, RECOLHER, QTE
    };
    // The product value is 5000 + 100 and the quantity 5 + 2 in both forms. Only the debit, the
    // balance and the amount to collect depend on the form. The labels carry a thousands point and
    // two decimals, while the grid gives plain numbers, so 852,5 there is 852,50 here.
    const Caso casos[] = {
        {"debit against credit", 1, {"5.100,00", "5.100,00", "862,00", "0,00", "862,00", "856,00", "7,00"}},
        {"difference of rates", 0, {"5.100,00", "5.100,00", "855,00", "0,00", "855,00", "852,50", "7,00"}},
    };
    for (const Caso& c : casos) {
        janela->Radios3[c.forma]->setChecked(true);
        QStringList itens;
        Mostrando([&] {
            // DuploClique sends an empty model index, so the row to open is taken from the
            // dataset's current record. Without this positioning the calculation could open for
            // another note.
            Posiciona(janela->DBGrid4, "CODIGO_NOTA", QStringLiteral("200"));
            DuploClique(janela->DBGrid4);
            EXPECT_EQ(Ativa(janela->PageControlTab2), janela->TabSheet2_2) << c.caso;
            itens = Grade(janela->DBGrid5, {"COD_ITEM", "RECOLHER"});
        });
        janela->MostraAntParcPorNota(QStringLiteral("2024"));
        itens.sort();
        EXPECT_EQ(itens.size(), 2) << c.caso;
        EXPECT_EQ(Textos(janela->NomesTotaisParc),
                  (QStringList{"VLR_PROD", "TOT_PROD", "DEBITO", "CREDITO", "SALDO", "RECOLHER", "QTE"}));
        EXPECT_EQ(Textos(janela->ValoresTotaisParc), c.valores) << c.caso;
    }
}

TEST_F(Consultas2, TheTotalPageTotalsTheChosenNoteInBothColumnSets) {
    NotasAntecipacao();
    // Note 200, items 1 and 2: values 1000 + 200; bases 1100 + 300; debits
    // 187 + 36; credit 70; due 117 + 36; to collect 117 + 18; quantities 4 + 1.
    const QStringList esperado{"1.200,00", "1.400,00", "223,00", "70,00", "153,00", "135,00", "5,00"};
    // Both settings of the column choice must give the same totals, since it changes the fields
    // shown and not the items added up.
    for (int todos : {0, 1}) {
        janela->Radios4[todos]->setChecked(true);
        QStringList notas;
        Mostrando([&] {
            EXPECT_EQ(Ativa(), janela->TabSheet(3));
            notas = Grade(janela->DBGrid7, {"CODIGO_NOTA", "A_RECOLHER"});
            Posiciona(janela->DBGrid7, "CODIGO_NOTA", QStringLiteral("200"));
            DuploClique(janela->DBGrid7);
            EXPECT_EQ(Ativa(janela->PageControlTab3), janela->TabSheet3_3);
        });
        janela->MostraAntTotalPorNota(QStringLiteral("2024"));
        // Note 200 collects 117 + 18 = 135 and note 201 collects 120 x 17 % = 20,4. Note 203 is
        // missing because it belongs to 2023, and the items of note 200 without MVA add nothing
        // here.
        EXPECT_EQ(notas, (QStringList{"200|135", "201|20,4"})) << todos;
        EXPECT_EQ(janela->Label128->text(), QStringLiteral("2024"));
        EXPECT_EQ(Textos(janela->NomesTotaisTot),
                  (QStringList{"VLR_PROD", "BC SUBST", "DEBITO", "CREDITO", "SALDO", "RECOLHER", "QTE"}));
        EXPECT_EQ(Textos(janela->ValoresTotaisTot), esperado) << "column set " << todos;
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(Consultas2, NoYearOrNoNoteAsksNothingOfTheDatabase) {
    NotasAntecipacao();
    // The total page with a year the combo does not hold: nothing queried.
    bool semLista = false;
    Mostrando([&] { semLista = janela->DBGrid7->dataSource() == nullptr; });
    janela->MostraAntTotalPorNota(QStringLiteral("2022"));
    EXPECT_TRUE(semLista);
    EXPECT_EQ(janela->ComboBox3->currentIndex(), 0);

    // A double click on an empty list opens no calculation.
    Mostrando([&] {
        // An ASSERT inside the lambda leaves only the lambda. The entry then returns normally and
        // the rest of the test still runs.
        ASSERT_TRUE(janela->DBGrid4->DataSet()->IsEmpty());
        DuploClique(janela->DBGrid4);
        EXPECT_EQ(Ativa(janela->PageControlTab2), janela->TabSheet2_1);
        EXPECT_EQ(janela->DBGrid5->dataSource(), nullptr);
    });
    // Mostrando only stores the steps, so this delete takes effect before they run: the list is
    // already empty when the entry below opens the page.
    Sql(QStringLiteral("DELETE FROM AUD_ENT001_ITENS"));
    janela->MostraAntParcPorNota(QStringLiteral("2024"));

    // Going back to "SELECIONE O ANO" on the total page only asks for a year.
    Mostrando([&] {
        // The entry has selected 2024, so this is a real change of index and the combo reacts to
        // it. The label keeps the old year, because no new list is loaded.
        janela->ComboBox3->setCurrentIndex(0);
        EXPECT_EQ(janela->Label128->text(), QStringLiteral("2024"));
    });
    janela->MostraAntTotalPorNota(QStringLiteral("2024"));
    // The record covers all three entries of the test. A single message therefore also proves that
    // opening the total page with 2022 fell back to the first combo item without asking for a
    // year.
    EXPECT_EQ(Mensagens(false), QStringList{"selecione o ano"});
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    EXPECT_EQ(dm.pool().Ocupados(), 2) << "the lists of both pages stay bound until their next fill";
}

TEST_F(Consultas2, TheTotalCalculationPrintsOnlyTheSelectedColumns) {
    NotasAntecipacao();
    Mostrando([&] {
        Posiciona(janela->DBGrid7, "CODIGO_NOTA", QStringLiteral("201"));
        DuploClique(janela->DBGrid7);
        // click() emits the clicked signal as a user's press would, whereas setChecked() would
        // only emit toggled. Index 1 is the column set for which the print is refused.
        janela->Radios4[1]->click();
        janela->BitBtn15->click();
    });
    janela->MostraAntTotalPorNota(QStringLiteral("2024"));
    EXPECT_EQ(Mensagens(false),
              QStringList{"só pode imprimir consulta de campos selecionados. Escolha em EXIBIR CAMPOS acima"});
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("0"));
}

TEST_F(Consultas2, TitleClicksSortAscendingEveryTime) {
    NotasAntecipacao();
    QStringList primeira, segunda;
    Mostrando([&] {
        // The column is looked up by its field name, so the test does not depend on the order of
        // the grid's columns. indexOf gives -1 for a missing field, which the next check catches.
        const int coluna = Campos(janela->DBGrid4).indexOf(QStringLiteral("A_RECOLHER"));
        ASSERT_GE(coluna, 0);
        emit janela->DBGrid4->titleClicked(coluna);
        primeira = Grade(janela->DBGrid4, {"CODIGO_NOTA"});
        emit janela->DBGrid4->titleClicked(coluna);
        segunda = Grade(janela->DBGrid4, {"CODIGO_NOTA"});
    });
    janela->MostraAntParcPorNota(QString());
    EXPECT_EQ(primeira, (QStringList{"203", "200"}));
    // Note 203 collects 20 and note 200 more than 850 in either form, so ascending order puts 203
    // first. A second click that reversed the order would give 200 first.
    EXPECT_EQ(segunda, primeira);
    // Sorting twice must leave just the one list holding a place in the pool.
    EXPECT_EQ(dm.pool().Ocupados(), 1);
}

TEST_F(Consultas2, ExportsProposeTheirNameInTheTmpFolderAndWriteTheGrid) {
    NotasAntecipacao();
    struct Caso {
        QPushButton* botao;
        bool calculo;  // on the calculation sub-page of note 200
        bool total;
        const char* nome;
        int linhas;  // header and rows
    };
    // The row counts include the header: 2024 has one partial note (200) and two total notes (200
    // and 201), and note 200 has two items in either calculation (6 and 9 partial, 1 and 2 total).
    const Caso casos[] = {
        {janela->BitBtn9, false, false, "AntParcTotPorNota.csv", 2},
        {janela->BitBtn7, true, false, "AntParcDetermNota.csv", 3},
        {janela->BitBtn12, false, true, "AntTotalTotPorNota.csv", 3},
        {janela->BitBtn16, true, true, "AntTotalDetermNota.csv", 3},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // Every round writes to its own file, so a file left by an earlier export cannot satisfy a
        // later case.
        const QString arquivo = pasta.file(QStringLiteral("export%1.csv").arg(++n));
        // The answer has to be queued before the entry, since the save dialog is opened by the
        // click inside the showing.
        dialogos.answerSaveFile(arquivo);
        ui::DBGrid* lista = c.total ? janela->DBGrid7 : janela->DBGrid4;
        Mostrando([&] {
            if (c.calculo) {
                Posiciona(lista, "CODIGO_NOTA", QStringLiteral("200"));
                DuploClique(lista);
            }
            c.botao->click();
        });
        if (c.total) janela->MostraAntTotalPorNota(QStringLiteral("2024"));
        else janela->MostraAntParcPorNota(QStringLiteral("2024"));
        // Takes the last dialog shown, so a message box appearing after the save dialog would fail
        // the check of the kind below.
        const auto& pedido = dialogos.shown().back();
        EXPECT_EQ(pedido.kind, ui::ScriptedDialogs::Kind::SaveFile);
        EXPECT_EQ(pedido.defaultName, QLatin1String(c.nome));
        EXPECT_EQ(QDir(pedido.folder).dirName(), QStringLiteral("tmp")) << c.nome;
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nome;
        // Skipping empty parts drops the piece after the final line break, which would otherwise
        // count as one more row.
        EXPECT_EQ(QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), c.linhas)
            << c.nome;
    }
}

TEST_F(Consultas2, TheNotesOfTheTotalListExportAsWrittenByHand) {
    NotasAntecipacao();
    const QString arquivo = pasta.file(QStringLiteral("notas.csv"));
    dialogos.answerSaveFile(arquivo);
    Mostrando([&] { janela->BitBtn12->click(); });
    janela->MostraAntTotalPorNota(QStringLiteral("2024"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole text is compared, which fixes the field order, the day-first dates, the decimal
    // comma without a thousands point, the quoted empty values and the line break after the last
    // row.
    const QString esperado = QStringLiteral(
        // The header names the fields without quotes; every value is quoted.
        "CODIGO_NOTA;DATAENT_CONFIRM;DATABASE_ANTEC;ANO;MES;VLR_PRODUTO;TOTAL_PROD;BC_ADOTADA;DEBITO;CREDITO;DEVIDA;"
        "RET_ADMITIDA;OUTRAS_RED;SDO_RECOLHER;A_RECOLHER;MODELO;SERIE;NUMERO;END_UF;FORNEC_NOME;FORNEC_CNPJ;CHAVE_NFE\r\n"
        "\"200\";\"12/03/2024\";\"10/03/2024\";\"2024\";\"3\";\"1200\";\"1200\";\"1400\";\"223\";\"70\";\"153\";"
        "\"0\";\"0\";\"135\";\"135\";\"\";\"\";\"5200\";\"SP\";\"REMETENTE 10\";\"10000\";\"\"\r\n"
        "\"201\";\"20/03/2024\";\"18/03/2024\";\"2024\";\"3\";\"100\";\"100\";\"120\";\"20,4\";\"0\";\"20,4\";"
        "\"0\";\"0\";\"20,4\";\"20,4\";\"\";\"\";\"5201\";\"SP\";\"REMETENTE 10\";\"10000\";\"\"\r\n");
    EXPECT_EQ(QString::fromLatin1(f.readAll()), esperado);
}

}  // namespace
