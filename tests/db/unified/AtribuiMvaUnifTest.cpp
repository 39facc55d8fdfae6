#include "AntecipUnifTeste.h"

#include "registers/TFrCadastrosApl2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The codes of the unified items as the fixture leaves them, in origin and
// origin-key order: origin 1's 20 to 25, origin 2's 20 and 21.
constexpr const char* kIni = "NULL|0|NULL|7|NULL|NULL|NULL|0";
const QString kInicial = QString::fromUtf8(kIni);

QString Texto(const fb::Query& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

bool GrupoE(const fb::Query& q, const QString& chave) {
    return QStringList{Texto(q, "NCM"), Texto(q, "EMIT_UF"), Texto(q, "ALIQCRED_ADMITIDA"), Texto(q, "ANO"),
                       Texto(q, "COD_MVA")}
               .join(QLatin1Char('|')) == chave;
}

class Atribuicao : public AntecipUnif {
protected:
    QString Codigos() {
        return Coluna(QStringLiteral("SELECT COD_MVA FROM AB_ENT3_IT_NF ORDER BY COD_BD_ORIGEM, COD_PK_ORIGEM"))
            .join(QLatin1Char('|'));
    }
    void Restaura() {
        Sql("UPDATE AB_ENT3_IT_NF SET COD_MVA = NULL");
        Sql("UPDATE AB_ENT3_IT_NF SET COD_MVA = 0 WHERE COD_PK_ORIGEM = 21");
        Sql("UPDATE AB_ENT3_IT_NF SET COD_MVA = 7 WHERE COD_BD_ORIGEM = 1 AND COD_PK_ORIGEM = 23");
        ASSERT_EQ(Codigos(), kInicial);
    }
    // Opens a view from the menu as the user does; view 3 from the group
    // row of the 2023 items at rate 12 without code.
    ui::DBGrid* AbreVisao(int visao) {
        antecip->BitBtn2->click();
        if (visao == 1) {
            antecip->Button1->click();
            return antecip->DBGrid1;
        }
        antecip->Button3->click();
        antecip->ComboBox1->setCurrentIndex(antecip->ComboBox1->count() - 1);
        if (visao == 2) return antecip->DBGrid5;
        fb::Query* q = antecip->DBGrid5->DataSet();
        for (q->First(); !q->Eof() && !GrupoE(*q, QStringLiteral("22011000|SP|12|2023|")); q->Next()) {
        }
        antecip->DBGrid5DblClick();
        return antecip->DBGrid6;
    }
};

TEST_F(Atribuicao, EachRunWritesExactlyTheItemsItsRowsReachOrRefuses) {
    enum Botao { Atribui, SemMva, AnulaMva };
    struct Caso {
        const char* nome;
        int visao;
        // Rows to mark: items as "origin/key", group rows as their key.
        QStringList linhas;
        const char* codigo;
        Botao botao;
        const char* codigos;   // expected, in the order of kInicial
        const char* mensagem;  // expected message; none when empty
    };
    const Caso casos[] = {
        {"one item", 1, {"1/22"}, "8", Atribui, "NULL|0|8|7|NULL|NULL|NULL|0", ""},
        {"two items of two origins, no MVA", 1, {"1/20", "2/20"}, "", SemMva, "0|0|NULL|7|NULL|NULL|0|0", ""},
        {"two items, code cleared", 1, {"1/23", "2/21"}, "", AnulaMva, "NULL|0|NULL|NULL|NULL|NULL|NULL|NULL", ""},
        // The 2023 row at rate 12 reaches the item of origin 2 whose row
        // differs only in its code; not the 2024 item nor the undated one.
        {"group of one year", 2, {"22011000|SP|12|2023|"}, "8", Atribui, "NULL|0|8|7|NULL|8|NULL|8", ""},
        // A row without year reaches only the undated item of its NCM,
        // state and rate, not those of 2023 and 2024.
        {"group without year", 2, {"22011000|SP|12||"}, "8", Atribui, "NULL|0|NULL|7|8|NULL|NULL|0", ""},
        // Empty rate: only the item without rate, not those at 12.
        {"group with an empty rate", 2, {"22011000|SP||2023|"}, "", SemMva, "0|0|NULL|7|NULL|NULL|NULL|0", ""},
        // Empty NCM and state: only its own item, not origin 2's item 20
        // (whose rate is empty too).
        {"group without NCM and state", 2, {"||12||0"}, "", AnulaMva, "NULL|NULL|NULL|7|NULL|NULL|NULL|0", ""},
        {"two group rows", 2, {"22011000|SP|12|2023|", "22011000|SP|12|2024|7"}, "7", Atribui,
         "NULL|0|7|7|NULL|7|NULL|7", ""},
        {"one item of a group", 3, {"1/25"}, " 8 ", Atribui, "NULL|0|NULL|7|NULL|8|NULL|0", ""},
        {"code not in the register", 1, {"1/22"}, "9", Atribui, kIni,
         "o código 9 não é um sub-ítem da tabela de MVAs da aplicação: nada foi gravado"},
        {"code 0 typed", 1, {"1/22"}, "0", Atribui, kIni,
         "o código 0 não é um sub-ítem da tabela de MVAs da aplicação: nada foi gravado"},
        {"blanks", 1, {"1/22"}, "   ", Atribui, kIni, "Informe um código de NCM válido"},
        {"text without digits", 2, {"22011000|SP|12||"}, "abc", Atribui, kIni,
         "Informe um código de NCM válido"},
        {"decimal code", 1, {"1/22"}, "8,5", Atribui, kIni, "Informe um código de NCM válido"},
        {"empty box", 3, {"1/22"}, "", Atribui, kIni, "Informe um código de NCM válido"},
        {"nothing marked", 1, {}, "8", Atribui, kIni,
         "Selecione uma ou mais (CTRL+BOTÃO ESQUERDO) linhas abaixo"},
        {"nothing marked in the groups", 2, {}, "", SemMva, kIni,
         "Selecione uma ou mais (CTRL+BOTÃO ESQUERDO) linhas abaixo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Restaura();
        ui::DBGrid* grade = AbreVisao(c.visao);
        const int marcadas = Marca(grade, [&](const fb::Query& q) {
            for (const QString& l : c.linhas) {
                const QStringList item = l.split(QLatin1Char('/'));
                if (c.visao == 2 ? GrupoE(q, l)
                                 : item.size() == 2 && Item(q, item.at(0).toInt(), item.at(1).toInt()))
                    return true;
            }
            return false;
        });
        ASSERT_EQ(marcadas, c.linhas.size());
        QLineEdit* edit = c.visao == 1 ? antecip->Edit4 : c.visao == 2 ? antecip->Edit3 : antecip->Edit5;
        edit->setText(QString::fromUtf8(c.codigo));
        QPushButton* botoes[3][3] = {{antecip->Button28, antecip->Button29, antecip->Button30},
                                     {antecip->Button24, antecip->Button25, antecip->Button26},
                                     {antecip->Button33, antecip->Button34, antecip->Button35}};
        dialogos.clear();
        botoes[c.visao - 1][c.botao]->click();
        EXPECT_EQ(Codigos(), QString::fromUtf8(c.codigos));
        const QString mensagem = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(dialogos.messages(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        EXPECT_TRUE(relatos.empty());
    }
}

TEST_F(Atribuicao, AfterAWriteTheViewIsReopenedOnTheSameRowAndAWriteInAGroupsItemsRefreshesTheGroups) {
    // View 1 ordered by value, cursor on the fourth row and on column 3.
    ui::DBGrid* grade = AbreVisao(1);
    antecip->AtualizaItensUnificados(QStringLiteral("VALORPRODUTO"));
    grade->DataSet()->setRecNo(4);
    grade->setSelectedIndex(3);
    Marca(grade, [](const fb::Query& q) { return Item(q, 1, 23); });
    grade->DataSet()->setRecNo(4);
    antecip->Button29->click();
    EXPECT_EQ(antecip->OrdemItens, QStringLiteral("VALORPRODUTO"));
    EXPECT_EQ(grade->DataSet()->RecNo(), 4);
    EXPECT_EQ(grade->SelectedIndex(), 3);
    EXPECT_TRUE(grade->SelectedRows().isEmpty());
    EXPECT_EQ(Valor("SELECT COD_MVA FROM AB_ENT3_IT_NF WHERE COD_BD_ORIGEM = 1 AND COD_PK_ORIGEM = 23"),
              QStringLiteral("0"));

    // A write in view 3 shows in view 2 after "&Retornar": the 2023 row at
    // rate 12 without code splits into one with code 8 and one without.
    grade = AbreVisao(3);
    Marca(grade, [](const fb::Query& q) { return Item(q, 1, 25); });
    antecip->Edit5->setText(QStringLiteral("8"));
    antecip->Button33->click();
    EXPECT_TRUE(antecip->GrupoAlterado);
    QStringList itens = consultateste::Linhas(grade->dataSource(), {"COD_BD_ORIGEM", "COD_PK_ORIGEM", "COD_MVA"});
    itens.sort();
    EXPECT_EQ(itens, (QStringList{"1|22|", "1|25|8", "2|21|0"}));
    antecip->BitBtn4->click();
    QStringList grupos = consultateste::Linhas(antecip->DBGrid5->dataSource(), {"ANO", "COD_MVA", "QTE"});
    EXPECT_TRUE(grupos.contains(QStringLiteral("2023||1")));
    EXPECT_TRUE(grupos.contains(QStringLiteral("2023|8|1")));
    // Opening view 3 again clears the marker and the box.
    antecip->DBGrid5DblClick();
    EXPECT_FALSE(antecip->GrupoAlterado);
    EXPECT_TRUE(antecip->Edit5->text().isEmpty());
}

TEST_F(Atribuicao, ARunThatFailsOnOneRowWritesNothingAtAll) {
    // The unified database refuses a change of origin 2's item 21.
    Sql("CREATE EXCEPTION E_TESTE 'item bloqueado'");
    Sql("CREATE TRIGGER T_TESTE FOR AB_ENT3_IT_NF BEFORE UPDATE AS BEGIN "
        "IF (OLD.COD_BD_ORIGEM = 2 AND OLD.COD_PK_ORIGEM = 21) THEN EXCEPTION E_TESTE; END");
    // Items: origin 1's 22 comes first and would be written.
    ui::DBGrid* grade = AbreVisao(1);
    Marca(grade, [](const fb::Query& q) { return Item(q, 1, 22) || Item(q, 2, 21); });
    antecip->Edit4->setText(QStringLiteral("8"));
    antecip->Button28->click();
    EXPECT_EQ(Codigos(), kInicial);
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("ERRO ROTINA TFrAntecipUnif::AtribuiMva: nenhum")));
    EXPECT_TRUE(relatos[0].linhas.join(' ').contains(QStringLiteral("UPDATE AB_ENT3_IT_NF SET COD_MVA = 8")));
    EXPECT_EQ(dialogos.messages().size(), 1);

    // Groups: the undated row is written first, then the 2023 row fails.
    relatos.clear();
    dialogos.clear();
    grade = AbreVisao(2);
    Marca(grade, [](const fb::Query& q) { return GrupoE(q, "22011000|SP|12||") || GrupoE(q, "22011000|SP|12|2023|0"); });
    antecip->Button25->click();
    EXPECT_EQ(Codigos(), kInicial);
    EXPECT_EQ(relatos.size(), 1u);
    // The pooled queries of the grids are still usable.
    EXPECT_EQ(consultateste::Linhas(grade->dataSource(), {"QTE"}).size(), 7);
}

// "<<<" of the three boxes and "Cadastro de MVAs" of the menu open the
// application's MVA register; a subitem picked fills the box's code and
// seven lines, nothing after Esc.
TEST_F(Atribuicao, ThePickerFillsTheBoxFromTheChosenSubitem) {
    bool escolhe = true;
    QStringList vistos;
    FrCadastrosApl2Janela().MostraModal = [&] {
        TFrCadastrosApl2& j = *FrCadastrosApl2;
        vistos << j.PageControlTab5->ActivePage()->objectName();
        if (!escolhe) return 2;
        for (ui::DBGrid* g : {j.DBGrid44, j.DBGrid21, j.DBGrid22, j.DBGrid23}) {
            EXPECT_TRUE(g->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(1)));
            if (g == j.DBGrid44) j.DBGrid44DblClick();
            if (g == j.DBGrid21) j.DBGrid21DblClick();
            if (g == j.DBGrid22) j.DBGrid22DblClick();
            if (g == j.DBGrid23) j.DBGrid23DblClick();
        }
        EXPECT_TRUE(j.DBGrid24->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(7)));
        j.DBGrid24DblClick();
        return 1;
    };
    const QStringList sete = {U("VIGÊNCIA: 1 - de 01/01/2023 a "), "GRUPO: BEBIDAS", "SUBGRUPO: AGUAS",
                              U("ÍTEM: AGUA MINERAL"), "SUB ITEM: EM GARRAFA",
                              "ITEM DO ANEXO 1: 3.1       MVA: 40,5", U("NCM´s do ÍTEM: 2201")};
    const auto linhas = [&](int visao) {
        const std::array<QLabel*, 7>& l =
            visao == 1 ? antecip->LinhasItens : visao == 2 ? antecip->LinhasGrupos : antecip->LinhasItensGrupo;
        QStringList r;
        for (QLabel* x : l) r << x->text();
        return r;
    };
    for (int visao = 1; visao <= 3; ++visao) {
        SCOPED_TRACE(visao);
        ui::DBGrid* grade = AbreVisao(visao);
        QLineEdit* edit = visao == 1 ? antecip->Edit4 : visao == 2 ? antecip->Edit3 : antecip->Edit5;
        QPushButton* botao = visao == 1 ? antecip->Button27 : visao == 2 ? antecip->Button23 : antecip->Button32;
        EXPECT_TRUE(botao->isEnabled());
        // Nothing marked: the register does not open.
        vistos.clear();
        dialogos.clear();
        botao->click();
        EXPECT_TRUE(vistos.isEmpty());
        EXPECT_EQ(dialogos.messages(), QStringList{"Selecione uma ou mais linha na grade abaixo"});
        ASSERT_GT(Marca(grade, [](const fb::Query&) { return true; }), 0);
        escolhe = true;
        edit->setText("99");
        botao->click();
        EXPECT_EQ(vistos, QStringList{"TabSheet5_1"});
        EXPECT_EQ(edit->text(), "7");
        EXPECT_EQ(linhas(visao), sete);
        // Esc: the box keeps what it showed; nothing is written.
        escolhe = false;
        edit->setText("8");
        botao->click();
        EXPECT_EQ(edit->text(), "8");
        EXPECT_EQ(linhas(visao), sete);
        EXPECT_EQ(Codigos(), kInicial);
    }
    // The menu's register shows the record picked, and nothing after Esc.
    antecip->BitBtn2->click();
    escolhe = true;
    dialogos.clear();
    antecip->Button4->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages()[0].contains("EM GARRAFA")) << dialogos.messages()[0].toStdString();
    escolhe = false;
    dialogos.clear();
    antecip->Button4->click();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_TRUE(relatos.empty());
    delete FrCadastrosApl2;
}

}  // namespace
