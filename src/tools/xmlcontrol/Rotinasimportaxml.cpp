#include "tools/xmlcontrol/Rotinasimportaxml.h"

#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>

namespace miraduto {

QByteArray TextoArmazenado(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw consulta::ErroConsulta(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido: ") + f.errorString());
    QByteArray bytes = f.readAll();
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    if (bytes.endsWith('\n')) bytes.chop(1);
    QByteArray texto;
    if (bytes.isEmpty()) return texto;
    for (const QByteArray& linha : bytes.split('\n')) texto += linha + "\r\n";
    return texto;
}

ResultadoArquivoXml ArmazenaArquivoXml(const QString& caminho, fb::Query& q, QStringList& comando) {
    Tdmmiraduto& r = *dmmiraduto;
    if (!r.AbreArquivosXmlNfe(caminho)) return ResultadoArquivoXml::NaoNfe;
    const QByteArray texto = TextoArmazenado(caminho);
    const QString id = r.PegaChaveAcesso();
    const QString chave = r.PegaChave();
    const QString emitente = r.PegaCnpjEmitente();
    const QString destinatario = r.PegaCnpjDestinatario();
    const QString data = r.PegaDataEmissao();
    const QString ano = r.PegaAnoEmissao();
    const QString mes = r.PegaMesEmissao();
    if (!dmarquivos->ChaveXmlNaoCadastrada(chave)) return ResultadoArquivoXml::JaImportado;
    comando.clear();
    comando << QStringLiteral("INSERT INTO A3_TEXTOXML ( ") << QStringLiteral("CHAVE,") << QStringLiteral("CHAVE2,")
            << QStringLiteral("CNPJ_EMIT,") << QStringLiteral("CNPJ_DEST,") << QStringLiteral("DATA_EMISSAO,")
            << QStringLiteral("ANO_EMISSAO,") << QStringLiteral("MES_EMISSAO,") << QStringLiteral("TEXTO")
            << QStringLiteral(") VALUES ( ") << Rotinasgerais::TrataStringFirebird(chave) + QLatin1Char(',')
            << Rotinasgerais::TrataStringFirebird(id) + QLatin1Char(',')
            << Rotinasgerais::TrataNumeroFirebird(emitente) + QLatin1Char(',')
            << Rotinasgerais::TrataNumeroFirebird(destinatario) + QLatin1Char(',')
            << TrataDataXmlFirebird(data) + QLatin1Char(',') << Rotinasgerais::TrataNumeroFirebird(ano) + QLatin1Char(',')
            << Rotinasgerais::TrataNumeroFirebird(mes) + QLatin1Char(',') << QStringLiteral(":aaa") << QStringLiteral(");");
    q.Close();
    q.SQL() = comando;
    q.Params(0).setAsBlob(texto);
    try {
        q.ExecSQL();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    dmarquivos->ConfirmaTransacao();
    return ResultadoArquivoXml::Armazenado;
}

Silencio::Silencio() {
    if (dmmiraduto) {
        anterior_ = dmmiraduto->Silencioso;
        dmmiraduto->Silencioso = true;
    }
}

Silencio::~Silencio() {
    if (dmmiraduto) dmmiraduto->Silencioso = anterior_;
}

QString TextoResumoImportacao(int lidos, int armazenados, int naoRegistraveis, int jaImportados, const QStringList& falhas) {
    QString t = QStringLiteral("operação concluída. \narquivos lidos: ") + Rotinasgerais::Str(lidos) +
                QStringLiteral("\narquivos processados: ") + Rotinasgerais::Str(armazenados) +
                QStringLiteral("\narquivos não registráveis: ") + Rotinasgerais::Str(naoRegistraveis) +
                QStringLiteral("\narquivos já importados: ") + Rotinasgerais::Str(jaImportados) +
                QStringLiteral("\narquivos com falha: ") + Rotinasgerais::Str(falhas.size());
    for (const QString& f : falhas) t += QStringLiteral("\n") + f;
    return t;
}

namespace ImportaXmlDaPasta {

QStringList Falhas;
int TotalArquivos = 0;
int ArquivosLidos = 0;
int ArquivosProcessados = 0;
QStringList ComandoSql;

namespace {
// The caller's query; a query that no longer exists counts as none.
QPointer<fb::Query> QueryGravacao;
}

void Inicializa(fb::Query& query) {
    if (!QueryGravacao) QueryGravacao = &query;
}

bool Iniciada() { return QueryGravacao != nullptr; }

bool AgregaMiraduto(const QString& caminho, QStringList& maFormacao, QStringList& jaImportados) {
    switch (ArmazenaArquivoXml(caminho, *QueryGravacao, ComandoSql)) {
        case ResultadoArquivoXml::NaoNfe:
            maFormacao << caminho;
            return false;
        case ResultadoArquivoXml::JaImportado:
            jaImportados << caminho;
            return false;
        case ResultadoArquivoXml::Armazenado:
            return true;
    }
    return false;
}

void ImportaXml(const QStringList& pastas, QStringList& pastasLidas, QStringList& maFormacao, QStringList& jaImportados,
                QProgressBar* barra) {
    ArquivosLidos = 0;
    ArquivosProcessados = 0;
    if (!Iniciada()) throw consulta::ErroConsulta(QStringLiteral("ERRO ROTINA ImportaXmlDaPasta::ImportaXml -> CLASSE NÃO INICIADA"));
    if (pastas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nenhuma pasta selecionada"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("IMPORTA ARQUIVOS XML´s DA PASTA/SUBPASTAS ") + pastas.first())) return;
    pastasLidas.clear();
    maFormacao = QStringList{QStringLiteral("arquivos xml's de má formação")};
    jaImportados = QStringList{QStringLiteral("arquivos xml's já importados")};
    if (barra) {
        barra->setMaximum(TotalArquivos);
        barra->setValue(0);
    }
    Falhas.clear();
    // Nothing is asked inside the run: a file that fails is logged with its
    // reason and the run goes on.
    const Silencio silencio;
    for (const QString& pasta : pastas) {
        pastasLidas << pasta;
        QStringList nomes;
        Rotinasgerais::ListaArquivos(QStringLiteral("*.xml"), pasta, nomes);
        for (const QString& nome : std::as_const(nomes)) {
            ++ArquivosLidos;
            if (barra) {
                if (barra->value() < barra->maximum()) barra->setValue(barra->value() + 1);
                barra->repaint();
            }
            const QString antigo = QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome);
            bool armazenado = false;
            try {
                armazenado = AgregaMiraduto(antigo, maFormacao, jaImportados);
            } catch (const std::exception& e) {
                Falhas << antigo + QStringLiteral(": ") + consulta::TextoDoErro(e);
                continue;
            }
            if (!armazenado) continue;
            ++ArquivosProcessados;
            const QString novo = QDir::toNativeSeparators(pasta + QStringLiteral("/imp_") + nome);
            if (!QFile::rename(antigo, novo))
                ui::ShowMessage(QStringLiteral("arquivos ") + antigo + QStringLiteral(" não pode ser renomeado para ") + novo);
        }
    }
    ui::ShowMessage(TextoResumoImportacao(ArquivosLidos, ArquivosProcessados, int(maFormacao.size()) - 1,
                                          int(jaImportados.size()) - 1, Falhas));
}

}  // namespace ImportaXmlDaPasta

}  // namespace miraduto
