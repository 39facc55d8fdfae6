// The MVA tasks of the anticipation window: the association of the entry
// items' NCM/UF/rate groups with the NCMs to anticipate and the codes given
// through it; the NCM grouping table, its codes and their distribution to
// the items; the entry items whose MVA code is already given.
//
// The association keeps its NCM as a number: wherever it meets the items it
// is written back as the eight-digit text the items hold, so an NCM with a
// leading zero reaches its items. Every button that writes runs its
// commands as one unit of work.

#include "calc/anticipation/TFrAntecipacoes.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "registers/Triagemcadastrosemp.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "db/audit/RegistroObjetosAud.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrEditaNotaEnt.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfAnexos.h"
#include "records/TInfMva.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

// The NCM grouping table of the audit database.
const QString AUD_ENT100_AGRU_NCM = QStringLiteral("AUD_ENT100_AGRU_NCM");

QString Texto(const QString& v) { return Rotinasgerais::TrataStringFirebird(v); }
QString Numero(const QString& v) { return Rotinasgerais::TrataNumeroFirebird(v); }

// The NCM of the grid's current row shown level by level from the
// application's NCM tables; nothing without a row.
void ConsultaNcmDaLinha(ui::DBGrid* grade) {
    fb::Query* q = LinhaAtual(grade);
    if (!q) return;
    dmarquivosapl->ObtemNcmCodigo(q->FieldByName(QStringLiteral("NCM")).AsString());
}

// The NCM of an association row as the items hold it.
QString NcmOitoDigitos(const QString& ncm) {
    const QString t = ncm.trimmed();
    bool ok = false;
    t.toLongLong(&ok);
    return ok ? t.rightJustified(8, QLatin1Char('0')) : t;
}

QLineEdit* Edicao(QWidget* pai, const char* nome, QLabel* rotulo) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    rotulo->setBuddy(e);
    e->setAccessibleName(rotulo->text());
    return e;
}

// Each field of every row of the grid's query, first to last; the query is
// left on its first row.
template <class F>
void ParaCadaLinha(ui::DBGrid* grade, F f) {
    if (!grade->dataSource()) return;
    fb::Query& q = *grade->DataSet();
    for (q.First(); !q.Eof(); q.Next()) f(q);
    q.First();
}

// The selected rows of the grid, each visited on its row; the position is
// put back.
template <class F>
void ParaCadaSelecionada(ui::DBGrid* grade, F f) {
    if (!grade->dataSource()) return;
    fb::Query& q = *grade->DataSet();
    const int atual = q.RecNo();
    for (const fb::Query::Bookmark& b : grade->SelectedRows()) {
        q.GotoBookmark(b);
        f(q);
    }
    if (atual > 0) q.setRecNo(atual);
}

QString Campo(const fb::Query& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

}  // namespace

// ================================================================ building

void TFrAntecipacoes::ConstroiAssociacao() {
    PageControlTab2_3 = SubPaginas(TabSheet2_3, "PageControlTab2_3");
    TabSheet2_3_1 = NovaPagina(PageControlTab2_3, "TabSheet2_3_1",
                               QStringLiteral("Agrupamento de ítens de entradas por NCM/UF/Aliquota"));
    {
        auto* l = new QVBoxLayout(TabSheet2_3_1);
        auto* grades = new QHBoxLayout;
        auto coluna = [&](const QString& titulo, const char* nome) {
            auto* v = new QVBoxLayout;
            v->addWidget(Titulo(TabSheet2_3_1, titulo));
            ui::DBGrid* g = Grade(TabSheet2_3_1, nome);
            v->addWidget(g, 1);
            grades->addLayout(v, 1);
            return g;
        };
        DBGrid6 = coluna(QStringLiteral("NCM/UF/ALIQUOTAS das entradas AGRUPADO"), "DBGrid6");
        DBGrid7 = coluna(QStringLiteral("Cadastro de NCM´s da antecipação"), "DBGrid7");
        DBGrid8 = coluna(QStringLiteral("Grupos de NCM das entradas cujo NCM é antecipado"), "DBGrid8");
        l->addLayout(grades, 1);
        Button7 = Botao(TabSheet2_3_1, "Button7", QStringLiteral("busca todos"));
        Button10 = Botao(TabSheet2_3_1, "Button10", QStringLiteral("Distribui"));
        BitBtn68 = Botao(TabSheet2_3_1, "BitBtn68", QStringLiteral("&Retorna"));
        l->addLayout(Linha({Button7, Button10, BitBtn68}));
    }
    TabSheet2_3_2 = NovaPagina(PageControlTab2_3, "TabSheet2_3_2", QString());
    {
        auto* l = new QVBoxLayout(TabSheet2_3_2);
        auto* rotulos = new QGridLayout;
        int n = 0;
        for (int i = 36; i <= 47; ++i) {
            if (i == 42) continue;
            RotulosGrupo.push_back(NovoRotulo(TabSheet2_3_2, QStringLiteral("Label%1").arg(i)));
            rotulos->addWidget(RotulosGrupo.back(), n / 4, n % 4);
            ++n;
        }
        l->addLayout(rotulos);
        DBGrid1 = Grade(TabSheet2_3_2, "DBGrid1");
        DBGrid1->setMultiSelect(true);
        l->addWidget(DBGrid1, 1);
        auto* g1 = new QGroupBox(QStringLiteral(" ATRIBUI COD MVA "), TabSheet2_3_2);
        auto* l1 = new QHBoxLayout(g1);
        RadioATodos = new QRadioButton(QStringLiteral(" a todos"), g1);
        RadioSoNulos = new QRadioButton(QStringLiteral("Só aos nulos"), g1);
        RadioATodos->setChecked(true);
        Button8 = Botao(g1, "Button8", QStringLiteral("ATRIBUI"));
        l1->addWidget(RadioATodos);
        l1->addWidget(RadioSoNulos);
        l1->addWidget(Button8);
        auto* g2 = new QGroupBox(QStringLiteral(" ATRIBUI COD.MVA "), TabSheet2_3_2);
        auto* l2 = new QHBoxLayout(g2);
        auto* r1 = new QLabel(QStringLiteral("Código MVA:"), g2);
        Edit1 = Edicao(g2, "Edit1", r1);
        Button9 = Botao(g2, "Button9", QStringLiteral("<<<"));
        Button14 = Botao(g2, "Button14", QStringLiteral("Atribui"));
        for (QWidget* w : {static_cast<QWidget*>(r1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Button9),
                           static_cast<QWidget*>(Button14)})
            l2->addWidget(w);
        auto* g3 = new QGroupBox(QStringLiteral(" DEFINA ANTECIPAR "), TabSheet2_3_2);
        auto* l3 = new QHBoxLayout(g3);
        Button15 = Botao(g3, "Button15", QStringLiteral("SIM"));
        Button16 = Botao(g3, "Button16", QStringLiteral("NÃO"));
        l3->addWidget(Button15);
        l3->addWidget(Button16);
        BitBtn3 = Botao(TabSheet2_3_2, "BitBtn3", QStringLiteral("&Volta"));
        l->addLayout(Linha({g1, g2, g3, BitBtn3}));
    }
    TabSheet2_3_3 =
        NovaPagina(PageControlTab2_3, "TabSheet2_3_3", QStringLiteral("Confirme as informações antes de distribuir"));
    {
        auto* l = new QVBoxLayout(TabSheet2_3_3);
        l->addWidget(Titulo(TabSheet2_3_3, QStringLiteral("Confirme as informações antes de distribuir")));
        DBGrid9 = Grade(TabSheet2_3_3, "DBGrid9");
        DBGrid9->setMultiSelect(true);
        l->addWidget(DBGrid9, 1);
        Button11 = Botao(TabSheet2_3_3, "Button11", QStringLiteral("PODE ATRIBUIR"));
        auto* g = new QGroupBox(QStringLiteral("ATRIBUI MVA"), TabSheet2_3_3);
        auto* lg = new QHBoxLayout(g);
        auto* r2 = new QLabel(QStringLiteral("Código MVA:"), g);
        Edit2 = Edicao(g, "Edit2", r2);
        Button13 = Botao(g, "Button13", QStringLiteral("<<<"));
        Button12 = Botao(g, "Button12", QStringLiteral("Atribui"));
        for (QWidget* w : {static_cast<QWidget*>(r2), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Button13),
                           static_cast<QWidget*>(Button12)})
            lg->addWidget(w);
        BitBtn5 = Botao(TabSheet2_3_3, "BitBtn5", QStringLiteral("&Volta"));
        l->addLayout(Linha({Button11, g, BitBtn5}));
    }
    // "<<<": the subitem picked in the company's MVA tables into the code box.
    const auto escolhe = [this](QLineEdit* caixa) {
        return [caixa] {
            const TInfMva m = SelecionaMvaItem();
            if (m.Ok()) caixa->setText(QString::number(m.SubItem.CODIGO));
        };
    };
    AoClicar(this, Button9, escolhe(Edit1));
    AoClicar(this, Button13, escolhe(Edit2));

    AoClicar(this, Button7, [this] { BuscaTodos(); });
    AoClicar(this, Button10, [this] { CsGruposNcmUfAliq(QString()); });
    AoClicar(this, Button8, [this] { AtribuiCodGrupoAosItens(); });
    AoClicar(this, Button14, [this] { AtribuiCodEdit1AosItens(); });
    AoClicar(this, Button15, [this] { DefineAntecipar(1); });
    AoClicar(this, Button16, [this] { DefineAntecipar(0); });
    AoClicar(this, Button11, [this] { PodeAtribuir(); });
    AoClicar(this, Button12, [this] { AtribuiCodEdit2AosGrupos(); });
    connect(DBGrid8, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            OrigemDetalheGrupo = 1;
            MostraGrupoNcmUfAliq(DBGrid8);
        });
    });
    connect(DBGrid9, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            OrigemDetalheGrupo = 2;
            MostraGrupoNcmUfAliq(DBGrid9);
        });
    });
    auto titulo = [this](ui::DBGrid* g, std::function<void(const QString&)> abre) {
        connect(g, &ui::DBGrid::titleClicked, this, [g, abre](int c) {
            janela::Protege([g, abre, c] {
                if (c >= 0 && c < g->ColumnCount()) abre(g->Column(c).FieldName());
            });
        });
    };
    titulo(DBGrid8, [this](const QString& o) { CsNcmAssociados(o); });
    titulo(DBGrid9, [this](const QString& o) { CsGruposNcmUfAliq(o); });
    titulo(DBGrid1, [this](const QString& o) {
        RefazCsItensNcmUfAliq(mvajanelas::Campo(DBGrid1, "V_NCM"), mvajanelas::Campo(DBGrid1, "V_END_UF"), o,
                              mvajanelas::Campo(DBGrid1, "V_ALIQCRED_ADMITIDA"));
    });
}

void TFrAntecipacoes::ConstroiGrupos() {
    PageControlTab2_4 = SubPaginas(TabSheet2_4, "PageControlTab2_4");
    TabSheet2_4_1 = NovaPagina(PageControlTab2_4, "TabSheet2_4_1", QStringLiteral("Grupos de NCM"));
    {
        auto* l = new QVBoxLayout(TabSheet2_4_1);
        auto* gAno = new QGroupBox(QStringLiteral(" FILTRA/DESFILTRA ANO "), TabSheet2_4_1);
        ComboBox2 = new QComboBox(gAno);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->setAccessibleName(QStringLiteral("FILTRA/DESFILTRA ANO"));
        (new QHBoxLayout(gAno))->addWidget(ComboBox2);
        auto* gMva = new QGroupBox(QStringLiteral(" ATRIBUI COD.MVA "), TabSheet2_4_1);
        auto* lm = new QGridLayout(gMva);
        auto* r3 = new QLabel(QStringLiteral("Código MVA:"), gMva);
        Edit3 = Edicao(gMva, "Edit3", r3);
        Button19 = Botao(gMva, "Button19", QStringLiteral("<<<"));
        AoClicar(this, Button19, [this] {
            const TInfMva m = SelecionaMvaItem();
            if (m.Ok()) Edit3->setText(QString::number(m.SubItem.CODIGO));
        });
        Button20 = Botao(gMva, "Button20", QStringLiteral("Atribui"));
        Button31 = Botao(gMva, "Button31", QStringLiteral("Sem MVA"));
        lm->addWidget(r3, 0, 0);
        lm->addWidget(Edit3, 0, 1);
        lm->addWidget(Button19, 0, 2);
        lm->addWidget(Button20, 0, 3);
        lm->addWidget(Button31, 0, 4);
        int i = 0;
        for (int n : {53, 54, 55, 56, 57, 75}) {
            RotulosMva.push_back(NovoRotulo(gMva, QStringLiteral("Label%1").arg(n)));
            lm->addWidget(RotulosMva.back(), 1 + i / 3, i % 3 * 2, 1, 2);
            ++i;
        }
        auto* gDist = new QGroupBox(QStringLiteral(" DISTRIBUI NCM PELOS ÍTENS DE ENTRADAS "), TabSheet2_4_1);
        auto* ld = new QVBoxLayout(gDist);
        RadioTodos = new QRadioButton(QStringLiteral("Distribui para Todos"), gDist);
        RadioVazios = new QRadioButton(QStringLiteral("Somente para os Vazios"), gDist);
        RadioTodos->setChecked(true);
        Button21 = Botao(gDist, "Button21", QStringLiteral("Distribui"));
        ld->addWidget(RadioTodos);
        ld->addWidget(RadioVazios);
        ld->addWidget(Button21);
        l->addLayout(Linha({gAno, gMva, gDist}));
        DBGrid10 = Grade(TabSheet2_4_1, "DBGrid10");
        DBGrid10->setMultiSelect(true);
        l->addWidget(DBGrid10, 1);
        Button17 = Botao(TabSheet2_4_1, "Button17", QStringLiteral("Preenche Tab."));
        Button22 = Botao(TabSheet2_4_1, "Button22", QStringLiteral("Renova Preenche Tab."));
        Button30 = Botao(TabSheet2_4_1, "Button30", QStringLiteral("Exporta Planilha"));
        Button32 = Botao(TabSheet2_4_1, "Button32", QStringLiteral("Consulta MVA"));
        Button34 = Botao(TabSheet2_4_1, "Button34", QStringLiteral("Consulta NCM"));
        Button23 = Botao(TabSheet2_4_1, "Button23", QStringLiteral("Consulta NCMs do MVA"));
        BitBtn6 = Botao(TabSheet2_4_1, "BitBtn6", QStringLiteral("&Retorna"));
        l->addLayout(Linha({Button17, Button22, Button30, Button32, Button34, Button23, BitBtn6}));
    }
    TabSheet2_4_2 = NovaPagina(PageControlTab2_4, "TabSheet2_4_2", QStringLiteral("Consulta agrupada NCM entradas"));
    {
        auto* l = new QVBoxLayout(TabSheet2_4_2);
        l->addWidget(Titulo(TabSheet2_4_2, QStringLiteral("Consulta agrupada NCM entradas")));
        DBGrid11 = Grade(TabSheet2_4_2, "DBGrid11");
        l->addWidget(DBGrid11, 1);
        Button18 = Botao(TabSheet2_4_2, "Button18", QStringLiteral("Avança"));
        BitBtn7 = Botao(TabSheet2_4_2, "BitBtn7", QStringLiteral("&Volta"));
        l->addLayout(Linha({Button18, BitBtn7}));
    }
    TabSheet2_4_3 = NovaPagina(PageControlTab2_4, "TabSheet2_4_3",
                               QStringLiteral("Detalhe da Consulta agrupada NCM entradas"));
    {
        auto* l = new QVBoxLayout(TabSheet2_4_3);
        auto* g = new QGroupBox(QStringLiteral(" Dados do Agrupado NCM "), TabSheet2_4_3);
        auto* lg = new QGridLayout(g);
        const QStringList nomes = {QStringLiteral("CODIGO:"), QStringLiteral("NCM:"), QStringLiteral("EMIT_UF:"),
                                   QStringLiteral("ALIQCRED_ADMITIDA:"), QStringLiteral("ANO:"),
                                   QStringLiteral("COD_MVA:"), QStringLiteral("CONTROLE:")};
        const int rotulos[] = {59, 60, 61, 62, 63, 71, 72};
        for (int i = 0; i < 7; ++i) {
            lg->addWidget(NovoRotulo(g, QStringLiteral("Label%1").arg(rotulos[i]), nomes[i]), 0, i);
            ValoresAgrupado.push_back(NovoRotulo(g, QStringLiteral("Label%1").arg(64 + i)));
            lg->addWidget(ValoresAgrupado.back(), 1, i);
        }
        l->addWidget(g);
        DBGrid12 = Grade(TabSheet2_4_3, "DBGrid12");
        l->addWidget(DBGrid12, 1);
        Button36 = Botao(TabSheet2_4_3, "Button36", QStringLiteral("Consulta NCM"));
        BitBtn22 = Botao(TabSheet2_4_3, "BitBtn22", QStringLiteral("&Volta"));
        l->addLayout(Linha({Button36, BitBtn22}));
    }
    // The NCM of the current row in the application's NCM tables.
    AoClicar(this, Button34, [this] { ConsultaNcmDaLinha(DBGrid10); });
    AoClicar(this, Button36, [this] { ConsultaNcmDaLinha(DBGrid12); });

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
        janela::Protege([this] { CsGruposNcm(QString()); });
    });
    connect(DBGrid10, &ui::DBGrid::titleClicked, this, [this](int c) {
        janela::Protege([this, c] {
            if (c >= 0 && c < DBGrid10->ColumnCount()) CsGruposNcm(DBGrid10->Column(c).FieldName());
        });
    });
    connect(DBGrid10, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            if (!LinhaAtual(DBGrid10)) return;
            LayoutDetalheGrupo = Rotinasgerais::Pergunta(QStringLiteral("Com dados dos produtos")) ? 2 : 0;
            CsItensGrupoNcm(QString());
        });
    });
    connect(DBGrid12, &ui::DBGrid::titleClicked, this, [this](int c) {
        janela::Protege([this, c] {
            if (c >= 0 && c < DBGrid12->ColumnCount()) CsItensGrupoNcm(DBGrid12->Column(c).FieldName());
        });
    });
    connect(DBGrid11, &ui::DBGrid::titleClicked, this, [this](int c) {
        janela::Protege([this, c] {
            if (c >= 0 && c < DBGrid11->ColumnCount()) CsItensAgrupNcmAno(DBGrid11->Column(c).FieldName());
        });
    });
    auto editaNota = [this](ui::DBGrid* g) {
        connect(g, &QAbstractItemView::doubleClicked, this, [g] {
            janela::Protege([g] {
                const QString nota = mvajanelas::Campo(g, "CODIGONOTA");
                if (!nota.isEmpty()) ExecutaEditaNotaEnt(nota.toInt());
            });
        });
    };
    editaNota(DBGrid12);
    AoClicar(this, Button17, [this] { CsItensAgrupNcmAno(QString()); });
    AoClicar(this, Button18, [this] { Avanca(); });
    AoClicar(this, Button22, [this] { RenovaPreencheTab(); });
    AoClicar(this, Button20, [this] { AtribuiCodGrupos(Edit3->text().trimmed()); });
    AoClicar(this, Button31, [this] { AtribuiCodGrupos(QStringLiteral("0")); });
    AoClicar(this, Button21, [this] { Distribui(); });
    AoClicar(this, Button30, [this] { ExportaGruposNcm(); });
    AoClicar(this, Button32, [this] { ConsultaMva(mvajanelas::Campo(DBGrid10, "COD_MVA")); });
    AoClicar(this, Button23, [this] { LocalizaNcmItensMva(mvajanelas::Campo(DBGrid10, "NCM")); });
}

void TFrAntecipacoes::ConstroiJaAtribuidos() {
    PageControlTab2_5 = SubPaginas(TabSheet2_5, "PageControlTab2_5");
    TabSheet2_5_1 = NovaPagina(PageControlTab2_5, "TabSheet2_5_1", QStringLiteral("Consulta Agrupada"));
    {
        auto* l = new QVBoxLayout(TabSheet2_5_1);
        auto* gAno = new QGroupBox(QStringLiteral(" FILTRA/DESFILTRA ANO "), TabSheet2_5_1);
        ComboBox1 = new QComboBox(gAno);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->setAccessibleName(QStringLiteral("FILTRA/DESFILTRA ANO"));
        (new QHBoxLayout(gAno))->addWidget(ComboBox1);
        l->addLayout(Linha({gAno}));
        DBGrid13 = Grade(TabSheet2_5_1, "DBGrid13");
        l->addWidget(DBGrid13, 1);
        Button33 = Botao(TabSheet2_5_1, "Button33", QStringLiteral("Consulta MVA"));
        Button35 = Botao(TabSheet2_5_1, "Button35", QStringLiteral("Consulta NCM"));
        Button40 = Botao(TabSheet2_5_1, "Button40", QStringLiteral("Consulta MVA por NCM"));
        BitBtn23 = Botao(TabSheet2_5_1, "BitBtn23", QStringLiteral("&Retorna"));
        l->addLayout(Linha({Button33, Button35, Button40, BitBtn23}));
    }
    TabSheet2_5_2 =
        NovaPagina(PageControlTab2_5, "TabSheet2_5_2", QStringLiteral("DETALHAMENTO DE ÍTEM DA Consulta Agrupada"));
    {
        auto* l = new QVBoxLayout(TabSheet2_5_2);
        l->addWidget(Titulo(TabSheet2_5_2, QStringLiteral("DETALHAMENTO DE ÍTEM DA Consulta Agrupada")));
        DBGrid14 = Grade(TabSheet2_5_2, "DBGrid14");
        l->addWidget(DBGrid14, 1);
        Button37 = Botao(TabSheet2_5_2, "Button37", QStringLiteral("Consulta NCM"));
        BitBtn24 = Botao(TabSheet2_5_2, "BitBtn24", QStringLiteral("&Retorna"));
        l->addLayout(Linha({Button37, BitBtn24}));
    }
    AoClicar(this, Button35, [this] { ConsultaNcmDaLinha(DBGrid13); });
    AoClicar(this, Button37, [this] { ConsultaNcmDaLinha(DBGrid14); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        janela::Protege([this] { CsMvaJaAtribuida(QString()); });
    });
    connect(DBGrid13, &ui::DBGrid::titleClicked, this, [this](int c) {
        janela::Protege([this, c] {
            if (c >= 0 && c < DBGrid13->ColumnCount()) RefazCsMvaJaAtribuida(DBGrid13->Column(c).FieldName());
        });
    });
    connect(DBGrid13, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            if (LinhaAtual(DBGrid13)) CsMvaJaAtribuidaDet(QString());
        });
    });
    connect(DBGrid14, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            const QString nota = mvajanelas::Campo(DBGrid14, "CODIGONOTA");
            if (!nota.isEmpty()) ExecutaEditaNotaEnt(nota.toInt());
        });
    });
    AoClicar(this, Button33, [this] { ConsultaMva(mvajanelas::Campo(DBGrid13, "COD_MVA")); });
    AoClicar(this, Button40, [this] { LocalizaNcmItensMva(mvajanelas::Campo(DBGrid13, "NCM")); });
}

// ========================================================== shared helpers

void TFrAntecipacoes::ConsultaMva(const QString& codigo) {
    // A code that sorts after "0" is an MVA code; empty, 0 or negative
    // mean no MVA.
    if (codigo.trimmed() > QStringLiteral("0") && !codigo.trimmed().startsWith(QLatin1Char('-'))) {
        const TInfMva mva = Dm().Aud_PegaDadosMva_2(codigo.trimmed());
        if (!mva.Vazio()) mva.MostraDados();
        return;
    }
    ui::ShowMessage(QStringLiteral("código de MVA significa inexistência de MVA para este registro. código atribuido: (") +
                    codigo + QStringLiteral(")"));
}

void TFrAntecipacoes::LocalizaNcmItensMva(const QString& ncm) {
    if (ncm.trimmed().isEmpty()) return;
    const QString curto = RetiraCaractereFinal(ncm.trimmed(), QLatin1Char('0'));
    if (!Rotinasgerais::Pergunta(QStringLiteral("localica NCM ") + curto +
                                 QStringLiteral(" na tabela de NCMs dos Ítens de MVAs")))
        return;
    JanelaConsultas2().SelecionaNcmItensMva(curto);
}

// ===================================================== annex association

void TFrAntecipacoes::CsItensAgrupNcm(const QString& ordem) {
    Carrega(DBGrid6, 200, [&] { return Dm().AudItensEntAgrupNCM2(true, ordem); });
}

void TFrAntecipacoes::CsNcmAntecipar(const QString& ordem) {
    Carrega(DBGrid7, 200, [&] {
        if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não iniciado"));
        return dmarquivosapl->AudAbreNCMAntecipar(ordem);
    });
}

void TFrAntecipacoes::CsNcmAssociados(const QString& ordem) {
    Carrega(DBGrid8, 200, [&] { return Dm().AudNcmAssociadoItens2(ordem); });
}

void TFrAntecipacoes::CsItensNcmUfAliq(const QString& ncm, const QString& uf, const QString& ordem,
                                       const QString& aliq) {
    Carrega(DBGrid1, 200, [&] { return Dm().AudNcmItensEntAntec2(NcmOitoDigitos(ncm), uf, ordem, aliq); });
    Mostra(TabSheet2_3_2);
}

void TFrAntecipacoes::RefazCsItensNcmUfAliq(const QString& ncm, const QString& uf, const QString& ordem,
                                            const QString& aliq) {
    const int linha = DBGrid1->dataSource() ? DBGrid1->DataSet()->RecNo() : 0;
    CsItensNcmUfAliq(ncm, uf, ordem, aliq);
    if (linha > 0 && linha <= DBGrid1->DataSet()->RecordCount()) DBGrid1->DataSet()->setRecNo(linha);
}

void TFrAntecipacoes::CsGruposNcmUfAliq(const QString& ordem) {
    Carrega(DBGrid9, 300, [&] { return Dm().AudItensAntAgrupNcmUfAliq(ordem); });
    Mostra(TabSheet2_3_3);
}

void TFrAntecipacoes::BuscaTodos() {
    if (!DBGrid6->dataSource() || !DBGrid7->dataSource()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Refaz a tabela de NCMs associados a partir dos grupos das entradas "
                                                "(os códigos MVA das linhas que voltarem são mantidos)")))
        return;
    // The codes given to the rows now in the table, by NCM, UF, rate and
    // register row: a row that comes back keeps its code.
    QMap<QString, QString> codigos;
    auto chave = [](const QString& ncm, const QString& uf, const QString& aliq, const QString& reg) {
        return NcmOitoDigitos(ncm) + QLatin1Char('|') + uf.trimmed() + QLatin1Char('|') + Numero(aliq) +
               QLatin1Char('|') + reg.trimmed();
    };
    ParaCadaLinha(DBGrid8, [&](fb::Query& q) {
        if (!q.FieldByName(QStringLiteral("COD_MVA")).IsNull())
            codigos.insert(chave(Campo(q, "NCM_ITEM_ENT"), Campo(q, "UF_ITEM_ENT"), Campo(q, "ALIQ_ITEM_ENT"),
                                 Campo(q, "COD_TAB_NCM_ANTECIPA")),
                           Campo(q, "COD_MVA"));
    });
    struct Registro {
        QString codigo, ncm, item, exceto, inicio, fim, controle;
    };
    std::vector<Registro> cadastro;
    ParaCadaLinha(DBGrid7, [&](fb::Query& q) {
        cadastro.push_back({Campo(q, "CODIGO"), Campo(q, "NCM_ANTECIPAR"), Campo(q, "ITEM_ANEXO1"), Campo(q, "EXCETO"),
                            Campo(q, "INICIO_VIGENCIA"), Campo(q, "FIM_VIGENCIA"), Campo(q, "CONTROLE")});
    });
    std::vector<QStringList> comandos;
    comandos.push_back({QStringLiteral("DELETE FROM ") + AUD047_IT_ANTECIPAR2});
    int contador = 1;
    ParaCadaLinha(DBGrid6, [&](fb::Query& q) {
        const QString ncm = Campo(q, "NCM");
        const QString uf = Campo(q, "EMIT_UF");
        const QString aliq = Campo(q, "ALIQCRED_ADMITIDA");
        for (const Registro& r : cadastro) {
            if (r.ncm.isEmpty() || !ncm.startsWith(r.ncm)) continue;
            const QString cod = codigos.value(chave(ncm, uf, aliq, r.codigo));
            QStringList l;
            l << QStringLiteral("INSERT INTO ") + AUD047_IT_ANTECIPAR2 << QStringLiteral("(") << QStringLiteral("CODIGO,")
              << QStringLiteral("NCM_ITEM_ENT,") << QStringLiteral("COD_TAB_NCM_ANTECIPA,")
              << QStringLiteral("UF_ITEM_ENT, ") << QStringLiteral("ALIQ_ITEM_ENT, ") << QStringLiteral("X_NCM_ANTECIPAR,")
              << QStringLiteral("X_ITEM_ANEXO1, ") << QStringLiteral("X_EXCETO, ") << QStringLiteral("X_INICIO_VIGENCIA, ")
              << QStringLiteral("X_FIM_VIGENCIA, ") << QStringLiteral("X_CONTROLE, ") << QStringLiteral("COD_MVA")
              << QStringLiteral(") VALUES (");
            l << QString::number(contador++) + QStringLiteral(", ") << Numero(ncm) + QStringLiteral(", ")
              << Numero(r.codigo) + QStringLiteral(", ") << Texto(uf) + QStringLiteral(", ")
              << Numero(aliq) + QStringLiteral(", ") << Texto(r.ncm) + QStringLiteral(", ")
              << Texto(r.item) + QStringLiteral(", ") << Texto(r.exceto) + QStringLiteral(", ")
              << Rotinasgerais::TrataDataFirebird(r.inicio) + QStringLiteral(", ")
              << Rotinasgerais::TrataDataFirebird(r.fim) + QStringLiteral(", ") << Numero(r.controle) + QStringLiteral(", ")
              << Numero(cod);
            l << QStringLiteral(")");
            comandos.push_back(l);
        }
    });
    // All rows or none: a register row without its start of validity stops
    // the rebuild with the previous table as it was.
    Dm().Unidade([&] {
        for (const QStringList& c : comandos) {
            ListaComando = c;
            Dm().ComandoNaUnidade(ListaComando);
        }
    });
    ContadorAssoc = contador;
    CsNcmAssociados(QString());
}

void TFrAntecipacoes::MostraGrupoNcmUfAliq(ui::DBGrid* origem) {
    fb::Query* q = LinhaAtual(origem);
    if (!q) return;
    const QString ncm = Campo(*q, "NCM_ITEM_ENT");
    const QString uf = Campo(*q, "UF_ITEM_ENT");
    const QString aliq = Campo(*q, "ALIQ_ITEM_ENT");
    const QString cod = Campo(*q, "COD_MVA");
    bool ok = false;
    const int n = cod.trimmed().toInt(&ok);
    if (!ok || n < 1) {
        ui::ShowMessage(QStringLiteral("Codigo de MVA (") + cod + QStringLiteral(") não localizado na tabela de MVAs"));
        return;
    }
    const TInfMva mva = Dm().Aud_PegaDadosMva(cod.trimmed());
    const QStringList textos = {
        QStringLiteral("ncm:  ") + NcmOitoDigitos(ncm),
        QStringLiteral("uf:   ") + uf,
        QStringLiteral("aliq: ") + aliq,
        QStringLiteral("X_NCM_ANTECIPAR:  ") + Campo(*q, "X_NCM_ANTECIPAR"),
        QStringLiteral("X_ITEM_ANEXO1:   ") + Campo(*q, "X_ITEM_ANEXO1"),
        QStringLiteral("X_EXCETO: ") + Campo(*q, "X_EXCETO"),
        QString(),  // Label42 is not among them: Label43 follows
        QStringLiteral("MVA GRUPO:  ") + mva.Grupo.DESCRICAO,
        QStringLiteral("MVA SUB GRUPO:  ") + mva.SubGrupo.DESCRICAO,
        QStringLiteral("MVA ITEM:   ") + mva.SubSubGrupo.DESCRICAO,
        QStringLiteral("MVA SUB ITEM: ") + mva.SubItem.DESCRICAO,
        QStringLiteral("CODIGO MVA: ") + cod,
    };
    // RotulosGrupo holds Label36..Label41 and Label43..Label47.
    int r = 0;
    for (int i = 0; i < textos.size(); ++i) {
        if (i == 6) continue;
        RotulosGrupo[size_t(r++)]->setText(text::TextoParaJanela(textos[i]));
    }
    CsItensNcmUfAliq(ncm, uf, QString(), aliq);
}

void TFrAntecipacoes::AtribuiCodGrupoAosItens() {
    ui::DBGrid* origem = OrigemDetalheGrupo == 1 ? DBGrid8 : DBGrid9;
    const QString cod = mvajanelas::Campo(origem, "COD_MVA");
    if (cod.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("codigo MVA está vazio"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Atribui código MVA [") + cod + QStringLiteral("] aos registros abaixo")))
        return;
    const bool soNulos = RadioSoNulos->isChecked();
    QStringList itens;
    auto junta = [&](fb::Query& q) {
        if (soNulos && !q.FieldByName(QStringLiteral("V_COD_MVA")).IsNull()) return;
        itens << Campo(q, "V_CODIGO");
    };
    // The selected lines when there are any, else the whole list.
    if (!DBGrid1->SelectedRows().isEmpty())
        ParaCadaSelecionada(DBGrid1, junta);
    else
        ParaCadaLinha(DBGrid1, junta);
    Dm().Unidade([&] {
        for (const QString& i : itens) {
            ListaComando = {QStringLiteral("UPDATE AUD_ENT001_ITENS"), QStringLiteral("SET COD_MVA = ") + Numero(cod),
                            QStringLiteral("WHERE CODIGO = ") + Numero(i)};
            Dm().ComandoNaUnidade(ListaComando);
        }
    });
    MostraGrupoNcmUfAliq(origem);
}

void TFrAntecipacoes::AtribuiCodEdit1AosItens() {
    const QString cod = Edit1->text().trimmed();
    if (!Rotinasgerais::Pergunta(QStringLiteral("Atribui código MVA [") + cod + QStringLiteral("] aos registros abaixo")))
        return;
    QStringList itens;
    ParaCadaSelecionada(DBGrid1, [&](fb::Query& q) { itens << Campo(q, "V_CODIGO"); });
    if (itens.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    const QString valor = Numero(cod);
    Dm().Unidade([&] {
        for (const QString& i : itens) {
            ListaComando = {QStringLiteral("UPDATE AUD_ENT001_ITENS"), QStringLiteral("SET COD_MVA = ") + valor,
                            QStringLiteral("WHERE CODIGO = ") + Numero(i)};
            Dm().ComandoNaUnidade(ListaComando);
        }
    });
    MostraGrupoNcmUfAliq(OrigemDetalheGrupo == 1 ? DBGrid8 : DBGrid9);
}

void TFrAntecipacoes::DefineAntecipar(int sim) {
    QStringList itens;
    ParaCadaSelecionada(DBGrid1, [&](fb::Query& q) { itens << Numero(Campo(q, "V_CODIGO")); });
    if (itens.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    if (!Rotinasgerais::Pergunta(sim ? QStringLiteral("define antecipar SIM os ítens das linha(s) abaixo selecionada(s)")
                                     : QStringLiteral("define NÃO antecipar os ítens das linha(s) abaixo selecionada(s)")))
        return;
    ListaComando = {QStringLiteral("UPDATE AUD_ENT001_ITENS"), QStringLiteral("SET"),
                    sim ? QStringLiteral("NAO_ANTECIPAR = NULL") : QStringLiteral("NAO_ANTECIPAR = 'S'"),
                    QStringLiteral("WHERE CODIGO IN (") + itens.join(QStringLiteral(", ")) + QStringLiteral(")")};
    if (Rotinasgerais::Pergunta(ListaComando.join(QLatin1Char('\n'))))
        Dm().Unidade([&] { Dm().ComandoNaUnidade(ListaComando); });
    RefazCsItensNcmUfAliq(mvajanelas::Campo(DBGrid1, "V_NCM"), mvajanelas::Campo(DBGrid1, "V_END_UF"), QString(),
                          mvajanelas::Campo(DBGrid1, "V_ALIQCRED_ADMITIDA"));
    ui::ShowMessage(QStringLiteral("operação realizada. Reabra a consulta"));
}

void TFrAntecipacoes::PodeAtribuir() {
    QStringList codigos;
    ParaCadaSelecionada(DBGrid9, [&](fb::Query& q) { codigos << Campo(q, "CODIGO"); });
    const bool todas = codigos.isEmpty();
    if (todas) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("distribui os codigos NCM dos grupos abaixo pelos ítens de entradas")))
            return;
    } else if (!Rotinasgerais::Pergunta(QStringLiteral("atribui os codigos de NCM aos registros ") +
                                        codigos.join(QStringLiteral(", ")))) {
        return;
    }
    // Each command shown and confirmed; those confirmed run together.
    std::vector<QStringList> comandos;
    auto monta = [&](fb::Query& q) {
        const QString aliq = Campo(q, "ALIQ_ITEM_ENT");
        QStringList l = {QStringLiteral("UPDATE AUD_ENT001_ITENS"),
                         QStringLiteral("SET COD_MVA = ") + Numero(Campo(q, "COD_MVA")),
                         QStringLiteral("WHERE NCM = ") + Texto(NcmOitoDigitos(Campo(q, "NCM_ITEM_ENT"))) +
                             QStringLiteral(" AND EMIT_UF = ") + Texto(Campo(q, "UF_ITEM_ENT")) +
                             (aliq.isEmpty() ? QStringLiteral(" AND ALIQCRED_ADMITIDA IS NULL")
                                             : QStringLiteral(" AND ALIQCRED_ADMITIDA = ") + Numero(aliq))};
        if (Rotinasgerais::Pergunta(l.join(QLatin1Char('\n')))) comandos.push_back(l);
    };
    if (todas)
        ParaCadaLinha(DBGrid9, monta);
    else
        ParaCadaSelecionada(DBGrid9, monta);
    Dm().Unidade([&] {
        for (const QStringList& c : comandos) {
            ListaComando = c;
            Dm().ComandoNaUnidade(ListaComando);
        }
    });
    CsGruposNcmUfAliq(QString());
}

void TFrAntecipacoes::AtribuiCodEdit2AosGrupos() {
    QStringList codigos;
    ParaCadaSelecionada(DBGrid9, [&](fb::Query& q) { codigos << Numero(Campo(q, "CODIGO")); });
    ListaComando = {QStringLiteral("UPDATE ") + AUD047_IT_ANTECIPAR2, QStringLiteral("SET"),
                    QStringLiteral("COD_MVA = ") + Numero(Edit2->text().trimmed())};
    if (codigos.isEmpty()) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("Passa o codigo de MVA para todos os ítens de entrada"))) return;
    } else {
        if (!Rotinasgerais::Pergunta(QStringLiteral("Atribui o codigo mva ") + Edit2->text() +
                                     QStringLiteral(" aos ítens de entradas abaixo selecionados")))
            return;
        ListaComando << QStringLiteral("WHERE CODIGO IN ( ") + codigos.join(QStringLiteral(", ")) + QStringLiteral(" )");
    }
    if (Rotinasgerais::Pergunta(ListaComando.join(QLatin1Char('\n'))))
        Dm().Unidade([&] { Dm().ComandoNaUnidade(ListaComando); });
    CsGruposNcmUfAliq(QString());
}

// ==================================================== NCM grouping table

namespace {

// The year chosen in a year combo: empty for "TODOS OS ANOS"; false when
// none is chosen.
bool AnoEscolhido(QComboBox* combo, QString& ano) {
    const QString t = combo->currentText();
    if (combo->currentIndex() < 0 || t.isEmpty() || t == QStringLiteral("SELECIONE O ANO")) return false;
    ano = t == QStringLiteral("TODOS OS ANOS") ? QString() : t;
    return true;
}

}  // namespace

void TFrAntecipacoes::CsGruposNcm(const QString& ordem) {
    QString ano;
    if (!AnoEscolhido(ComboBox2, ano)) {
        ui::ShowMessage(QStringLiteral("SELECIONE O ANO"));
    } else {
        OrdemGruposNcm = ordem;
        Carrega(DBGrid10, 200, [&] { return Dm().CadAudAgrupadoNcmEnt(ano, ordem); });
    }
    Mostra(TabSheet2_4_1);
}

void TFrAntecipacoes::RefazCsGruposNcm(const QString& ordem) {
    const int linha = DBGrid10->dataSource() ? DBGrid10->DataSet()->RecNo() : 0;
    CsGruposNcm(ordem);
    if (DBGrid10->dataSource() && linha > 0 && linha <= DBGrid10->DataSet()->RecordCount())
        DBGrid10->DataSet()->setRecNo(linha);
}

void TFrAntecipacoes::CsItensAgrupNcmAno(const QString& ordem) {
    Carrega(DBGrid11, 200, [&] { return Dm().AudItensEntAgrupNCM3(true, ordem); });
    Mostra(TabSheet2_4_2);
}

void TFrAntecipacoes::CsItensGrupoNcm(const QString& ordem) {
    fb::Query* q = LinhaAtual(DBGrid10);
    if (!q) return;
    TInfCadAgrupNcm g;
    g.CODIGO = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    g.NCM = Campo(*q, "NCM");
    g.EMIT_UF = Campo(*q, "EMIT_UF");
    g.ALIQCRED_ADMITIDA = q->FieldByName(QStringLiteral("ALIQCRED_ADMITIDA")).AsFloat();
    g.ANO = q->FieldByName(QStringLiteral("ANO")).AsInteger();
    g.COD_MVA = q->FieldByName(QStringLiteral("COD_MVA")).AsInteger();
    g.CONTROLE = q->FieldByName(QStringLiteral("CONTROLE")).AsInteger();
    const QStringList valores = {Campo(*q, "CODIGO"), g.NCM, g.EMIT_UF, Campo(*q, "ALIQCRED_ADMITIDA"), Campo(*q, "ANO"),
                                 Campo(*q, "COD_MVA"), Campo(*q, "CONTROLE")};
    Carrega(DBGrid12, 200, [&] {
        return LayoutDetalheGrupo == 2 ? Dm().CadAudAgrupNcmEnt_Det_2(ordem, g) : Dm().CadAudAgrupNcmEnt_Det(ordem, g);
    });
    for (int i = 0; i < 7; ++i) ValoresAgrupado[size_t(i)]->setText(text::TextoParaJanela(valores[i]));
    Mostra(TabSheet2_4_3);
}

void TFrAntecipacoes::LimpaMvaEscolhida() {
    Edit3->clear();
    for (QLabel* l : RotulosMva) l->clear();
}

void TFrAntecipacoes::Avanca() {
    // One table row per NCM, UF, rate and year, counting every item of the
    // group whatever MVA codes its items carry.
    using Chave = std::tuple<QString, QString, QString, QString>;
    std::vector<Chave> ordem;
    QMap<Chave, int> quantidades;
    QMap<Chave, bool> existentes;
    ParaCadaLinha(DBGrid11, [&](fb::Query& q) {
        const Chave k{Campo(q, "NCM"), Campo(q, "EMIT_UF"), Campo(q, "ALIQCRED_ADMITIDA"), Campo(q, "ANO")};
        if (!quantidades.contains(k)) {
            ordem.push_back(k);
            quantidades.insert(k, 0);
            existentes.insert(k, Dm().ExisteAgrupadoNcmEnt(q));
        }
        quantidades[k] += q.FieldByName(QStringLiteral("QTE")).AsInteger();
    });
    int gravadas = 0;
    Dm().Unidade([&] {
        for (const Chave& k : ordem) {
            if (existentes.value(k)) continue;
            const int codigo = Dm().PegaGenProcedure(AUD_ENT100_AGRU_NCM);
            ListaValores = {QString::number(codigo), Texto(std::get<0>(k)), Texto(std::get<1>(k)), Numero(std::get<2>(k)),
                            QString::number(quantidades.value(k)), Numero(std::get<3>(k))};
            ListaComando = {QStringLiteral("INSERT INTO ") + AUD_ENT100_AGRU_NCM,
                            QStringLiteral("("),
                            QStringLiteral("CODIGO,"),
                            QStringLiteral("NCM,"),
                            QStringLiteral("EMIT_UF,"),
                            QStringLiteral("ALIQCRED_ADMITIDA,"),
                            QStringLiteral("QTE,"),
                            QStringLiteral("ANO"),
                            QStringLiteral(") VALUES (")};
            for (int i = 0; i < ListaValores.size(); ++i)
                ListaComando << ListaValores[i] + (i + 1 < ListaValores.size() ? QStringLiteral(", ") : QString());
            ListaComando << QStringLiteral(")");
            Dm().ComandoNaUnidade(ListaComando);
            ++gravadas;
        }
    });
    if (gravadas > 0) {
        Dm().LiberaGrade(DBGrid11);
        CsGruposNcm(QString());
    }
}

void TFrAntecipacoes::RenovaPreencheTab() {
    int comCodigo = 0;
    Dm().Leitura(consulta::OperacaoM(QStringLiteral("ERRO TFrAntecipacoes::RenovaPreencheTab\n")),
                 [](QStringList& l) {
                     l << QStringLiteral("SELECT COUNT(*) QTE FROM ") + AUD_ENT100_AGRU_NCM +
                              QStringLiteral(" WHERE COD_MVA IS NOT NULL");
                 },
                 [&](fb::Query& q) { comCodigo = q.FieldByName(QStringLiteral("QTE")).AsInteger(); });
    if (!Rotinasgerais::Pergunta(QStringLiteral("Esvazia a tabela de grupos de NCM para preenchê-la de novo? ") +
                                 QString::number(comCodigo) +
                                 QStringLiteral(" linha(s) com código de MVA perderão o código")))
        return;
    Dm().Unidade([&] {
        ListaComando = {QStringLiteral("DELETE FROM ") + AUD_ENT100_AGRU_NCM};
        Dm().ComandoNaUnidade(ListaComando);
        ListaComando = {QStringLiteral("SET GENERATOR GEN_") + AUD_ENT100_AGRU_NCM + QStringLiteral(" TO 0")};
        Dm().ComandoNaUnidade(ListaComando);
    });
    CsItensAgrupNcmAno(QString());
}

void TFrAntecipacoes::AtribuiCodGrupos(const QString& codigo) {
    if (codigo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe um código de NCM válido"));
        return;
    }
    if (DBGrid10->SelectedRows().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Selecione uma ou mais (CTRL+BOTÃO ESQUERDO) linhas abaixo"));
        return;
    }
    bool ok = false;
    const int n = codigo.toInt(&ok);
    bool existe = ok && n == 0;
    if (ok && n > 0)
        existe = Dm().Existe(consulta::OperacaoM(QStringLiteral("ERRO TFrAntecipacoes::AtribuiCodGrupos\n")),
                             [n](QStringList& l) {
                                 l << QStringLiteral("SELECT CODIGO FROM ") + AUD_103MVA_SUBITENS +
                                          QStringLiteral(" WHERE CODIGO = ") + QString::number(n);
                             });
    if (!existe) {
        ui::ShowMessage(QStringLiteral("código de MVA [") + codigo +
                        QStringLiteral("] não existe nos subitens de MVA da empresa: informe um código cadastrado ou "
                                       "use \"Sem MVA\""));
        return;
    }
    QStringList chaves;
    ParaCadaSelecionada(DBGrid10, [&](fb::Query& q) { chaves << Numero(Campo(q, "CODIGO")); });
    Dm().Unidade([&] {
        for (const QString& c : chaves) {
            ListaComando = {QStringLiteral("UPDATE AUD_ENT100_AGRU_NCM"), QStringLiteral("SET COD_MVA = ") + QString::number(n),
                            QStringLiteral("WHERE CODIGO = ") + c};
            Dm().ComandoNaUnidade(ListaComando);
        }
    });
    RefazCsGruposNcm(OrdemGruposNcm);
}

void TFrAntecipacoes::Distribui() {
    // An undecided row distributes nothing; only the items of the
    // establishment in hand that come from other states.
    std::vector<QStringList> comandos;
    const bool soVazios = RadioVazios->isChecked();
    ParaCadaLinha(DBGrid10, [&](fb::Query& q) {
        if (q.FieldByName(QStringLiteral("COD_MVA")).IsNull()) return;
        const QString aliq = Campo(q, "ALIQCRED_ADMITIDA");
        const QString ano = Campo(q, "ANO");
        QStringList l = {QStringLiteral("UPDATE ") + AUD_ENT001_ITENS,
                         QStringLiteral("SET COD_MVA = ") + Numero(Campo(q, "COD_MVA")),
                         QStringLiteral("WHERE NCM = ") + Texto(Campo(q, "NCM")),
                         QStringLiteral("AND EMIT_UF = ") + Texto(Campo(q, "EMIT_UF")),
                         aliq.isEmpty() ? QStringLiteral("AND ALIQCRED_ADMITIDA IS NULL ")
                                        : QStringLiteral("AND ALIQCRED_ADMITIDA = ") + Numero(aliq),
                         ano.isEmpty() ? QStringLiteral("AND DATAENT_CONFIRM IS NULL")
                                       : QStringLiteral("AND EXTRACT(YEAR FROM DATAENT_CONFIRM ) = ") + Numero(ano),
                         QStringLiteral("AND UPPER( EMIT_UF ) <> ") + Texto(SiglaEstadoSedeAud()),
                         QStringLiteral("AND CODIGONOTA IN ( SELECT N.CODIGO FROM ") + AUD_ENT000_NOTAS +
                             QStringLiteral(" N WHERE N.CODIGOESTAB = ") + Numero(servico.Estab.CODIGO) +
                             QStringLiteral(" )")};
        if (soVazios) l << QStringLiteral("AND ( COD_MVA IS NULL OR COD_MVA = 0 )");
        comandos.push_back(l);
    });
    Dm().Unidade([&] {
        for (const QStringList& c : comandos) {
            ListaComando = c;
            Dm().ComandoNaUnidade(ListaComando);
        }
    });
    ui::ShowMessage(QStringLiteral("OPERAÇÃO CONCLUÍDA"));
}

void TFrAntecipacoes::ExportaGruposNcm() {
    if (!DBGrid10->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para exportar"));
    ui::FileDialog& dlg = Dm().SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.Filter = QStringLiteral("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    const QString cnpj = servico.Estab.CNPJ;
    dlg.FileName = QStringLiteral("NCM_AGRUPADO") + cnpj.left(qMax(0, int(cnpj.size()) - 6)) + QStringLiteral("_") +
                   servico.AnoExercicio() + QStringLiteral(".CSV");
    if (!dlg.Execute()) return;
    Rotinasgerais::ExportaCsvSemAspas(dlg.FileName, *DBGrid10->DataSet(), true);
}

// ================================================= MVA already attributed

void TFrAntecipacoes::CsMvaJaAtribuida(const QString& ordem) {
    QString ano;
    if (!AnoEscolhido(ComboBox1, ano))
        ui::ShowMessage(QStringLiteral("SELECIONE O ANO"));
    else
        Carrega(DBGrid13, 200, [&] { return Dm().CsAudMvaJaAtribPorNcm(ano, ordem); });
    Mostra(TabSheet2_5_1);
}

void TFrAntecipacoes::RefazCsMvaJaAtribuida(const QString& ordem) {
    const int linha = DBGrid13->dataSource() ? DBGrid13->DataSet()->RecNo() : 0;
    CsMvaJaAtribuida(ordem);
    if (DBGrid13->dataSource() && linha > 0 && linha <= DBGrid13->DataSet()->RecordCount())
        DBGrid13->DataSet()->setRecNo(linha);
}

void TFrAntecipacoes::CsMvaJaAtribuidaDet(const QString& ordem) {
    TParamCsAgrupNcmDet p;
    p.NCM = mvajanelas::Campo(DBGrid13, "NCM");
    p.EMIT_UF = mvajanelas::Campo(DBGrid13, "EMIT_UF");
    p.ALIQCRED_ADMITIDA = mvajanelas::Campo(DBGrid13, "ALIQCRED_ADMITIDA");
    p.ANO = mvajanelas::Campo(DBGrid13, "ANO");
    p.COD_MVA = mvajanelas::Campo(DBGrid13, "COD_MVA");
    Carrega(DBGrid14, 200, [&] { return Dm().CsAudMvaJaAtribPorNcm_Det(ordem, p); });
    Mostra(TabSheet2_5_2);
}
