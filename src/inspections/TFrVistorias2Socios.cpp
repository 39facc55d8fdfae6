// The partners page of the inspection-process window: the partners of one
// process (VX001_PROC_SOC) with their names from the partner register, an
// editor to add, change, delete or view one entry, the list's CSV export
// and one partner sheet per partner.
//
// Every write asks twice, the operation and then the statement itself.
// Before that the editor's boxes are checked: the CPF/CNPJ is required and
// holds 1 to 14 digits once its points, slash, dash and blanks are dropped,
// it is not entered twice for one process, and the observations fit their
// column. A refusal names the box and leaves the editor as it was.

#include "inspections/TFrVistorias2.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfCadSocio.h"
#include "registers/Triagemcadastrosapl.h"
#include "report/Layout.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using janela::Protege;
using Rotinasgerais::Erro;

namespace {

const QString kSocios = QStringLiteral("VX001_PROC_SOC");
constexpr int kLimiteObservacoes = 1000;

// The CPF/CNPJ as stored: the typed text without points, slash, dash and
// blanks; empty when anything else is left or it is not 1 to 14 digits.
QString CpfCnpjArmazenado(const QString& texto) {
    QString t = texto;
    t.remove(QRegularExpression(QStringLiteral("[./\\- ]")));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,14}$"));
    return digitos.match(t).hasMatch() ? t : QString();
}

}  // namespace

void TFrVistorias2::ConstroiPaginaSocios() {
    auto* l = new QVBoxLayout(TabSheet6);
    auto* titulo = new QLabel(QStringLiteral("CADASTRO DE SÓCIOS EM PROCESSOS DE VISTORIAS"), TabSheet6);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    l->addWidget(titulo);
    auto* botoes = new QHBoxLayout;
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, TabSheet6);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BitBtn32 = botao("BitBtn32", QStringLiteral("&Retorna"));
    BitBtn33 = botao("BitBtn33", QStringLiteral("&NOVO"));
    BitBtn34 = botao("BitBtn34", QStringLiteral("&ALTERA"));
    BitBtn35 = botao("BitBtn35", QStringLiteral("&EXCLUI"));
    BitBtn36 = botao("BitBtn36", QStringLiteral("&VER"));
    Button40 = botao("Button40", QStringLiteral("Exporta CSV"));
    Button42 = botao("Button42", QStringLiteral("Imprime Rel.Posto"));
    for (QPushButton* b : {BitBtn32, BitBtn33, BitBtn34, BitBtn35, BitBtn36, Button40, Button42}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);

    GroupBoxSocio = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet6);
    GroupBoxSocio->setObjectName(QStringLiteral("GroupBoxSocio"));
    auto* le = new QVBoxLayout(GroupBoxSocio);
    LabelOpSocio = new QLabel(GroupBoxSocio);
    LabelOpSocio->setObjectName(QStringLiteral("LabelOpSocio"));
    le->addWidget(LabelOpSocio);
    auto* form = new QFormLayout;
    const auto caixa = [this](const char* nome) {
        auto* e = new QLineEdit(GroupBoxSocio);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    EditSocioCodigo = caixa("EditSocioCodigo");
    EditSocioNumero = caixa("EditSocioNumero");
    EditSocioCpfCnpj = caixa("EditSocioCpfCnpj");
    EditSocioObs = caixa("EditSocioObs");
    EditSocioControle = caixa("EditSocioControle");
    EditSocioCodigo->setEnabled(false);
    EditSocioControle->setEnabled(false);
    Button37 = new QPushButton(QStringLiteral("<<<"), GroupBoxSocio);
    Button37->setObjectName(QStringLiteral("Button37"));
    LabelNomeSocio = new QLabel(GroupBoxSocio);
    LabelNomeSocio->setObjectName(QStringLiteral("LabelNomeSocio"));
    auto* linhaCpf = new QHBoxLayout;
    linhaCpf->addWidget(EditSocioCpfCnpj);
    linhaCpf->addWidget(Button37);
    linhaCpf->addWidget(LabelNomeSocio, 1);
    form->addRow(QStringLiteral("CÓDIGO:"), EditSocioCodigo);
    form->addRow(QStringLiteral("NÚMERO TALPO:"), EditSocioNumero);
    form->addRow(QStringLiteral("CPF/CNPJ DO SÓCIO:"), linhaCpf);
    form->addRow(QStringLiteral("OBSERVAÇÕES:"), EditSocioObs);
    form->addRow(QStringLiteral("CONTROLE:"), EditSocioControle);
    le->addLayout(form);
    auto* be = new QHBoxLayout;
    BitBtn37 = new QPushButton(GroupBoxSocio);
    BitBtn37->setObjectName(QStringLiteral("BitBtn37"));
    BitBtn37->setDefault(true);
    BitBtn38 = new QPushButton(QStringLiteral("Cance&la"), GroupBoxSocio);
    BitBtn38->setObjectName(QStringLiteral("BitBtn38"));
    be->addWidget(BitBtn37);
    be->addWidget(BitBtn38);
    be->addStretch(1);
    le->addLayout(be);
    l->addWidget(GroupBoxSocio);
    GroupBoxSocio->hide();

    DBGrid6 = new ui::DBGrid(TabSheet6);
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    l->addWidget(DBGrid6, 1);

    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {BitBtn32, &TFrVistorias2::BitBtn32Click}, {BitBtn33, &TFrVistorias2::BitBtn33Click},
        {BitBtn34, &TFrVistorias2::BitBtn34Click}, {BitBtn35, &TFrVistorias2::BitBtn35Click},
        {BitBtn36, &TFrVistorias2::BitBtn36Click}, {Button37, &TFrVistorias2::Button37Click},
        {BitBtn37, &TFrVistorias2::BitBtn37Click}, {BitBtn38, &TFrVistorias2::BitBtn38Click},
        {Button40, &TFrVistorias2::Button40Click}, {Button42, &TFrVistorias2::Button42Click},
    };
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
}

void TFrVistorias2::Button21Click() { MostraSociosProcesso(QString()); }

void TFrVistorias2::MostraSociosProcesso(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    const QString numero = Detalhe("NUMERO_TALPO")->text();
    dm.LiberaGrade(DBGrid6);
    DBGrid6->setDataSource(dm.AbreCadSociosProc(ordem, numero));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid6, 600);
    PageControl1->setActivePage(TabSheet6);
}

void TFrVistorias2::BitBtn32Click() {
    Modulo().LiberaGrade(DBGrid6);
    GroupBoxSocio->hide();
    PageControl1->setActivePage(TabSheet5);
}

void TFrVistorias2::IniciaOpSocio(int op, const QString& botao, const QString& legenda) {
    OpProcSoc = op;
    BitBtn37->setText(text::TextoParaJanela(botao));
    LabelOpSocio->setText(text::TextoParaJanela(legenda));
    EditaDados_OpProcSoc();
}

void TFrVistorias2::BitBtn33Click() { IniciaOpSocio(1, QStringLiteral("ADICIONA"), QStringLiteral("ADICIONA DADOS")); }
void TFrVistorias2::BitBtn34Click() { IniciaOpSocio(2, QStringLiteral("ALTERA"), QStringLiteral("ALTERA DADOS")); }
void TFrVistorias2::BitBtn35Click() { IniciaOpSocio(3, QStringLiteral("EXCLUI"), QStringLiteral("EXCLUI DADOS")); }
void TFrVistorias2::BitBtn36Click() { IniciaOpSocio(4, QStringLiteral("CONSULTA"), QStringLiteral("CONSULTA DADOS")); }

void TFrVistorias2::EditaDados_OpProcSoc() {
    const QList<QLineEdit*> escritas = {EditSocioNumero, EditSocioCpfCnpj, EditSocioObs};
    for (QLineEdit* e : escritas) e->setReadOnly(false);
    BitBtn37->show();
    LabelNomeSocio->clear();
    if (OpProcSoc == 1) {
        const fb::Query* processo = LinhaAtual();
        EditSocioCodigo->clear();
        EditSocioNumero->setText(processo ? processo->FieldByName(QStringLiteral("NUMERO_TALPO")).AsString().trimmed()
                                          : Detalhe("NUMERO_TALPO")->text());
        for (QLineEdit* e : {EditSocioCpfCnpj, EditSocioObs, EditSocioControle}) e->clear();
        GroupBoxSocio->show();
        Button37->setFocus();
        return;
    }
    fb::Query* q = DBGrid6->dataSource() ? DBGrid6->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        GroupBoxSocio->hide();
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const fb::Query& linha = *q;
    const auto texto = [&linha](const char* c) { return linha.FieldByName(QLatin1String(c)).AsString(); };
    EditSocioCodigo->setText(texto("CODIGO"));
    EditSocioNumero->setText(texto("NUMERO_TALPO").trimmed());
    EditSocioCpfCnpj->setText(texto("CPF_CNPJ"));
    EditSocioObs->setText(texto("OBSERVACOES"));
    EditSocioControle->setText(texto("CONTROLE"));
    const TInfCadSocio s = Modulo().ObtemDadosCadSocio(texto("CPF_CNPJ"));
    if (s.Valido()) LabelNomeSocio->setText(text::TextoParaJanela(s.NOME));
    GroupBoxSocio->show();
    if (OpProcSoc == 2) Button37->setFocus();
    if (OpProcSoc == 4) {
        for (QLineEdit* e : escritas) e->setReadOnly(true);
        BitBtn37->hide();
    }
}

void TFrVistorias2::Button37Click() {
    const TInfCadSocio s = SelecionaSocio();
    if (!s.Valido()) return;
    EditSocioCpfCnpj->setText(s.CPF_CNPJ);
    LabelNomeSocio->setText(text::TextoParaJanela(s.NOME));
}

QString TFrVistorias2::ConsisteDados_OpProcSoc() {
    const QString cpf = CpfCnpjArmazenado(EditSocioCpfCnpj->text());
    if (cpf.isEmpty()) return QStringLiteral("CPF/CNPJ DO SÓCIO deve ter de 1 a 14 dígitos. Não pode.");
    if (EditSocioObs->text().size() > kLimiteObservacoes)
        return QStringLiteral("OBSERVAÇÕES tem %1 caracteres, mais que %2. Não pode.")
            .arg(EditSocioObs->text().size())
            .arg(kLimiteObservacoes);
    // The same partner twice on the process the entry is written to.
    const QString numero = EditSocioNumero->text().trimmed();
    if (numero.isEmpty()) return QString();
    Tdmarquivosapl& dm = Modulo();
    consulta::ParEmprestado par(dm.AbreCadSociosProc(QString(), numero));
    fb::Query* q = par.q();
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("CPF_CNPJ")).AsString() == QString::number(cpf.toLongLong()) &&
            q->FieldByName(QStringLiteral("CODIGO")).AsString() != EditSocioCodigo->text())
            return QStringLiteral("CPF/CNPJ DO SÓCIO ") + EditSocioCpfCnpj->text() +
                   QStringLiteral(" já consta do processo ") + numero + QStringLiteral(". Não pode.");
    return QString();
}

void TFrVistorias2::BitBtn37Click() {
    if (OpProcSoc == 1 || OpProcSoc == 2) {
        const QString recusa = ConsisteDados_OpProcSoc();
        if (!recusa.isEmpty()) {
            ui::dialogs().Message(QStringLiteral("Não passou na consistência\n") + recusa);
            return;
        }
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpSocio->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBoxSocio->hide();
        return;
    }
    try {
        Tdmarquivosapl& dm = Modulo();
        const QString cpf = Rotinasgerais::TrataNumeroFirebird(CpfCnpjArmazenado(EditSocioCpfCnpj->text()));
        const QString numero = Rotinasgerais::TrataStringFirebird(EditSocioNumero->text());
        const QString obs = Rotinasgerais::TrataStringFirebird(EditSocioObs->text());
        const QString controle = Rotinasgerais::TrataNumeroFirebird(EditSocioControle->text());
        const QString chave = EditSocioCodigo->text().trimmed();
        Lista1.clear();
        Lista4.clear();
        switch (OpProcSoc) {
            case 1:
                Lista1 << QStringLiteral("INSERT INTO ") + kSocios
                       << QStringLiteral("( CODIGO, NUMERO_TALPO, CPF_CNPJ, OBSERVACOES, CONTROLE )");
                Lista4 << QString::number(dm.ProximoCodigo(kSocios)) + QStringLiteral(",") << numero + QStringLiteral(",")
                       << cpf + QStringLiteral(",") << obs + QStringLiteral(",") << controle;
                Lista1 << QStringLiteral("VALUES (") << Lista4 << QStringLiteral(")");
                break;
            case 2:
                Lista1 << QStringLiteral("UPDATE ") + kSocios << QStringLiteral("SET NUMERO_TALPO = ") + numero + ","
                       << QStringLiteral("CPF_CNPJ = ") + cpf + "," << QStringLiteral("OBSERVACOES = ") + obs + ","
                       << QStringLiteral("CONTROLE = ") + controle
                       << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chave);
                break;
            case 3:
                // The partners of a process have no guard: an entry is
                // always deletable.
                Lista1 << QStringLiteral("DELETE FROM  ") + kSocios
                       << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chave);
                break;
            default:
                GroupBoxSocio->hide();
                return;
        }
        if (Rotinasgerais::Pergunta(Lista1.join(QLatin1Char('\n')))) dm.EnviaComandoDb(Lista1);
        MostraSociosProcesso(QString());
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA TFrVistorias2::BitBtn37: ") + consulta::TextoDoErro(e));
    }
    GroupBoxSocio->hide();
}

void TFrVistorias2::BitBtn38Click() { GroupBoxSocio->hide(); }

void TFrVistorias2::Button40Click() {
    ui::FileDialog& dlg = Modulo().SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaTmp();
    dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("SociosProcTalpo.csv"));
    if (!dlg.Execute()) return;
    fb::Query* q = DBGrid6->dataSource() ? DBGrid6->DataSet() : nullptr;
    if (!q || !q->Active()) {
        ui::dialogs().Message(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    Rotinasgerais::ExportaCsv(dlg.FileName, *q, false);
}

void TFrVistorias2::Button42Click() {
    fb::Query* q = DBGrid6->dataSource() ? DBGrid6->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    for (q->First(); !q->Eof(); q->Next()) {
        const fb::Query& linha = *q;
        report::Layout l;
        l.name = QStringLiteral("QRepDctosSocPosto");
        l.page.orientation = report::Orientation::Landscape;
        report::Band& b = l.detail;
        const auto celula = [&b](const QString& texto, double x, double y, double largura, double altura, double tx,
                                 double ty) {
            b.add(report::Frame({x, y, largura, altura}));
            report::Element e = report::Text(texto, {tx, ty, x + largura - tx - 0.5, 5}, report::FontSpec(10));
            e.wrap = true;
            b.add(e);
        };
        celula(QStringLiteral("PROCESSO:"), 0, 1.6, 46.8, 6.1, 1.3, 2.1);
        celula(linha.FieldByName(QStringLiteral("NUMERO_TALPO")).AsString().trimmed(), 46.6, 1.6, 46.8, 6.1, 50.0, 2.1);
        celula(QStringLiteral("CPF:"), 166.7, 1.6, 11.4, 6.1, 168.0, 2.1);
        celula(linha.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(), 177.8, 1.6, 46.8, 6.1, 181.2, 2.1);
        celula(QStringLiteral("NOME DO SÓCIO:"), 0, 7.4, 46.8, 6.3, 1.3, 8.5);
        celula(linha.FieldByName(QStringLiteral("NOME")).AsString(), 46.6, 7.4, 192.9, 6.3, 50.0, 8.5);
        // The small square whose label nothing fills: it prints empty.
        b.add(report::Frame({2.1, 16.9, 8.7, 6.6}));
        b.height = 110.9;
        relatorios::VisualizaDocumento(l);
    }
}
