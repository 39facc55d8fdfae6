// The page of the imported NF-e output notes not yet in the audit, and the
// run that transfers them (the run itself: TransfereXmlNotaSai).

#include "editors/TFrEditaNotaSai.h"

#include "records/Geralbrevanton.h"
#include "common/TFrAguarde.h"
#include "common/TFrInicialControles.h"
#include "registers/TFrCadProdComum.h"
#include "db/query/TransfXmlComum.h"
#include "editors/TransfereXmlNotaSai.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "records/TInfServico.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

using cadprod::Dm;
using cadprod::Linha;
using cadprod::LinhaAtual;
using inicial::Botao;
using inicial::Titulo;

void TFrEditaNotaSai::ConstroiTransferencia() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet3, "TabSheet3", QStringLiteral("XML"));
    l->addWidget(Titulo(TabSheet3, QStringLiteral("Consulta XML´s importados e ainda não transportados para Auditoria")));
    l->addWidget(new QLabel(QStringLiteral("duplo clique na linha abaixo para ver detalhes do XML"), TabSheet3));
    BitBtn2 = Botao(TabSheet3, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
    Button2 = Botao(TabSheet3, QStringLiteral("Button2"), QStringLiteral("Efetuar a transferencia para auditoria"));
    // The two counters of the transfer, each with its caption: the note in
    // hand and the notes of the list gone through so far.
    auto* emCurso = new QLabel(QStringLiteral("nota em transferência:"), TabSheet3);
    Label4 = new QLabel(QStringLiteral("0"), TabSheet3);
    Label4->setObjectName(QStringLiteral("Label4"));
    emCurso->setBuddy(Label4);
    auto* percorridas = new QLabel(QStringLiteral("notas percorridas:"), TabSheet3);
    Label5 = new QLabel(QStringLiteral("0"), TabSheet3);
    Label5->setObjectName(QStringLiteral("Label5"));
    percorridas->setBuddy(Label5);
    Linha(l, {BitBtn2, Button2, emCurso, Label4, percorridas, Label5});
    AoClicar(BitBtn2, &TFrEditaNotaSai::BitBtn2Click);
    AoClicar(Button2, &TFrEditaNotaSai::Button2Click);
    DBGrid2 = new ui::DBGrid(TabSheet3);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    l->addWidget(DBGrid2, 3);
    auto* naoAutorizadas = new QLabel(QStringLiteral("XML´s não autorizados (não vão para a auditoria)"), TabSheet3);
    DBGridNaoAutorizadas = new ui::DBGrid(TabSheet3);
    DBGridNaoAutorizadas->setObjectName(QStringLiteral("DBGridNaoAutorizadas"));
    naoAutorizadas->setBuddy(DBGridNaoAutorizadas);
    l->addWidget(naoAutorizadas);
    l->addWidget(DBGridNaoAutorizadas, 1);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { cadprod::Protege([this] { DBGrid2DblClick(); }); });
}

void TFrEditaNotaSai::Button1Click() {
    const QString ano = CheckBox1->isChecked() ? servico.Exerc.StringAno() : QString();
    if (!Rotinasgerais::Pergunta(QStringLiteral("busca notas xml importadas"))) return;
    Liga(DBGrid2, Dm().AuditCsXmlSaiNaoTranf(servico.Estab.CNPJ, ano, QString()), 200);
    Liga(DBGridNaoAutorizadas, Dm().AuditCsXmlSaiNaoAutorizadas(servico.Estab.CNPJ, ano, QString()), 200);
    PageControl1->setActivePage(TabSheet3);
}

void TFrEditaNotaSai::BitBtn2Click() {
    Dm().LiberaGrade(DBGrid2);
    Dm().LiberaGrade(DBGridNaoAutorizadas);
    PageControl1->setActivePage(TabSheet1);
}

void TFrEditaNotaSai::DBGrid2DblClick() {
    fb::Query* q = LinhaAtual(DBGrid2);
    if (!q) return;
    const Tdmarquivos::ArmazemXmlAberto armazem;
    ExibeNfeFbTxt2().ExecuteImportacaoNota(q->FieldByName(QStringLiteral("CODIMPORTACAO")).AsString(),
                                           q->FieldByName(QStringLiteral("CODIGONFE")).AsString(),
                                           q->FieldByName(QStringLiteral("ID")).AsString());
}

void TFrEditaNotaSai::Button2Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("TRANSFERE os registroa abaixo para notas de saídas"))) return;
    ResultadoTransfXmlSai r;
    if (fb::Query* notas = DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr; notas && notas->Active()) {
        TransfereXmlNotaSai transferencia(Dm());
        // Before each note the waiting window hears the user and, when the
        // run goes on, shows the ordinal of the note taken next; its
        // "Cancela" stops the run there: the notes written stay, the others
        // stay listed.
        // Up before the list is counted: counting it reads the rows still
        // to fetch.
        if (FrAguarde) FrAguarde->MostraProgresso(QStringLiteral("transferindo notas xml para as notas de saídas ..."), 1);
        const int total = notas->RecordCount();
        const int passo = std::max(1, total / 200);
        if (FrAguarde) FrAguarde->DefineMaximo(std::max(1, total));
        if (const auto continua = ContinuaNaJanelaAguarde())
            transferencia.Interrompe = [continua, total, passo, proxima = 0]() mutable {
                if (!continua()) return true;
                ++proxima;
                if (FrAguarde && (proxima % passo == 0 || proxima == total)) FrAguarde->Posiciona(proxima);
                return false;
            };
        const auto fecha = qScopeGuard([] {
            if (FrAguarde) FrAguarde->hide();
        });
        r = transferencia.Executa(*notas, servico.Estab.CODIGO, AliqPadraoProdXml(), [this](int n) {
            Label4->setText(QString::number(n));
            Label5->setText(QString::number(n));
            Label4->repaint();
            Label5->repaint();
        });
        notas->First();
    }
    repaint();
    AbreListaNotas(0, QString());
    QString texto = QStringLiteral("Importação concluída; notas transferidas: ") + QString::number(r.transferidas) +
                    QStringLiteral("; notas com falha: ") + QString::number(r.falhas);
    // What the cancel left is listed still.
    if (r.interrompida)
        texto += QStringLiteral("\n\ntransferência interrompida pelo usuário após %1 nota(s) da lista").arg(r.processadas);
    // What failed stays listed, and says why.
    if (!r.erros.isEmpty()) texto += QStringLiteral("\n\n") + r.erros.join(QStringLiteral("\n\n"));
    // The notes not authorised are counted, never transferred.
    texto += QStringLiteral("\n\n") +
             LinhasNaoAutorizadas(ContaSituacoes(DBGridNaoAutorizadas->dataSource() ? DBGridNaoAutorizadas->DataSet() : nullptr))
                 .join(QLatin1Char('\n'));
    ui::ShowMessage(texto);
}
