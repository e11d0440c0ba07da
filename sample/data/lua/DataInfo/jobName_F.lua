-- A job without a name keeps the client's default sprite.
function ReqJobName(job) return JobNameTable[job] end
