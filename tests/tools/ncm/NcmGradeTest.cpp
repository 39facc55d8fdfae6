// The grids of the anticipation window, typed into with the keyboard: a key
// opens the cell's editor, Enter gives its text to the row, leaving the row
// writes it, Esc drops the text, a refused value is said, and read-only and
// look-up cells stay shut.

#include "NcmFixture.h"
#include "fb/Table.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/GradeEditavel.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using ncmteste::NcmFixture;
using zelmonte::GradeEditavel;

class NcmGrade : public NcmFixture {
protected:
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
        for (const char* c : {"INSERT INTO CADLOTES_00CADUFS (UF, NOME_UF, ALIQUOTA_ICMS) VALUES ('BA', 'BAHIA', 7)",
                              "INSERT INTO CADLOTES_00CADUFS (UF, NOME_UF, ALIQUOTA_ICMS) VALUES ('SP', 'SAO PAULO', 12)",
                              "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO) VALUES (7, 'PNEUS')"})
            m->EnviaComandoDb(QString(c));
        t = std::make_unique<zelmonte::Tdmtabelas>(*m);
        t->AbreTabelasLotes();
        grade.setDataSource(&t->DsTbUfs);
        grade.resize(600, 300);
        grade.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
        dialogos.clear();
    }
    int Coluna(GradeEditavel& g, const QString& campo) {
        for (int c = 0; c < g.ColumnCount(); ++c)
            if (g.Column(c).FieldName().compare(campo, Qt::CaseInsensitive) == 0) return c;
        return -1;
    }
    void Vai(int linha, const QString& campo) { grade.setCurrentIndex(grade.model()->index(linha, Coluna(grade, campo))); }
    QStringList Gravado() {
        auto db = ConexaoDireta();
        return Linhas(*db, "SELECT UF, NOME_UF, ALIQUOTA_ICMS FROM CADLOTES_00CADUFS ORDER BY UF");
    }
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::Tdmtabelas> t;
    GradeEditavel grade;
};

TEST_F(NcmGrade, AKeyOpensTheEditorEnterGivesTheTextAndLeavingTheRowWritesIt) {
    Vai(0, "ALIQUOTA_ICMS");
    // The first key opens the editor with itself; the rest go to the editor.
    QTest::keyClick(&grade, '1');
    ASSERT_TRUE(grade.Editor());
    QTest::keyClicks(grade.Editor(), "7,5");
    EXPECT_EQ(grade.Editor()->text(), "17,5");
    QTest::keyClick(grade.Editor(), Qt::Key_Return);
    EXPECT_FALSE(grade.Editor());
    EXPECT_EQ(t->TbUfs.State(), fb::DataSetState::Edit);
    EXPECT_EQ(Gravado().first(), "BA|BAHIA|7") << "nothing written while the row is typed";
    Vai(1, "NOME_UF");
    EXPECT_EQ(t->TbUfs.State(), fb::DataSetState::Browse);
    EXPECT_EQ(Gravado(), (QStringList{"BA|BAHIA|17,5", "SP|SAO PAULO|12"}));

    // A state typed in lower case is kept as its code: upper case.
    t->TbUfs.Append();
    ASSERT_TRUE(grade.Digita(t->TbUfs.RecNo() - 1, "UF", "rj"));
    ASSERT_TRUE(grade.Digita(t->TbUfs.RecNo() - 1, "ALIQUOTA_ICMS", "12"));
    t->TbUfs.Post();
    EXPECT_EQ(Gravado(), (QStringList{"BA|BAHIA|17,5", "RJ||12", "SP|SAO PAULO|12"}));
    EXPECT_EQ(t->ObtemAliquotaIcmsUf(" rj").value().toDouble(), 12.0);
    Vai(0, "NOME_UF");

    // Esc drops what was typed.
    QTest::keyClicks(&grade, "X");
    ASSERT_TRUE(grade.Editor());
    QTest::keyClick(grade.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(grade.Editor());
    EXPECT_EQ(t->TbUfs.State(), fb::DataSetState::Browse);
}

TEST_F(NcmGrade, ARefusedValueIsSaidAndReadOnlyAndLookupCellsStayShut) {
    EXPECT_FALSE(grade.Digita(0, "ALIQUOTA_ICMS", "abc"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains("ALIQUOTA_ICMS")) << dialogos.messages().first().toStdString();
    EXPECT_EQ(grade.model()->data(grade.model()->index(0, Coluna(grade, "ALIQUOTA_ICMS"))).toString(), "7");

    grade.SomenteLeitura = {"UF"};
    EXPECT_FALSE(grade.Editavel(grade.model()->index(0, Coluna(grade, "UF"))));
    EXPECT_FALSE(grade.Digita(0, "UF", "RJ"));
    Vai(0, "UF");
    QTest::keyClicks(&grade, "R");
    EXPECT_FALSE(grade.Editor());

    GradeEditavel itens;
    itens.setDataSource(&t->DsTbAntTotais);
    EXPECT_FALSE(itens.Editavel(itens.model()->index(0, Coluna(itens, "NomeProd"))));
    GradeEditavel consulta;
    consulta.setDataSource(t->CsResumoAntecLote(1));
    EXPECT_FALSE(consulta.Editavel(consulta.model()->index(0, 0)));
    t->FechaTabelasLotes();
}

}  // namespace
