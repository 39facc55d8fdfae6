#include "AntecipUnifTeste.h"
#include "queries/TFrConsultaApl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The unified items' codes, in origin and origin-key order: origin 1's
// items 20 to 25, then origin 2's 20 and 21.
const QString kCodigos = QStringLiteral("SELECT COD_MVA FROM AB_ENT3_IT_NF ORDER BY COD_BD_ORIGEM, COD_PK_ORIGEM");
const QString kSemSelecao = QStringLiteral("Selecione uma ou mais (CTRL+BOTÃO ESQUERDO) linhas abaixo");
const QString kCodigoInvalido = QStringLiteral("Informe um código de NCM válido");

QString Texto(const fb::Query& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

// A group row by its NCM, state, rate, year and code (empty for NULL).
std::function<bool(const fb::Query&)> Grupo(const QString& chave) {
    return [chave](const fb::Query& q) {
        return QStringList{Texto(q, "NCM"), Texto(q, "EMIT_UF"), Texto(q, "ALIQCRED_ADMITIDA"), Texto(q, "ANO"),
                           Texto(q, "COD_MVA")}
                   .join(QLatin1Char('|')) == chave;
    };
}

class AntecipUnifJanela : public AntecipUnif {
protected:
    QStringList Codigos() { return Coluna(kCodigos); }
    QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return consultateste::Linhas(g->dataSource(), campos);
    }
    // A picture of the window as it is shown, for a person to look at.
    void Retrata(const QString& nome) {
        QCoreApplication::processEvents();
        const QPixmap imagem = antecip->grab();
        EXPECT_TRUE(imagem.save(QDir(testsupport::pagesForReview()).filePath(nome + QStringLiteral(".png")))) << nome;
    }
    void Posiciona(ui::DBGrid* g, const std::function<bool(const fb::Query&)>& teste) {
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (teste(*q)) return;
        FAIL() << "linha não encontrada em " << g->objectName().toStdString();
    }
};

TEST_F(AntecipUnifJanela, ExecuteOpensTheUnifiedDatabaseOnTheMenuAndClosesItWhenTheWindowCloses) {
    // The test's own module was opened by the fixture; the window reopens it.
    bool aberto = false;
    antecip->PageControl1->setActivePage(antecip->TabSheet3);
    antecip->MostraModal = [&] {
        aberto = dm.db.Connected();
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
        EXPECT_EQ(antecip->PainelCaminho->text(), Arquivo());
        EXPECT_TRUE(antecip->PainelServidor->text().isEmpty());
        // Esc on a view goes back to the menu; on the menu it closes.
        antecip->Button1->click();
        antecip->reject();
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
        EXPECT_EQ(antecip->DBGrid1->dataSource(), nullptr);
        return int(QDialog::Rejected);
    };
    // Through the main window's launcher.
    ASSERT_TRUE(janela->Button91->isEnabled());
    janela->Button91->click();
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(dm.db.Connected());
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
}

TEST_F(AntecipUnifJanela, ViewsOfItemsGroupsAndAGroupsItemsWithTheirSortsTotalsNoteAndCompanyPages) {
    // The "Tabela" entry only points to the other one.
    antecip->Button2->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"use a opção \"Atribui MVA por grupo de NCM ítens entradas - Consulta\""});
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    dialogos.clear();
    Retrata(QStringLiteral("antecipunif_menu"));

    // View 1: every item in key order; a title click orders by that column.
    antecip->Button1->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(Grade(antecip->DBGrid1, {"COD_BD_ORIGEM", "COD_PK_ORIGEM"}),
              (QStringList{"1|20", "1|21", "1|22", "1|23", "1|24", "1|25", "2|20", "2|21"}));
    int colunaValor = -1;
    for (int c = 0; c < antecip->DBGrid1->ColumnCount(); ++c)
        if (antecip->DBGrid1->Column(c).FieldName() == QStringLiteral("VALORPRODUTO")) colunaValor = c;
    ASSERT_GE(colunaValor, 0);
    antecip->DBGrid1TitleClick(colunaValor);
    EXPECT_EQ(antecip->OrdemItens, QStringLiteral("VALORPRODUTO"));
    EXPECT_EQ(Grade(antecip->DBGrid1, {"VALORPRODUTO"}),
              (QStringList{"0,01", "0,5", "10", "50", "99,99", "100", "200", "1234,56"}));
    Retrata(QStringLiteral("antecipunif_itens"));
    antecip->BitBtn2->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(antecip->DBGrid1->dataSource(), nullptr);
    // From the menu, view 1 starts again in key order.
    antecip->Button1->click();
    EXPECT_TRUE(antecip->OrdemItens.isEmpty());
    EXPECT_EQ(Grade(antecip->DBGrid1, {"COD_PK_ORIGEM"}).first(), QStringLiteral("20"));

    // Note page from view 1 and back to it; its totals.
    Posiciona(antecip->DBGrid1, [](const fb::Query& q) { return Item(q, 1, 22); });
    antecip->Button8->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet5"));
    EXPECT_EQ(Grade(antecip->DBGrid8, {"COD_PK_ORIGEM", "NUMERO"}), QStringList{"10|1001"});
    EXPECT_EQ(Grade(antecip->DBGrid7, {"COD_PK_ORIGEM"}), (QStringList{"20", "21", "22", "24", "25"}));
    // 1234.56 + 0.01 + 100 + 10 + 0.5
    EXPECT_EQ(antecip->LabelQuantNota->text(), QStringLiteral("5"));
    EXPECT_EQ(antecip->LabelTotalNota->text(), QStringLiteral("1.345,07"));
    Retrata(QStringLiteral("antecipunif_nota"));
    antecip->BitBtn12->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(antecip->DBGrid7->dataSource(), nullptr);

    // A note without items: zero and zero with two decimals.
    antecip->ExibeNotaFiscal(QStringLiteral("999"), QStringLiteral("1"), 2);
    EXPECT_EQ(antecip->LabelQuantNota->text(), QStringLiteral("0"));
    EXPECT_EQ(antecip->LabelTotalNota->text(), QStringLiteral("0,00"));
    // A return code that is neither 1 nor 2: the error, and the page stays.
    antecip->VoltaExibeNotaFiscal = 3;
    antecip->BitBtn12->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet5"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages().first(),
              QStringLiteral("ERRO ROTINA TFrAntecipUnif::BitBtn12Click( TObject* ): Variavel VoltaExibeNotaFiscal (3) "
                             "com valor não previsto"));
    dialogos.clear();
    antecip->VoltaExibeNotaFiscal = 2;
    antecip->BitBtn12->click();

    // Company page of an item of the registered establishment; an item
    // whose note has no establishment code fails and the page stays.
    antecip->Button9->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6"));
    EXPECT_TRUE(antecip->Memo1->toPlainText().contains(QStringLiteral("BETA MATRIZ")));
    EXPECT_TRUE(antecip->PageControl2->TabsVisible());
    Retrata(QStringLiteral("antecipunif_empresa"));
    antecip->BitBtn13->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    Posiciona(antecip->DBGrid1, [](const fb::Query& q) { return Item(q, 2, 21); });
    antecip->Button9->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(dialogos.messages().size(), 1);
    dialogos.clear();
    antecip->BitBtn2->click();

    // View 2: the year box, then the groups of every year or of one.
    antecip->Button3->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet3"));
    QStringList anos;
    for (int i = 0; i < antecip->ComboBox1->count(); ++i) anos << antecip->ComboBox1->itemText(i);
    EXPECT_EQ(anos, (QStringList{"SELECIONE O ANO", "2023", "2024", "TODOS OS ANOS"}));
    EXPECT_EQ(antecip->ComboBox1->currentIndex(), 0);
    const QStringList campos{"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "ANO", "COD_MVA", "TOTAL_PRODUTOS", "QTE"};
    const QStringList todos{"|||||99,99|1",  // origin 2's item 20: everything empty
                            "||12||0|0,01|1",
                            "22011000|SP||2023||1234,56|1",
                            "22011000|SP|12|||10|1",
                            "22011000|SP|12|2023||100,5|2",
                            "22011000|SP|12|2023|0|200|1",
                            "22011000|SP|12|2024|7|50|1"};
    EXPECT_EQ(Grade(antecip->DBGrid5, campos).size(), 7);
    antecip->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(Grade(antecip->DBGrid5, campos), QStringList{"22011000|SP|12|2024|7|50|1"});
    antecip->ComboBox1->setCurrentIndex(1);
    QStringList linhas = Grade(antecip->DBGrid5, campos);
    linhas.sort();
    EXPECT_EQ(linhas,
              (QStringList{"22011000|SP|12|2023|0|200|1", "22011000|SP|12|2023||100,5|2", "22011000|SP||2023||1234,56|1"}));
    antecip->ComboBox1->setCurrentIndex(3);
    linhas = Grade(antecip->DBGrid5, campos);
    linhas.sort();
    QStringList esperadas = todos;
    esperadas.sort();
    EXPECT_EQ(linhas, esperadas);
    // A title click orders by that column, and the order outlives a visit
    // to the menu.
    int colunaTotal = -1;
    for (int c = 0; c < antecip->DBGrid5->ColumnCount(); ++c)
        if (antecip->DBGrid5->Column(c).FieldName() == QStringLiteral("TOTAL_PRODUTOS")) colunaTotal = c;
    ASSERT_GE(colunaTotal, 0);
    antecip->DBGrid5TitleClick(colunaTotal);
    EXPECT_EQ(Grade(antecip->DBGrid5, {"TOTAL_PRODUTOS"}),
              (QStringList{"0,01", "10", "50", "99,99", "100,5", "200", "1234,56"}));
    antecip->BitBtn3->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    antecip->Button3->click();
    EXPECT_EQ(antecip->OrdemGrupos, QStringLiteral("TOTAL_PRODUTOS"));
    EXPECT_EQ(Grade(antecip->DBGrid5, {"TOTAL_PRODUTOS"}).first(), QStringLiteral("0,01"));
    Retrata(QStringLiteral("antecipunif_grupos"));

    // View 3: the items of the 2023 row at rate 12 without code (22 and 25)
    // and those of the row that differs only in its code (origin 2's 21),
    // with their totals.
    Posiciona(antecip->DBGrid5, Grupo(QStringLiteral("22011000|SP|12|2023|")));
    const int linhaGrupo = antecip->DBGrid5->DataSet()->RecNo();
    ui::DataSource* listaGrupos = antecip->DBGrid5->dataSource();
    antecip->DBGrid5DblClick();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet4"));
    QStringList itens = Grade(antecip->DBGrid6, {"COD_BD_ORIGEM", "COD_PK_ORIGEM"});
    itens.sort();
    EXPECT_EQ(itens, (QStringList{"1|22", "1|25", "2|21"}));
    // 100 + 0.5 + 200
    EXPECT_EQ(antecip->LabelQuantGrupo->text(), QStringLiteral("3"));
    EXPECT_EQ(antecip->LabelTotalGrupo->text(), QStringLiteral("300,50"));
    Retrata(QStringLiteral("antecipunif_itens_grupo"));
    // Note and company pages from view 3 go back to view 3.
    antecip->Button18->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet5"));
    antecip->BitBtn12->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet4"));
    antecip->Button19->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6"));
    antecip->BitBtn13->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet4"));
    // Left without a write: the group list is shown as it was.
    antecip->BitBtn4->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet3"));
    EXPECT_EQ(antecip->DBGrid5->dataSource(), listaGrupos);
    EXPECT_EQ(antecip->DBGrid5->DataSet()->RecNo(), linhaGrupo);
    EXPECT_EQ(antecip->DBGrid6->dataSource(), nullptr);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
}

TEST_F(AntecipUnifJanela, MvaLookupsOfAGroupRowAnswerFromTheRegisterOrSayTheRowHasNoMva) {
    antecip->Button3->click();
    antecip->ComboBox1->setCurrentIndex(3);
    // 0 and no code: only the message, the code between the parentheses.
    const struct {
        const char* grupo;
        const char* mensagem;
    } semMva[] = {
        {"||12||0", "código de MVA significa inexistência de MVA para este registro. código atribuido: (0)"},
        {"22011000|SP|12||", "código de MVA significa inexistência de MVA para este registro. código atribuido: ()"},
    };
    for (const auto& c : semMva) {
        dialogos.clear();
        Posiciona(antecip->DBGrid5, Grupo(QString::fromUtf8(c.grupo)));
        antecip->Button11->click();
        EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(c.mensagem)}) << c.grupo;
    }
    // A code of the register: its whole path.
    dialogos.clear();
    Posiciona(antecip->DBGrid5, Grupo(QStringLiteral("22011000|SP|12|2024|7")));
    antecip->Button11->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    for (const char* parte : {"EM GARRAFA", "AGUA MINERAL", "AGUAS", "BEBIDAS", "40,5"})
        EXPECT_TRUE(dialogos.messages().first().contains(QString::fromUtf8(parte))) << parte;

    // A code that the register lacks: the reader's failure, level by level.
    try {
        dmApl.ObtemDadosMvaApl(QStringLiteral("99"));
        ADD_FAILURE() << "sem erro";
    } catch (const std::exception& e) {
        EXPECT_EQ(consulta::TextoDoErro(e),
                  QStringLiteral("ERRO Tdmarquivosapl::ObtemDadosMvaApl\nERRO Tdmarquivosapl::Apl_ObtemDadosSubItemMva\n"
                                 "ERRO ROTINA Tdmarquivosapl::Apl_ObtemDadosSubItemMva: SubItem mva não encontrado"));
    }
    EXPECT_FALSE(dmApl.ObtemDadosMvaApl(QString()).ok);
    // Every query of the pool was given back.
    for (int i = 0; i < 45; ++i) EXPECT_NE(dmApl.PegaQueryGenericoVazio(), nullptr);
}

TEST_F(AntecipUnifJanela, NcmLookupOfAGroupOrItemRowDescribesItsLevelsFromTheNcmTables) {
    // Levels keyed by generator numbers below the position; no sub-item row.
    for (const char* s : {
             "INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (22, 4, '22', 'BEBIDAS')",
             "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) "
             "VALUES (2201, 22, '2201', 'AGUAS MINERAIS')",
             "INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
             "VALUES (1, 2201, '220110', 'AGUAS GASEIFICADAS')",
             "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) "
             "VALUES (2, 1, '2201100', 'NATURAIS')",
         })
        SqlEm(apl, s);
    const QStringList niveis{"CodCapitulo: 22 - BEBIDAS", "CodPosicao: 2201 - AGUAS MINERAIS",
                             "CodSubPosicao: 220110 - AGUAS GASEIFICADAS", "CodItem: 2201100 - NATURAIS",
                             "CodSubItem: 22011000 - Sub Item não localizado"};
    const auto confere = [&](const char* onde) {
        ASSERT_EQ(dialogos.messages().size(), 1) << onde;
        for (const QString& n : niveis) EXPECT_TRUE(dialogos.messages().first().contains(n)) << onde << ": " << n.toStdString();
    };
    antecip->Button3->click();
    antecip->ComboBox1->setCurrentIndex(3);
    ASSERT_TRUE(antecip->Button12->isEnabled());
    Posiciona(antecip->DBGrid5, Grupo(QStringLiteral("22011000|SP|12|2024|7")));
    dialogos.clear();
    antecip->Button12->click();
    confere("grupos");
    // The group's items carry the same NCM.
    antecip->DBGrid5DblClick();
    ASSERT_TRUE(antecip->Button17->isEnabled());
    antecip->DBGrid6->DataSet()->First();
    dialogos.clear();
    antecip->Button17->click();
    confere("ítens do grupo");
    // Without a grid to read, nothing is looked up.
    antecip->BitBtn4->click();
    ASSERT_EQ(antecip->DBGrid6->dataSource(), nullptr);
    dialogos.clear();
    antecip->Button17->click();
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

// "Consulta NCMs do MVA" of the groups and of a group's items: the row's
// NCM without its trailing zeros, asked about, then the application's MVA
// items by that NCM; No shows nothing, a row without NCM asks nothing.
TEST_F(AntecipUnifJanela, MvaNcmLookupAsksAboutTheNcmWithoutTrailingZerosThenOpensTheMvaItems) {
    TFrConsultaApl consulta;
    TFrConsultaApl* anterior = FrConsultaApl;
    FrConsultaApl = &consulta;
    QStringList vistos;
    consulta.MostraModal = [&] {
        const int pagina = consulta.PageControl1->ActivePageIndex() + 1;
        vistos << consulta.Titulo(pagina)->text() + QStringLiteral(" [") + consulta.prefixoNcmItensMva + QLatin1Char(']');
        consulta.Retorna(pagina)->click();
        return consulta.result();
    };
    const QString pergunta = QString::fromUtf8("localica NCM 22011 na tabela de NCMs dos Ítens de MVAs?");
    antecip->Button3->click();
    antecip->ComboBox1->setCurrentIndex(3);
    ASSERT_TRUE(antecip->Button10->isEnabled());
    Posiciona(antecip->DBGrid5, Grupo(QStringLiteral("22011000|SP|12|2024|7")));
    dialogos.answerNo();
    antecip->Button10->click();
    EXPECT_EQ(dialogos.questions(), QStringList{pergunta});
    EXPECT_TRUE(vistos.isEmpty());
    dialogos.clear();
    dialogos.answerYes();
    antecip->Button10->click();
    EXPECT_EQ(dialogos.questions(), QStringList{pergunta});
    // A group without NCM: nothing asked.
    dialogos.clear();
    Posiciona(antecip->DBGrid5, Grupo(QStringLiteral("||12||0")));
    antecip->Button10->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // The items of the 22011000 group.
    Posiciona(antecip->DBGrid5, Grupo(QStringLiteral("22011000|SP|12|2024|7")));
    antecip->DBGrid5DblClick();
    ASSERT_TRUE(antecip->Button15->isEnabled());
    antecip->DBGrid6->DataSet()->First();
    dialogos.answerYes();
    antecip->Button15->click();
    EXPECT_EQ(dialogos.questions(), QStringList{pergunta});
    FrConsultaApl = anterior;
    EXPECT_EQ(vistos, QStringList(2, QStringLiteral("CONSULTA NCM DOS ITENS MVAs TODOS [22011]")));
}

TEST_F(AntecipUnifJanela, OriginsPageFindsTheEstablishmentByCodeOrByFileNameAndCorrectsTheRow) {
    antecip->Button7->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet8"));
    Retrata(QStringLiteral("antecipunif_origens"));
    EXPECT_EQ(Grade(antecip->DBGrid10, {"CODIGO", "CODIGOESTAB"}), (QStringList{"1|102", "2|111222333"}));
    Posiciona(antecip->DBGrid10, [](const fb::Query& q) { return q.FieldByName("CODIGO").AsInteger() == 2; });
    // Copied while its CNPJ was not registered: found neither way.
    antecip->Button39->click();
    antecip->Button40->click();
    EXPECT_EQ(dialogos.messages(), (QStringList{"estabelecimento não localizado", "estabelecimento não localizado"}));
    EXPECT_TRUE(dialogos.questions().isEmpty());

    // Once registered (names with apostrophes), found by the file's CNPJ;
    // the row is rewritten after both questions, the cursor kept.
    SqlEm(apl, "INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (11, 'GAMA D''ORO LTDA', 222)");
    SqlEm(apl, "INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) "
               "VALUES (103, 11, 'FILIAL D''OESTE', 222, 44555666000199)");
    dialogos.clear();
    dialogos.answerYes().answerYes();
    antecip->Button40->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("FILIAL D'OESTE")));
    EXPECT_EQ(dialogos.questions(),
              (QStringList{"atualiza registro?", "UPDATE AB0001_BD_ORIGENS\nSET\nCODIGOESTAB = 103,\n"
                                                 "NOME = 'GAMA D''ORO LTDA',\nDESCRICAO = 'FILIAL D''OESTE'\n"
                                                 "WHERE CODIGO = 2?"}));
    EXPECT_EQ(Coluna("SELECT CODIGO, CODIGOESTAB, NOME, DESCRICAO FROM AB0001_BD_ORIGENS ORDER BY CODIGO"),
              (QStringList{"1|102|BETA LTDA|BETA MATRIZ", "2|103|GAMA D'ORO LTDA|FILIAL D'OESTE"}));
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet8"));
    EXPECT_EQ(antecip->DBGrid10->DataSet()->FieldByName("CODIGOESTAB").AsString(), QStringLiteral("103"));
    // Now also found by its code.
    dialogos.clear();
    antecip->Button39->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("GAMA D'ORO LTDA")));

    // A no to the statement leaves the row as it is.
    SqlEm(apl, "UPDATE AUD_02_ESTAB SET NOME = 'OUTRO NOME' WHERE CODIGO = 103");
    dialogos.clear();
    dialogos.answerYes().answerNo();
    antecip->Button40->click();
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AB0001_BD_ORIGENS WHERE CODIGO = 2"), QStringLiteral("FILIAL D'OESTE"));
    antecip->BitBtn15->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
}

}  // namespace
