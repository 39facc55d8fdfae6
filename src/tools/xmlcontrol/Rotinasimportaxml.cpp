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
    const QString chave = id.mid(3, 999);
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

namespace ImportaXmlDaPasta {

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
    try {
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
    } catch (const std::exception& e) {
        const QString msg = consulta::TextoDoErro(e);
        ComandoSql << QString() << QStringLiteral("nome do arquivo xml:") << caminho << QString() << msg;
        ui::ShowMessage(QStringLiteral("erro rotina TFrMiraduto::AgregaMiraduto\n ") + ComandoSql.join(QLatin1Char('\n')));
        Rotinasgerais::AbreArquivo(caminho);
        throw consulta::ErroConsulta(QStringLiteral("erro rotina TFrMiraduto::AgregaMiraduto\n") + msg);
    }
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
            if (!AgregaMiraduto(antigo, maFormacao, jaImportados)) continue;
            ++ArquivosProcessados;
            const QString novo = QDir::toNativeSeparators(pasta + QStringLiteral("/imp_") + nome);
            if (!QFile::rename(antigo, novo))
                ui::ShowMessage(QStringLiteral("arquivos ") + antigo + QStringLiteral(" não pode ser renomeado para ") + novo);
        }
    }
    ui::ShowMessage(QStringLiteral("operação concluída. \narquivos lidos: ") + Rotinasgerais::Str(ArquivosLidos) +
                    QStringLiteral("\narquivos processados: ") + Rotinasgerais::Str(ArquivosProcessados));
}

}  // namespace ImportaXmlDaPasta

}  // namespace miraduto
